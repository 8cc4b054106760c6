/*
 * Swaps the pointer for a put mark while a piece is dragged with the gamepad. Drag start and end
 * set IsMoving and then run ZoneOver, which rebuilds or drops the mark from the current state. The
 * drag events are heard only between OnEnable and OnDisable, which follow the gamepad being
 * switched on and off.
 */
#include "AdvEngine/Minigames/MovingObjects/MovingObject_Gamepad.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"

#include <utility>

ENGINE_TYPE(Minigames::MovingObject_Gamepad, Minigames::GamepadInputMarks, PutIconPrefab);

namespace Minigames {

void MovingObject_Gamepad::OnCreate() { MyDragable = Owner().GetComponent<DragableObject>(); }

void MovingObject_Gamepad::OnGamepadActivate(bool bActive) { SetEnabled(bActive); }

Ref<GestureObjectBase> MovingObject_Gamepad::HoverSource() const { return MyDragable; }

void MovingObject_Gamepad::OnEnable() {
    if (!MyDragable) return;
    FollowHover(true);
    MyDragable->OnDragStart.Add(this, &MovingObject_Gamepad::OnPieceMoveStart);
    MyDragable->OnDragEnd.Add(this, &MovingObject_Gamepad::OnPieceMoveEnd);
}

void MovingObject_Gamepad::OnDisable() {
    if (MyDragable) {
        FollowHover(false);
        MyDragable->OnDragStart.Remove(this, &MovingObject_Gamepad::OnPieceMoveStart);
        MyDragable->OnDragEnd.Remove(this, &MovingObject_Gamepad::OnPieceMoveEnd);
    }
    RemoveMark(PutIcon);
    // The pad may go mid-drag: the end of that drag is no longer heard, so the pointer comes back now.
    if (std::exchange(IsMoving, false)) HideCursor(false);
}

void MovingObject_Gamepad::HideCursor(bool hide) {
    // Without a prefab the pointer is touched in neither direction, so hiding and showing stay
    // paired.
    if (PutIconPrefab) PlayerCursor::SetVisible(!hide, &Owner());
}

bool MovingObject_Gamepad::ZoneOver(Ref<GestureObjectBase> /*obj*/, bool bOver) {
    // The old mark goes before the tests, so repeated hover or drag events do not pile marks up,
    // and a call after the drag leaves none.
    RemoveMark(PutIcon);
    IsOver = bOver;
    if (!GamepadManager::IsEnabled() || !IsMoving || !PutIconPrefab) return false;
    PutIcon = ShowMark(PutIconPrefab, &Owner());
    return true;
}

void MovingObject_Gamepad::OnPieceMoveStart(Ref<DragableObject> /*obj*/) {
    IsMoving = true;
    // IsMoving must be set first, because ZoneOver reads it. Passing IsOver back refreshes the
    // mark without changing the hover state.
    ZoneOver(nullptr, IsOver);
    HideCursor(true);
}

void MovingObject_Gamepad::OnPieceMoveEnd(Ref<DragableObject> /*obj*/) {
    IsMoving = false;
    ZoneOver(nullptr, IsOver);
    HideCursor(false);
}

} // namespace Minigames
