/*
 * Switches an object off while the gamepad is enabled and on otherwise, following
 * GamepadManager::OnActivate.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/NonGamepadObject.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"

ENGINE_TYPE(VX::NonGamepadObject, Engine::Component);
ENGINE_TYPE(VX::GamepadTextures, Engine::Component);

namespace VX {

// The subscription outlives deactivation, so the object comes back whenever the gamepad goes.
void NonGamepadObject::OnFirstFrame() {
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    // Sets the initial state, as the event reports only later changes; with no manager the object
    // is shown.
    OnInputMapActivate(gamepad && gamepad->IsGamepadEnabled());
    GamepadManager::OnActivate.Add(this, &NonGamepadObject::OnInputMapActivate);
}

void NonGamepadObject::OnDestroy() { GamepadManager::OnActivate.Remove(this, &NonGamepadObject::OnInputMapActivate); }

void NonGamepadObject::OnInputMapActivate(bool active) {
    // Being active while the gamepad is too, or inactive while it is not, means the object must
    // flip.
    if (Owner().IsActiveSelf() == active) Owner().SetActive(!active);
}

} // namespace VX
