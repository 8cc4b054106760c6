#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class Collider2D;
class Renderer;
} // namespace Engine
namespace VX {
class DragableObject;
}

namespace Minigames {

class Rope;
class RopeItem;

/// A node of an untangle board, dragged by the DragableObject beside it, with the ropes tied to it. It turns its
/// drag into its own move events, and only while it is enabled.
class RopeItem : public Engine::Component {
public:
    /// The ropes tied here; a rope is normally listed by both of its nodes.
    std::vector<Ref<Rope>> Ropes;
    Event<Ref<RopeItem>> OnMoveStart;
    Event<Ref<RopeItem>> OnMove;
    Event<Ref<RopeItem>> OnMoveEnd;
    /// The node's renderer; its own object's when not authored.
    Ref<Engine::Renderer> MyRenderer;

    Ref<VX::DragableObject> MyDragable();
    Ref<Engine::Collider2D> MyCollider2D();
    /// The world position at creation, where a reset puts the node back.
    Vec3 InitPosition() const { return _initPosition; }
    int32_t InitSort() const { return _initSort; }
    void SetInitSort(int32_t sort) { _initSort = sort; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleDragStart(Ref<VX::DragableObject> drag);
    void HandleDragMove(Ref<VX::DragableObject> drag);
    void HandleDragEnd(Ref<VX::DragableObject> drag);

    Ref<VX::DragableObject> _myDragable;
    Vec3 _initPosition{0};
    int32_t _initSort = 0;
    Ref<Engine::Collider2D> _myCollider2D;
};

} // namespace Minigames
