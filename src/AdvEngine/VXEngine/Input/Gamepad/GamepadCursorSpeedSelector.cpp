/*
 * Loads the scrollbar on its own object with the cursor's speed factor at creation and passes
 * later values to the cursor through ChangeCursorSpeed.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorSpeedSelector.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "Engine/UI/Scrollbar.h"

ENGINE_TYPE(VX::GamepadCursorSpeedSelector, Engine::Component, scroll, ChangeCursorSpeed);

namespace VX {

void GamepadCursorSpeedSelector::OnCreate() {
    scroll = Owner().GetComponent<UI::Scrollbar>();
    if (!scroll) return;
    // Set without notifying, so showing the current factor does not call ChangeCursorSpeed with
    // it.
    if (const Ref<GamepadCursorController> cursor = GamepadCursorController::Instance())
        scroll->SetValueWithoutNotify(cursor->GetCursorSpeedFactor());
}

void GamepadCursorSpeedSelector::ChangeCursorSpeed(float value) {
    if (const Ref<GamepadCursorController> cursor = GamepadCursorController::Instance())
        cursor->MultipleCursorSpeed(value);
}

} // namespace VX
