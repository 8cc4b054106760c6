/*
 * Switches between two objects by the input in use, once on the first frame and again whenever the
 * gamepad's activation changes.
 */
#include "AdvEngine/VXEngine/Interface/GamepadObjectActivator.h"

#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/Options/GamepadInUse.h"

ENGINE_TYPE(VX::GamepadObjectActivator, Engine::Component, MouseObject, GamepadObject, SetState);

namespace VX {

void GamepadObjectActivator::OnFirstFrame() {
    SetState();
    vxInputManager::OnGamepadActivated.Add(this, &GamepadObjectActivator::OnGamepadActivate);
}

void GamepadObjectActivator::OnDestroy() {
    vxInputManager::OnGamepadActivated.Remove(this, &GamepadObjectActivator::OnGamepadActivate);
}

// The flag is ignored; SetState asks IsGamepadInUse, so the first frame and later changes follow
// the same rule.
void GamepadObjectActivator::OnGamepadActivate(bool /*active*/) { SetState(); }

void GamepadObjectActivator::SetState() {
    const bool gamepad = IsGamepadInUse();
    // The variant that stays shown goes through a disable and an enable, as the variants expect.
    if (MouseObject) {
        // Both variants may be missing, and each is handled on its own.
        MouseObject->SetActive(false);
        if (!gamepad) MouseObject->SetActive(true);
    }
    if (GamepadObject) {
        GamepadObject->SetActive(false);
        if (gamepad) GamepadObject->SetActive(true);
    }
}

} // namespace VX
