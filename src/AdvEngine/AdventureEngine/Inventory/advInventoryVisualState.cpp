/*
 * Switches the children of its own object on or off depending on whether the gamepad is in use,
 * and registers that object as the mouse or gamepad strip. SetState is the single place that
 * decides; it runs on the first frame, when a menu is loaded and when the gamepad state changes.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisualState.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

ENGINE_ENUM(Adv::advInventoryVisualState::DeviceInputType, Default, Gamepad);
ENGINE_TYPE(Adv::advInventoryVisualState, Engine::Component, Device);

namespace Adv {

bool advInventoryVisualState::isInputMap() {
    // A missing manager counts as no gamepad, which shows the Default variant.
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    return gamepad && gamepad->IsGamepadEnabled();
}

void advInventoryVisualState::OnFirstFrame() {
    if (Device == DeviceInputType::Gamepad) {
        *GamepadInventory = &Owner();
    } else {
        *MouseInventory = &Owner();
    }
    SetState();
    GamepadManager::OnActivate.Add(this, &advInventoryVisualState::OnInputMapActivate);
    MenuComparer::OnMenuLoaded.Add(this, &advInventoryVisualState::MenuLoaded);
}

void advInventoryVisualState::OnDestroy() {
    const Ref<SceneObject> self(&Owner());
    // Each slot is cleared only if it still holds this object, so a variant registered later keeps
    // its place.
    if (*MouseInventory == self) *MouseInventory = nullptr;
    if (*GamepadInventory == self) *GamepadInventory = nullptr;
    if (const Ref<vxInputManager> input = vxInputManager::Instance()) input->LockChangeState = false;
    GamepadManager::OnActivate.Remove(this, &advInventoryVisualState::OnInputMapActivate);
    MenuComparer::OnMenuLoaded.Remove(this, &advInventoryVisualState::MenuLoaded);
}

void advInventoryVisualState::SetState() {
    const bool gamepad = isInputMap();
    OnActivate.Raise(gamepad);
    EnableChildren(false);
    // With the gamepad on, a Gamepad variant gets true and a Default one false. The children were
    // all switched off just before, so even a variant that stays visible is deactivated and
    // activated again.
    EnableChildren(Device == DeviceInputType::Gamepad ? gamepad : !gamepad);
}

void advInventoryVisualState::EnableChildren(bool enable) {
    if (!enable) {
        // Only children are switched; the owner's own flag is left alone.
        for (const Ref<SceneObject>& child : Owner().Children()) child->SetActive(false);
        return;
    }
    for (const Ref<SceneObject>& child : Owner().Children()) child->SetActive(true);
}

void advInventoryVisualState::MenuLoaded() { SetState(); }

void advInventoryVisualState::OnInputMapActivate(bool /*active*/) { SetState(); }

} // namespace Adv
