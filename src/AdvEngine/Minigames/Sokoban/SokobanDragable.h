#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class DragableObject;
}

/// The handle that sits on a sokoban board's figure: dragged over a cell in the figure's row or column, it walks the
/// figure there. It passes its drag component's start, moves and end on as its own.
class SokobanDragable : public Engine::Component {
public:
    Engine::Event<> OnDragStart;
    Engine::Event<> OnDrag;
    Engine::Event<> OnDragEnded;

    /// The drag component of the handle's object, looked up once.
    Engine::Ref<VX::DragableObject> MyDragable();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleDragStart(Engine::Ref<VX::DragableObject> dragable);
    void HandleDragMove(Engine::Ref<VX::DragableObject> dragable);
    void HandleDragEnded(Engine::Ref<VX::DragableObject> dragable);

    bool bDragableInit = false;
    Engine::Ref<VX::DragableObject> Dragable;
};
