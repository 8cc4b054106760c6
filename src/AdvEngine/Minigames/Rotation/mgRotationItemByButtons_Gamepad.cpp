/*
 * Turns pad actions into steps of the piece under the cursor and manages the mark shown over it.
 * ZoneOver is the centre: it records the hover in IsOver and creates or removes the icon, and Turn
 * passes an action on only while IsOver is set. Changes of selection and swaps run ZoneOver again
 * with the hover unchanged, so that the icon follows the new state. Input, hover and swap handlers
 * live from OnEnable to OnDisable, while those that show the hover zone live from the first frame
 * to OnDestroy.
 */
#include "AdvEngine/Minigames/Rotation/mgRotationItemByButtons_Gamepad.h"

#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/Minigames/Swap/SwapObject.h"
#include "AdvEngine/Minigames/Swap/SwapObjectsController.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "Engine/Core/Lists.h"

ENGINE_TYPE(Minigames::mgRotationItemByButtons_Gamepad, Engine::Component, OverIconPrefab, OverZone,
            RotateCounterClockwise_ActionName, RotateClockwise_ActionName);

namespace Minigames {
namespace {

using Delegate = GamepadManager::ActionDelegate;

bool IsGameplayLocked() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsGameplayLocked();
}

} // namespace

void mgRotationItemByButtons_Gamepad::OnCreate() {
    MyRotate = Owner().GetComponent<RotateObject>();
    MyRotationItem = Owner().GetComponent<mgRotationItem>();
    MySwapItem = Owner().GetComponent<SwapObject>();
}

Ref<GestureObjectBase> mgRotationItemByButtons_Gamepad::HoverZone() const {
    // Subscribe asks for this zone both when adding and when removing, so OverZone must not change
    // while the component is enabled, or the handler would stay on the old zone.
    if (OverZone) return OverZone;
    return MyRotate;
}

void mgRotationItemByButtons_Gamepad::OnEnable() { Subscribe(true); }

void mgRotationItemByButtons_Gamepad::OnDisable() { Subscribe(false); }

void mgRotationItemByButtons_Gamepad::Subscribe(bool subscribe) {
    const Delegate counterClockwise(this, &mgRotationItemByButtons_Gamepad::OnCounterClockwise);
    const Delegate clockwise(this, &mgRotationItemByButtons_Gamepad::OnClockwise);
    const Ref<GestureObjectBase> zone = HoverZone();
    if (subscribe) {
        if (zone) Lists::AddOnce(zone->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
        if (MyRotationItem) MyRotationItem->OnItemActivate.Add(this, &mgRotationItemByButtons_Gamepad::OnItemActivate);
        // These events are static and report every SwapObject, so OnItemSelected and
        // OnItemUnselected compare the item with MySwapItem.
        SwapObject::OnItemSelected.Add(this, &mgRotationItemByButtons_Gamepad::OnItemSelected);
        SwapObject::OnItemUnselected.Add(this, &mgRotationItemByButtons_Gamepad::OnItemUnselected);
        SwapObjectsController::OnItemsSwapStart.Add(this, &mgRotationItemByButtons_Gamepad::OnItemsSwapStart);
        SwapObjectsController::OnItemSwaped.Add(this, &mgRotationItemByButtons_Gamepad::OnItemSwaped);
        GameManager::OnLockGameplay.Add(this, &mgRotationItemByButtons_Gamepad::OnLockGameplay);
        GamepadManager::AddInputEventDelegate_ButtonPress(RotateCounterClockwise_ActionName, counterClockwise);
        GamepadManager::AddInputEventDelegate_ButtonPress(RotateClockwise_ActionName, clockwise);
        return;
    }
    if (zone) std::erase(zone->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    if (MyRotationItem) MyRotationItem->OnItemActivate.Remove(this, &mgRotationItemByButtons_Gamepad::OnItemActivate);
    SwapObject::OnItemSelected.Remove(this, &mgRotationItemByButtons_Gamepad::OnItemSelected);
    SwapObject::OnItemUnselected.Remove(this, &mgRotationItemByButtons_Gamepad::OnItemUnselected);
    SwapObjectsController::OnItemsSwapStart.Remove(this, &mgRotationItemByButtons_Gamepad::OnItemsSwapStart);
    SwapObjectsController::OnItemSwaped.Remove(this, &mgRotationItemByButtons_Gamepad::OnItemSwaped);
    GameManager::OnLockGameplay.Remove(this, &mgRotationItemByButtons_Gamepad::OnLockGameplay);
    GamepadManager::RemoveInputEventDelegate_ButtonPress(RotateCounterClockwise_ActionName, counterClockwise);
    GamepadManager::RemoveInputEventDelegate_ButtonPress(RotateClockwise_ActionName, clockwise);
}

// The hover zone shows with the pad only.
void mgRotationItemByButtons_Gamepad::OnFirstFrame() {
    StartRoutine(ShowZoneLater());
    // Kept apart from Subscribe so that the zone follows the pad being switched on or off even
    // while this component is disabled.
    GamepadManager::OnActivate.Add(this, &mgRotationItemByButtons_Gamepad::OnGamepadActivate);
    advActionsManager::OnActionExecuteFinish.Add(this, &mgRotationItemByButtons_Gamepad::OnActionFinish);
}

void mgRotationItemByButtons_Gamepad::OnDestroy() {
    GamepadManager::OnActivate.Remove(this, &mgRotationItemByButtons_Gamepad::OnGamepadActivate);
    advActionsManager::OnActionExecuteFinish.Remove(this, &mgRotationItemByButtons_Gamepad::OnActionFinish);
    RemoveIcon();
}

Routine mgRotationItemByButtons_Gamepad::ShowZoneLater() {
    co_await NextFrame();
    ShowZone(GamepadManager::IsEnabled());
}

void mgRotationItemByButtons_Gamepad::ShowZone(bool show) {
    if (OverZone) OverZone->Owner().SetActive(show);
}

void mgRotationItemByButtons_Gamepad::OnGamepadActivate(bool active) { ShowZone(active); }

void mgRotationItemByButtons_Gamepad::OnActionFinish(Ref<advAction> /*action*/) {
    // A finished action has the zone's visibility set again one frame later, whatever state it was
    // left in; a piece that is off in the hierarchy starts no routine.
    if (Owner().IsActiveInHierarchy()) StartRoutine(ShowZoneLater());
}

void mgRotationItemByButtons_Gamepad::Turn(int32_t direction) {
    // The press is not addressed to one piece: each enabled component of this kind subscribed to
    // the action hears it, and IsOver picks the piece that answers.
    if (IsGameplayLocked() || !IsOver) return;
    MyRotationItem->RotateByDirection(direction);
}

void mgRotationItemByButtons_Gamepad::ResetHover() {
    if (const Ref<GestureManager> gestures = GestureManager::IfExists()) gestures->ResetMouseOver();
}

void mgRotationItemByButtons_Gamepad::OnItemSelected(Ref<SwapObject> item) {
    if (!MySwapItem || item != MySwapItem) return;
    // The flag is set before ZoneOver reads it. With the cursor over the piece, selecting removes
    // the icon but leaves IsOver true, so unselecting can bring the icon back without a new hover.
    IsSelectedItem = true;
    ZoneOver(nullptr, IsOver);
}

void mgRotationItemByButtons_Gamepad::OnItemUnselected(Ref<SwapObject> item) {
    if (!MySwapItem || item != MySwapItem) return;
    IsSelectedItem = false;
    ZoneOver(nullptr, IsOver);
}

void mgRotationItemByButtons_Gamepad::RemoveIcon() {
    // The field is cleared as the icon is taken, so a second call does nothing and ZoneOver can
    // create a new one.
    if (const Ref<GamepadZoneIcon> icon = std::exchange(OverIcon, nullptr)) Destroy(&icon->Owner());
}

bool mgRotationItemByButtons_Gamepad::ZoneOver(Ref<GestureObjectBase> /*obj*/, bool bOver) {
    // While gameplay is locked a new hover is refused and changes nothing, but the end of a hover
    // still passes, to remove the icon and clear IsOver.
    if (bOver && IsGameplayLocked()) return false;
    const bool quiet = !GamepadManager::IsEnabled() || !MyRotationItem || !MyRotationItem->IsActive() ||
                       (MySwapItem && MySwapItem->IsLocked()) || IsSelectedItem;
    if (quiet || !bOver) RemoveIcon();
    IsOver = bOver;
    if (quiet) return false;
    if (bOver && OverIconPrefab && !OverIcon) {
        // The icon goes under the piece's parent, as a child of the piece would turn with it.
        SceneObject& piece = Owner();
        OverIcon = GamepadZoneIcon::Create(&OverIconPrefab->Owner(), piece.Parent(), piece.Position());
    }
    return true;
}

} // namespace Minigames
