#pragma once

#include "AdvEngine/Game.h"

#include <array>
#include <vector>

namespace Engine {
class Collider2D;
class Rigidbody2D;
} // namespace Engine
namespace VX {
class DragableObject;
}
namespace Minigames {
class PuzzlePiece;
}

/// On a loose piece with a rigid body: the pieces behave as bodies inside four walls. The dragged piece shoves the
/// others, touching pieces push each other apart, and a pushed jigsaw piece that comes to rest on its place snaps.
/// A piece taken by a tap passes over the others and sends them off where it is put down.
class ItemDisplacePhysObj : public Engine::Component {
public:
    float ForcePower = 0;
    /// Left, right, top and bottom.
    std::vector<Engine::Ref<Engine::Collider2D>> Walls = std::vector<Engine::Ref<Engine::Collider2D>>(4);
    /// The margin kept inside the walls.
    float WallOffset = 25;
    /// The limits the walls give: left, right, top, bottom.
    std::array<float, 4> ScreenSize{};

    /// The piece being dragged, or still settling after its drag.
    static Engine::Ref<ItemDisplacePhysObj> Selected();

    /// Lets the selected piece be moved by its body and by the others again.
    void Unselect();
    void OnDragStart(Engine::Ref<VX::DragableObject> drag);
    void OnDragEnd(Engine::Ref<VX::DragableObject> drag);
    /// A trigger overlap of another collider, begun or going on: pushed away from the selected piece.
    void OnTriggerPush(Engine::Ref<Engine::Collider2D> other);
    /// A touch of another solid collider, begun or going on: pushed away from this piece.
    void OnCollisionPush(Engine::Ref<Engine::Collider2D> other);
    /// Pushes the body of `to` away from `from`, the deeper they overlap the harder; reversed at a wall.
    void AddImpulseToBody(Engine::Ref<Engine::Collider2D> to, Engine::Ref<Engine::Collider2D> from);
    void HandleOnPuzzlePiecePlaced(Engine::Ref<Minigames::PuzzlePiece> piece, bool atStart);
    /// After a drag: the piece settles for a second before it counts as let go.
    Engine::Routine Late(Engine::Ref<VX::DragableObject> drag);

    Engine::Ref<Engine::Rigidbody2D> mBody;
    Engine::Ref<VX::DragableObject> mDrag;
    Engine::Ref<Engine::Collider2D> mCollider;
    Engine::Ref<Minigames::PuzzlePiece> mPuzzle;
    bool mTriggerBlock = false;
    bool mMoved = false;
    std::vector<Engine::Ref<Engine::Collider2D>> mCollisions;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;

    void Subscribe(bool subscribe);
    void ComputeLimits();
    Engine::Ref<Engine::Collider2D> Wall(size_t side) const { return side < Walls.size() ? Walls[side] : nullptr; }
    void OnTriggerEnd(Engine::Ref<Engine::Collider2D> other);
    void OnTriggerBegin(Engine::Ref<Engine::Collider2D> other);
    void OnTriggerStay(Engine::Ref<Engine::Collider2D> other);
    bool TouchesPlacedPiece() const;
    void MakeKinematic();
};

/// Marks a set of pieces that push each other by physics.
class PuzzleItemDisplacePhys : public Engine::Component {};
