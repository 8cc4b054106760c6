/*
 * Turns the straight movement of a drag handle into rotation of another object about one axis.
 * Drag start notes the handle's coordinate and begins the turn, each move applies the change since
 * the last one, and drag end either aligns the piece or ends the turn. The rotation item's
 * activation switches the handle on and off with it.
 */
#include "AdvEngine/Minigames/Rotation/DragRotate3D.h"

#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"

ENGINE_ENUM(Minigames::DragRotate3D::DragDirections, X, Y);
ENGINE_ENUM(Minigames::DragRotate3D::RotationAxis, X, Y, Z);
ENGINE_TYPE(Minigames::DragRotate3D, Engine::Component, MyRotateObject, DragDirection, RotateDirection, DragSpeed);

namespace Minigames {

void DragRotate3D::OnCreate() {
    MyDragable = Owner().GetComponent<DragableObject>();
    if (MyDragable) MyDragable->SetReturnBack(true);
    if (MyRotateObject) {
        // The piece's own turning by drag is switched off, leaving the turning to this handle.
        MyRotateObject->RotationByDrag = false;
        MyRotateItem = MyRotateObject->Owner().GetComponent<mgRotationItem>();
    }
    RotateVector = Vec3(0);
    // The enum's value serves as the vector's index, so its order must stay x, y, z: Y is 1 and
    // gives (0, 1, 0).
    RotateVector[static_cast<int>(RotateDirection)] = 1;
}

void DragRotate3D::OnFirstFrame() {
    if (MyDragable) {
        MyDragable->OnDragStart.Add(this, &DragRotate3D::HandleDragStart);
        MyDragable->OnDragMove.Add(this, &DragRotate3D::HandleDragMove);
        MyDragable->OnDragEnd.Add(this, &DragRotate3D::HandleDragEnd);
    }
    if (MyRotateItem) MyRotateItem->OnItemActivate.Add(this, &DragRotate3D::HandleItemActivate);
}

void DragRotate3D::OnDestroy() {
    if (MyDragable) {
        MyDragable->OnDragStart.Remove(this, &DragRotate3D::HandleDragStart);
        MyDragable->OnDragMove.Remove(this, &DragRotate3D::HandleDragMove);
        MyDragable->OnDragEnd.Remove(this, &DragRotate3D::HandleDragEnd);
    }
    if (MyRotateItem) MyRotateItem->OnItemActivate.Remove(this, &DragRotate3D::HandleItemActivate);
}

void DragRotate3D::SetEnabled(bool enabled) {
    if (!MyDragable) MyDragable = Owner().GetComponent<DragableObject>();
    if (MyDragable) MyDragable->SetEnabled(enabled);
}

float DragRotate3D::HandlePosition() const {
    const Vec3 position = Owner().LocalPosition();
    return DragDirection == DragDirections::X ? position.x : position.y;
}

void DragRotate3D::HandleDragStart(Ref<DragableObject> /*drag*/) {
    // Without this fresh start, the first move would also count the distance from where the
    // previous drag left off.
    OldPos = HandlePosition();
    if (MyRotateObject) MyRotateObject->RotateBeginEvent();
}

// The handle moved towards positive x or y turns the piece the negative way.
void DragRotate3D::HandleDragMove(Ref<DragableObject> /*drag*/) {
    const float position = HandlePosition();
    const float delta = -(position - OldPos);
    // Moved on at every event, so each delta covers one move only. With DragSpeed 2, a handle
    // going from 10 to 13 turns the piece -6 degrees, and going on to 14 adds -2.
    OldPos = position;
    if (MyRotateObject) MyRotateObject->RotateByAngle(RotateVector * delta * DragSpeed);
}

void DragRotate3D::HandleDragEnd(Ref<DragableObject> /*drag*/) {
    if (!MyRotateObject) return;
    // One path or the other is taken: an aligning piece is handed to DoAlign, and RotateEndEvent
    // is raised from here only for a piece that stays where it was left.
    if (MyRotateObject->Align) {
        MyRotateObject->DoAlign();
    } else {
        MyRotateObject->RotateEndEvent();
    }
}

} // namespace Minigames
