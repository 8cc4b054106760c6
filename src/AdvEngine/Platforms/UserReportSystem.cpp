/*
 * Turns two triggers, a traced screen path and a key chord, into one call that opens the report
 * form. Both leave a one-time mark behind, which the form later collects to learn how it was
 * opened.
 */
#include "AdvEngine/Platforms/UserReportSystem.h"

#include "AdvEngine/Platforms/UserReporting/CustomUserReporting.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/ScreenGestureBase.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/ScreenGestureManager.h"
#include "Engine/Input/Keyboard.h"

ENGINE_TYPE(VX::UserReportSystem, Engine::Component);

namespace VX {

// Without the manager, its gesture or this system's instance nothing is subscribed, and the key
// chord remains the way in.
void UserReportSystem::Init() {
    const Ref<ScreenGestureManager> gestures = ScreenGestureManager::Instance();
    if (!gestures || !gestures->userReportGesture) return;
    const Ref<UserReportSystem> reports = Instance();
    if (reports) gestures->userReportGesture->OnActivateEvent.Add(reports, &UserReportSystem::ShowUserReportPopup);
}

bool UserReportSystem::IsKeyOrGestStart() { return std::exchange(isKeyOrGestStart_, false); }

void UserReportSystem::OnFrame() {
    if (Keyboard::IsHeld(Key::LeftCtrl) && Keyboard::WentDown(Key::F5)) ShowUserReportPopup();
}

void UserReportSystem::ShowUserReportPopup() {
    isKeyOrGestStart_ = true;
    CustomUserReporting::ShowUserReportWindow();
}

} // namespace VX
