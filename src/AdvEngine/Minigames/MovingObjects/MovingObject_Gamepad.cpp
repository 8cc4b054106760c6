#include "AdvEngine/Minigames/MovingObjects/MovingObject_Gamepad.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "Engine/Core/Lists.h"

#include <algorithm>

ENGINE_TYPE(Minigames::MovingObject_Gamepad, Engine::Component, PutIconPrefab);

namespace Minigames {

void MovingObject_Gamepad::OnCreate() { MyDragable = Owner().GetComponent<DragableObject>(); }

void MovingObject_Gamepad::OnFirstFrame() {
    SetEnabled(GamepadManager::IsEnabled());
    GamepadManager::OnActivate.Add(this, &MovingObject_Gamepad::OnGamepadActivate);
}

void MovingObject_Gamepad::OnDestroy() {
    GamepadManager::OnActivate.Remove(this, &MovingObject_Gamepad::OnGamepadActivate);
}

void MovingObject_Gamepad::OnGamepadActivate(bool bActive) { SetEnabled(bActive); }

void MovingObject_Gamepad::OnEnable() {
    if (!MyDragable) return;
    Lists::AddOnce(MyDragable->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    MyDragable->OnDragStart.Add(this, &MovingObject_Gamepad::OnPieceMoveStart);
    MyDragable->OnDragEnd.Add(this, &MovingObject_Gamepad::OnPieceMoveEnd);
}

void MovingObject_Gamepad::OnDisable() {
    if (MyDragable) {
        std::erase(MyDragable->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
        MyDragable->OnDragStart.Remove(this, &MovingObject_Gamepad::OnPieceMoveStart);
        MyDragable->OnDragEnd.Remove(this, &MovingObject_Gamepad::OnPieceMoveEnd);
    }
    RemoveIcon();
    // The pad may go mid-drag: the end of that drag is no longer heard, so the pointer comes back now.
    if (std::exchange(IsMoving, false)) HideCursor(false);
}

void MovingObject_Gamepad::RemoveIcon() {
    if (const Ref<GamepadZoneIcon> icon = std::exchange(PutIcon, nullptr)) Destroy(&icon->Owner());
}

void MovingObject_Gamepad::HideCursor(bool hide) {
    if (PutIconPrefab) PlayerCursor::SetVisible(!hide, &Owner());
}

bool MovingObject_Gamepad::ZoneOver(Ref<GestureObjectBase> /*obj*/, bool bOver) {
    RemoveIcon();
    IsOver = bOver;
    if (!GamepadManager::IsEnabled() || !IsMoving || !PutIconPrefab) return false;
    PutIcon = GamepadZoneIcon::Create(&PutIconPrefab->Owner(), &Owner(), Owner().Position());
    return true;
}

void MovingObject_Gamepad::OnPieceMoveStart(Ref<DragableObject> /*obj*/) {
    IsMoving = true;
    ZoneOver(nullptr, IsOver);
    HideCursor(true);
}

void MovingObject_Gamepad::OnPieceMoveEnd(Ref<DragableObject> /*obj*/) {
    IsMoving = false;
    ZoneOver(nullptr, IsOver);
    HideCursor(false);
}

} // namespace Minigames
