/*
 * Runs the backup exchanges through one RequestManager component that they share. Each public call
 * has RequestFactory build a filled item, which takes the done callback with it, and gives that
 * item to Post, which makes sure the component exists and then runs it. Answers are not handled
 * here, since the callback travels inside the item.
 */
#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/ProfileBeckupSystemManager.h"

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/RequestFactory.h"
#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/RequestManager.h"

namespace ProfileBeckupSystem {
namespace {

using namespace Engine;

// Empty until the first Init, which tests it to decide whether a component has to be made.
RunStatic<Ref<RequestManager>> requestManager;

/// The developer tools call the client without setting it up, so it sets itself up.
void Post(std::shared_ptr<RequestItemBase> item) {
    // Called before each post; once the component exists this costs a single test.
    ProfileBeckupSystemManager::Init();
    (*requestManager)->RunRequest(std::move(item));
}

} // namespace

void ProfileBeckupSystemManager::Init() {
    // Without this return each post would create another scene object with its own component.
    if (*requestManager) return;
    const Ref<SceneObject> object = SceneObject::Create("ProfileBeckupSystem");
    *requestManager = object->AddComponent<RequestManager>();
    // Keeps the object through scene loads, so that later posts find the same component.
    Scenes::KeepAcrossLoads(*object);
}

void ProfileBeckupSystemManager::CheckFixedProfile(const std::string& projectId, const std::string& userId,
                                                   RequestItem_CheckFixedProfile::Done done) {
    // The item is built before Post runs Init, so building one must not depend on the component
    // being there.
    Post(RequestFactory::CreateRequest_CheckFixedProfile(projectId, userId, std::move(done)));
}

void ProfileBeckupSystemManager::GetFixedProfile(const std::string& projectId, const std::string& userId,
                                                 const std::string& profileId, RequestItem_GetFixedProfile::Done done) {
    Post(RequestFactory::CreateRequest_GetFixedProfile(projectId, userId, profileId, std::move(done)));
}

void ProfileBeckupSystemManager::SendBrokenProfile(const std::string& projectId, const std::string& userId,
                                                   const std::string& profileId, const std::string& brokenJson,
                                                   RequestItem_SendBrokenProfile::Done done) {
    Post(RequestFactory::CreateRequest_SendBrokenProfile(projectId, userId, profileId, brokenJson, std::move(done)));
}

void ProfileBeckupSystemManager::SendProfileRestored(const std::string& projectId, const std::string& userId,
                                                     const std::string& profileId, int32_t isSuccessfully,
                                                     RequestItem_SendProfileRestored::Done done) {
    // The result is passed on as the integer it came as; the factory turns it into text.
    Post(RequestFactory::CreateRequest_SendProfileRestored(projectId, userId, profileId, isSuccessfully,
                                                           std::move(done)));
}

} // namespace ProfileBeckupSystem
