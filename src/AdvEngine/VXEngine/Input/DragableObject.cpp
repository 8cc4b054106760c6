#include "AdvEngine/VXEngine/Input/DragableObject.h"

#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Rigidbody2D.h"

ENGINE_TYPE(VX::DragableObject, VX::GestureObjectBase, ReturnBack, ReturnSmoothly, ReturnBackEffect, CursorCentering,
            CursorPoint, LongTouchBeforeDrag, HideChilds, AttachToCursor, ClickRadius, DragSensitivity, direction,
            Restriction, ScrollBounds, SnapOnGrid, GridSize, cursor_, HideCursorIcon, allowClickClick,
            DisableClickClickOnTouchscreen, TakeForMove, SortingOffset, RigidBodySpeed, mAllowRigidBody);
ENGINE_ENUM(VX::DragableObject::directionStyle, None, HorizontalMove, VerticalMove);
ENGINE_ENUM(VX::DragableObject::RestrictionStyle, None, Horizontal, Vertical);

namespace VX {

namespace {

RunStatic<std::vector<Ref<DragableObject>>> dragables;
RunStatic<std::vector<Ref<IDropHandler>>> dropBroadcast;

} // namespace

std::vector<Ref<DragableObject>> DragableObject::mDragableList() {
    std::erase_if(*dragables, [](const Ref<DragableObject>& object) { return !object; });
    return *dragables;
}

std::vector<Ref<IDropHandler>>& DragableObject::OnDropBroadcast() { return *dropBroadcast; }

void DragableObject::OnCreate() { dragables->push_back(this); }
void DragableObject::OnEnable() { GestureObjectBase::OnEnable(); }
void DragableObject::OnDisable() { GestureObjectBase::OnDisable(); }
void DragableObject::OnDestroy() { std::erase(*dragables, Ref<DragableObject>(this)); }
void DragableObject::OnFrame() {}

void DragableObject::ProcessZoneOver(bool over) { GestureObjectBase::ProcessZoneOver(over); }
void DragableObject::MoveObject(Vec3 /*position*/) {}
bool DragableObject::DragStart(Vec3 /*position*/, Vec3 /*startPosition*/, bool /*clickClick*/, bool /*manual*/) {
    return false;
}
void DragableObject::DragMove(Vec3 /*position*/) {}
void DragableObject::DragEnd() {}
bool DragableObject::DragDrop(Ref<DropZone> /*zone*/) { return false; }

} // namespace VX
