/*
 * Passes the drag events of the DragableObject on the same object on as the node's own events,
 * with the node as argument. Enabling and disabling the node switches the drag component and its
 * handlers together, so a disabled node raises no moves.
 */
#include "AdvEngine/Minigames/Ropes/RopeItem.h"

#include "AdvEngine/Minigames/Ropes/Rope.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(Minigames::RopeItem, Engine::Component, Ropes, MyRenderer);

namespace Minigames {

Ref<VX::DragableObject> RopeItem::MyDragable() {
    // Looked up at first use and kept; while none is found, each call searches again and returns
    // null.
    if (!_myDragable) _myDragable = Owner().GetComponent<VX::DragableObject>();
    return _myDragable;
}

Ref<Collider2D> RopeItem::MyCollider2D() {
    if (!_myCollider2D) _myCollider2D = Owner().GetComponent<Collider2D>();
    return _myCollider2D;
}

void RopeItem::OnCreate() {
    // Read once, before play moves the node, because a board reset returns it here.
    _initPosition = Owner().Position();
    if (!MyRenderer) MyRenderer = Owner().GetComponent<Renderer>();
    if (MyRenderer) _initSort = MyRenderer->SortingOrder();
}

void RopeItem::OnEnable() {
    const Ref<VX::DragableObject> drag = MyDragable();
    if (!drag) return;
    drag->SetEnabled(true);
    drag->OnDragStart.Add(this, &RopeItem::HandleDragStart);
    drag->OnDragMove.Add(this, &RopeItem::HandleDragMove);
    drag->OnDragEnd.Add(this, &RopeItem::HandleDragEnd);
}

void RopeItem::OnDisable() {
    const Ref<VX::DragableObject> drag = MyDragable();
    if (!drag) return;
    drag->SetEnabled(false);
    // Mirrors OnEnable, so that enabling again does not leave a handler registered twice.
    drag->OnDragStart.Remove(this, &RopeItem::HandleDragStart);
    drag->OnDragMove.Remove(this, &RopeItem::HandleDragMove);
    drag->OnDragEnd.Remove(this, &RopeItem::HandleDragEnd);
}

void RopeItem::HandleDragStart(Ref<VX::DragableObject> /*drag*/) { OnMoveStart.Raise(this); }
void RopeItem::HandleDragMove(Ref<VX::DragableObject> /*drag*/) { OnMove.Raise(this); }
void RopeItem::HandleDragEnd(Ref<VX::DragableObject> /*drag*/) { OnMoveEnd.Raise(this); }

} // namespace Minigames
