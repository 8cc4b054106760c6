/*
 * Keeps one of two inventories active according to whether the gamepad is enabled. SetState does
 * the whole job and is run again on creation, on the first frame, on a change of input and after a
 * menu loads.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/qvInputMapInventoryState.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

ENGINE_TYPE(VX::qvInputMapInventoryState, Engine::Component, MouseInventory, GamepadInventory);

namespace VX {

namespace {

void ShowIf(const Ref<SceneObject>& object, bool shown) {
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

} // namespace

bool qvInputMapInventoryState::isInputMap() {
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    return gamepad && gamepad->IsGamepadEnabled();
}

void qvInputMapInventoryState::SetState() {
    const bool gamepad = isInputMap();
    // Raised on each call, even when nothing has changed, so listeners must accept the same value
    // repeatedly.
    OnActivate.Raise(gamepad);
    ShowIf(MouseInventory, !gamepad);
    ShowIf(GamepadInventory, gamepad);
}

void qvInputMapInventoryState::OnCreate() {
    *staticState = this;
    SetState();
    GamepadManager::OnActivate.Add(this, &qvInputMapInventoryState::OnInputMapActivate);
    MenuComparer::OnMenuLoaded.Add(this, &qvInputMapInventoryState::OnMenuLoaded);
}

// Repeats the state for listeners that subscribed after OnCreate had raised it.
void qvInputMapInventoryState::OnFirstFrame() { SetState(); }

void qvInputMapInventoryState::OnDestroy() {
    // Another instance may have taken the slot in its own OnCreate, and its reference must not be
    // cleared.
    if (*staticState == Ref<qvInputMapInventoryState>(this)) *staticState = nullptr;
    // Releases the input manager's lock, so that it does not outlast this object.
    if (const Ref<vxInputManager> input = vxInputManager::Instance()) input->LockChangeState = false;
    GamepadManager::OnActivate.Remove(this, &qvInputMapInventoryState::OnInputMapActivate);
    MenuComparer::OnMenuLoaded.Remove(this, &qvInputMapInventoryState::OnMenuLoaded);
}

void qvInputMapInventoryState::OnInputMapActivate(bool /*active*/) { SetState(); }

void qvInputMapInventoryState::OnMenuLoaded() { SetState(); }

} // namespace VX
