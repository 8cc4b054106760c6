/*
 * Turns the drag of an engine drag component into three events without arguments, so that
 * listeners need not deal with that component. OnCreate sets the component up and subscribes to
 * it, the handlers pass each event on, and OnDestroy takes the subscriptions off again.
 */
#include "AdvEngine/Minigames/Sokoban/SokobanDragable.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"

using namespace Engine;

ENGINE_TYPE(SokobanDragable, Engine::Component);

// The flag is set before the lookup, so a failed search is remembered too: a component added later
// is not found.
Ref<VX::DragableObject> SokobanDragable::MyDragable() {
    if (!bDragableInit) {
        bDragableInit = true;
        Dragable = Owner().GetComponent<VX::DragableObject>();
    }
    return Dragable;
}

// The handle follows the pointer itself and stays where the figure is: no tap-to-take, no return.
void SokobanDragable::OnCreate() {
    const Ref<VX::DragableObject> dragable = MyDragable();
    if (!dragable) {
        Log::Error("SokobanDragable: no DragableObject to be dragged by", this);
        return;
    }
    dragable->allowClickClick = false;
    dragable->ReturnBack = false;
    dragable->DragOffsetInScreen = Vec3(0);
    dragable->CursorCentering = true;
    dragable->OnDragStart.Add(this, &SokobanDragable::HandleDragStart);
    dragable->OnDragMove.Add(this, &SokobanDragable::HandleDragMove);
    dragable->OnDragEnded.Add(this, &SokobanDragable::HandleDragEnded);
}

void SokobanDragable::OnDestroy() {
    // Reads the field rather than calling MyDragable(), so teardown starts no lookup; it is null
    // when OnCreate found nothing to subscribe to.
    if (!Dragable) return;
    Dragable->OnDragStart.Remove(this, &SokobanDragable::HandleDragStart);
    Dragable->OnDragMove.Remove(this, &SokobanDragable::HandleDragMove);
    Dragable->OnDragEnded.Remove(this, &SokobanDragable::HandleDragEnded);
}

void SokobanDragable::HandleDragStart(Ref<VX::DragableObject> /*dragable*/) { OnDragStart.Raise(); }

void SokobanDragable::HandleDragMove(Ref<VX::DragableObject> /*dragable*/) { OnDrag.Raise(); }

void SokobanDragable::HandleDragEnded(Ref<VX::DragableObject> /*dragable*/) { OnDragEnded.Raise(); }
