/*
 * Creates the user-report gesture when the main menu starts and feeds it the frame time from then
 * on. The menu event is subscribed to only where IsAvailable holds, so elsewhere the gesture stays
 * null and OnFrame does nothing.
 */
#include "AdvEngine/VXEngine/Input/ScreenGestures/ScreenGestureManager.h"

#include "AdvEngine/Platforms/PlatformRestriction.h"
#include "AdvEngine/Platforms/PublisherRestriction.h"
#include "AdvEngine/Platforms/UserReportSystem.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/ScreenGestureBase.h"
#include "_AddressableAssets/Common/MainMenu.h"

ENGINE_TYPE(VX::ScreenGestureManager, Engine::Component);

namespace VX {

bool ScreenGestureManager::IsAvailable() {
    constexpr auto kTouchPlatforms = static_cast<PlatformsEnum>(static_cast<int32_t>(PlatformsEnum::Mobile) |
                                                                static_cast<int32_t>(PlatformsEnum::Switch));
    return PlatformRestriction::IsPlatform(kTouchPlatforms, false) &&
           !PublisherRestriction::IsPublisher(PublishersEnum::KoreanOnly, false);
}

void ScreenGestureManager::OnCreate() {
    if (!IsAvailable()) return;
    QV1::MainMenu::OnMainMenuStart.Add(this, &ScreenGestureManager::HandleMainMenuStart);
    subscribed_ = true;
}

void ScreenGestureManager::InnerDestroy() {
    // Removes the handler only if OnCreate added it.
    if (subscribed_) QV1::MainMenu::OnMainMenuStart.Remove(this, &ScreenGestureManager::HandleMainMenuStart);
}

void ScreenGestureManager::HandleMainMenuStart() {
    // Each menu start replaces the gesture, dropping a half-drawn path; handlers added to the
    // earlier gesture's OnActivateEvent do not carry over.
    userReportGesture = std::make_shared<UserReportScreenGesture>();
    UserReportSystem::Init();
}

void ScreenGestureManager::OnFrame() {
    if (userReportGesture) userReportGesture->UpdateIt(Time::Delta());
}

} // namespace VX
