#include "AdvEngine/VXEngine/Input/Gamepad/GamepadObject.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"

ENGINE_TYPE(VX::GamepadObject, Engine::Component);
ENGINE_TYPE(VX::GamepadObjectSwitch, VX::GamepadObject);

namespace VX {

// The subscription outlives deactivation, so the object comes back whenever the gamepad does.
void GamepadObject::OnFirstFrame() {
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    OnInputMapActivate(gamepad && gamepad->IsGamepadEnabled());
    GamepadManager::OnActivate.Add(this, &GamepadObject::OnInputMapActivate);
}

void GamepadObject::OnDestroy() { GamepadManager::OnActivate.Remove(this, &GamepadObject::OnInputMapActivate); }

void GamepadObject::OnInputMapActivate(bool active) {
    if (Owner().IsActiveSelf() != active) Owner().SetActive(active);
}

} // namespace VX
