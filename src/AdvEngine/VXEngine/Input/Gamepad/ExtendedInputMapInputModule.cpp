#include "AdvEngine/VXEngine/Input/Gamepad/ExtendedInputMapInputModule.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputPlayer.h"
#include "Engine/UI/EventSystem.h"

ENGINE_TYPE(VX::ExtendedInputMapInputModule, Engine::UI::PointerInputModule, HorizontalActionName, VerticalActionName,
            SubmitActionName, CancelActionName, RepeatDelay, RepeatRate);

namespace VX {

namespace {

using Delegate = GamepadManager::ActionDelegate;

bool ArrowsSelecting() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsGamepadArrowsSelect();
}

} // namespace

void ExtendedInputMapInputModule::OnEnable() {
    PointerInputModule::OnEnable();
    if (!SubmitActionName.empty())
        GamepadManager::AddInputEventDelegate_ButtonPress(SubmitActionName,
                                                          Delegate(this, &ExtendedInputMapInputModule::OnSubmit));
    if (!CancelActionName.empty())
        GamepadManager::AddInputEventDelegate_ButtonPress(CancelActionName,
                                                          Delegate(this, &ExtendedInputMapInputModule::OnCancel));
}

void ExtendedInputMapInputModule::OnDisable() {
    if (!SubmitActionName.empty())
        GamepadManager::RemoveInputEventDelegate_ButtonPress(SubmitActionName,
                                                             Delegate(this, &ExtendedInputMapInputModule::OnSubmit));
    if (!CancelActionName.empty())
        GamepadManager::RemoveInputEventDelegate_ButtonPress(CancelActionName,
                                                             Delegate(this, &ExtendedInputMapInputModule::OnCancel));
    heldDirection_ = UI::MoveDirection::None;
    PointerInputModule::OnDisable();
}

void ExtendedInputMapInputModule::OnSubmit(const ActionEvent& /*event*/) {
    if (ArrowsSelecting()) Submit();
}

void ExtendedInputMapInputModule::OnCancel(const ActionEvent& /*event*/) {
    if (ArrowsSelecting()) Cancel();
}

// The stronger of the two arrow axes wins; a dead stick is no direction.
UI::MoveDirection ExtendedInputMapInputModule::HeldDirection() const {
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    const std::shared_ptr<InputPlayer>& player = manager ? manager->CurrentPlayer() : nullptr;
    if (!player || !ArrowsSelecting()) return UI::MoveDirection::None;
    const float horizontal = player->Axis(HorizontalActionName);
    const float vertical = player->Axis(VerticalActionName);
    if (horizontal == 0 && vertical == 0) return UI::MoveDirection::None;
    if (std::abs(horizontal) >= std::abs(vertical))
        return horizontal > 0 ? UI::MoveDirection::Right : UI::MoveDirection::Left;
    return vertical > 0 ? UI::MoveDirection::Up : UI::MoveDirection::Down;
}

// A held arrow moves once at once, again after a pause, then at a steady rate, in real time.
void ExtendedInputMapInputModule::Process(UI::EventSystem& system) {
    const UI::MoveDirection direction = HeldDirection();
    const double now = Time::UnscaledNow();
    if (direction == UI::MoveDirection::None) {
        heldDirection_ = direction;
    } else if (direction != heldDirection_) {
        heldDirection_ = direction;
        nextRepeat_ = now + RepeatDelay;
        Navigate(direction);
    } else if (now >= nextRepeat_) {
        nextRepeat_ = now + RepeatRate;
        Navigate(direction);
    }
    PointerInputModule::Process(system);
}

} // namespace VX
