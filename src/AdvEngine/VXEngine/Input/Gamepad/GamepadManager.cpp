#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputMap.h"

#include <algorithm>

ENGINE_TYPE(VX::GamepadManager, Engine::Component, CursorMoveLocked);

namespace VX {

namespace {

/// The player whose controllers drive the game: the first one the input configuration names.
std::shared_ptr<InputPlayer> CurrentPlayer() {
    const std::vector<std::shared_ptr<InputPlayer>> players = InputMap::Players();
    return players.empty() ? nullptr : players.front();
}

template <size_t N> bool AnyHeldBothWays(const InputPlayer& player, const char* const (&actions)[N]) {
    return std::ranges::any_of(
        actions, [&](const char* action) { return player.IsHeldPositive(action) || player.IsHeldNegative(action); });
}

} // namespace

void GamepadManager::OnCreate() {
    if (!vxApplication::IsGamepadEnabled()) {
        Owner().SetActive(false);
        return;
    }
    InputMap::Load(InputMapResource);
}

void GamepadManager::OnEnable() {
    vxInputManager::OnGamepadActivated.Add(this, &GamepadManager::HandleGamepadActivated);
}

void GamepadManager::OnDisable() {
    vxInputManager::OnGamepadActivated.Remove(this, &GamepadManager::HandleGamepadActivated);
}

void GamepadManager::HandleGamepadActivated(bool active) { OnActivate.Raise(active); }

bool GamepadManager::IsGamepadEnabled() const {
    if (!vxApplication::IsGamepadEnabled()) return false;
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsGamepadActive();
}

bool GamepadManager::CheckActivity() const {
    const std::shared_ptr<InputPlayer> player = CurrentPlayer();
    return player && (player->AnyHeld() || player->AnyHeldNegative());
}

bool GamepadManager::TryActivateGamepadArrows() const {
    const std::shared_ptr<InputPlayer> player = CurrentPlayer();
    return player && AnyHeldBothWays(*player, ArrowActions);
}

bool GamepadManager::TryActivateGamepadAxis() const {
    if (CursorMoveLocked) return false;
    const std::shared_ptr<InputPlayer> player = CurrentPlayer();
    return player && std::ranges::any_of(CursorMoveActions, [&](const char* action) { return player->IsHeld(action); });
}

} // namespace VX
