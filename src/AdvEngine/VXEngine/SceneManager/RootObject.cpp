#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/AnalyticsDataSender/AnalyticsSenderManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/PlatformUser/PlatformUserManager.h"
#include "AdvEngine/VXEngine/PushNotification/CPushNotification.h"
#include "AdvEngine/VXEngine/SceneManager/AnalyticsInitializer.h"
#include "AdvEngine/VXEngine/SceneManager/ModalScene.h"
#include "AdvEngine/VXEngine/SceneManager/RootObjects.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SceneManager/StaticEvents.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Platform/AnalyticsService.h"

using AnalyticsSenderSystem::AnalyticsSenderManager;

ENGINE_ENUM(VX::RootObject::SceneType, Any, GameLevel, Interface, Cutscene, Singletons);
ENGINE_TYPE(VX::RootObject, Engine::Component, sceneType, IsZoomWindow, BackgroundNotification, bPaused, bClosing);

namespace VX {
namespace {

/// The steps that the first root of a run takes, each at most once.
struct StartupState {
    std::unique_ptr<AnalyticsInitializer> analyticsInitializer;
    bool isLogInitialize = false;
    bool isAnalyticsInitialize = false;
    bool isInitializePlatformUser = false;
    bool isCPushNotificationsInitialize = false;
    bool isAddressablesInitialize = false;
};

RunStatic<StartupState> startup;

/// Sets the flag and answers whether it was clear, so that a step never runs twice, even when it fails.
bool TakeOnce(bool& done) { return !std::exchange(done, true); }

/// Only an identifier that the player lets us track, that came without an error and is not empty, is sent.
void SendAdvertisingId(const std::string& id, bool trackingEnabled, const std::string& error) {
    if (PlatformsManager::IsAdvertisingIdentifierUsable(id, trackingEnabled, error)) {
        AnalyticsSenderManager::SetAdvId(id, {});
    }
}

void LogReply(const std::string& request, const std::string& reply) { Log::Info(request + ": " + reply); }

/// Whatever the sign-in's outcome.
void SetAnalyticsBase() {
    AnalyticsSenderManager::SetBase(Device::PlatformName(), Device::SystemLanguage(), Services::Analytics().UserId(),
                                    Callback<std::string, std::string>(&LogReply));
    PlatformsManager::RequestAdvertisingIdentifier(Callback<std::string, bool, std::string>(&SendAdvertisingId));
}

} // namespace

void RootObject::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
    RunStartupSteps();
    if (sceneType == SceneType::Singletons) return;

    RootObjects::InitializeSingletons();
    modal_ = Owner().GetComponent<ModalScene>();
    StaticEvents::SceneLoaded();
    ScenesLoader::Instance()->OnRootObjectsMoved(this);
    // The session's routine, so that it still ends the block when this scene goes at once.
    if (const Ref<GameManager> session = GameManager::Instance()) session->StartRoutine(BlockUIRoutine(this));
}

void RootObject::OnFirstFrame() { StaticEvents::SceneInitialized(this); }

void RootObject::OnDestroy() {
    if (const Ref<ScenesLoader> loader = ScenesLoader::Instance()) loader->OnRootObjectDestroy(this);
}

void RootObject::RunStartupSteps() {
    if (TakeOnce(startup->isLogInitialize)) InitializeLogIt();
    if (TakeOnce(startup->isAnalyticsInitialize)) InitializeAnalytics();
    if (TakeOnce(startup->isInitializePlatformUser)) InitializePlatformUser();
    InitializeCPushNotification();
    if (TakeOnce(startup->isAddressablesInitialize)) InitializeAddressables();
}

void RootObject::InitializeLogIt() {
    // Its log inspector hands the settings over and destroys itself.
    if (const Ref<SceneObject> initializer = Resources::Load<SceneObject>("DebugItInitializer")) {
        Instantiate(initializer);
    }
}

void RootObject::InitializeAnalytics() {
    startup->analyticsInitializer = std::make_unique<AnalyticsInitializer>();
    StartRoutine(WaitAndInitAnalyticsSender());
}

void RootObject::InitializePlatformUser() {
    // Connecting a user who already is would change nothing.
    const Ref<PlatformUserManager> user = PlatformUserManager::Instance();
    if (user && !user->IsUserConnected()) user->Connected();
}

void RootObject::InitializeCPushNotification() {
    if (TakeOnce(startup->isCPushNotificationsInitialize)) CPushNotification::Initialize();
}

void RootObject::InitializeAddressables() { AddressablesManager::Init(); }

Routine RootObject::WaitAndInitAnalyticsSender() {
    co_await Seconds(2);
    AnalyticsSenderManager::Init();
    AnalyticsSenderManager::Auth(Callback<bool>(&SetAnalyticsBase));
}

Routine RootObject::BlockUIRoutine(Ref<RootObject> root) {
    const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance();
    if (autoPlay && autoPlay->IsEnabled) co_return;
    InteractionLocker::SetGlobalInteraction(false, root, /*forced=*/false);
    co_await NextFrame();
    co_await NextFrame();
    // A level change in between has dropped the lock already.
    if (InteractionLocker::IsLocking(root)) InteractionLocker::SetGlobalInteraction(true, root, /*forced=*/false);
}

} // namespace VX
