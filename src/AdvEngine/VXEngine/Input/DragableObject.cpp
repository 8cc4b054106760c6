#include "AdvEngine/VXEngine/Input/DragableObject.h"

ENGINE_TYPE(VX::DragableObject, VX::GestureObjectBase, ReturnBack, HideCursorIcon, allowClickClick);

namespace VX {

namespace {

RunStatic<std::vector<Ref<DragableObject>>> dragables;

} // namespace

std::vector<Ref<DragableObject>> DragableObject::mDragableList() {
    std::erase_if(*dragables, [](const Ref<DragableObject>& object) { return !object; });
    return *dragables;
}

void DragableObject::OnCreate() { dragables->push_back(this); }

void DragableObject::OnDestroy() { std::erase(*dragables, Ref<DragableObject>(this)); }

bool DragableObject::DragStart() {
    if (dragStarted_ || !IsActiveAndEnabled()) return false;
    dragStarted_ = true;
    returnBackOnce_ = ReturnBack;
    backPosition_ = Owner().LocalPosition();
    return true;
}

void DragableObject::DragEnd() {
    if (!dragStarted_) return;
    dragStarted_ = false;
    if (returnBackOnce_) Owner().SetLocalPosition(backPosition_);
}

} // namespace VX
