#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class Collider2D;
}
namespace VX {
class DragableObject;
}

/// Keeps the loose items of a drag minigame from piling up, without physics: an item dropped onto others sends each
/// of them beside it, or, where that spot is taken or off the screen, to the nearest free place, and they glide there.
/// Placed jigsaw pieces are never moved, and an item dropped onto one goes back.
class PuzzleItemDisplace : public Engine::Component {
public:
    struct MoveToPosition {
        Engine::Ref<Engine::SceneObject> obj;
        Engine::Vec2 moveTo{0, 0};
        Engine::Vec2 moveFrom{0, 0};
    };
    struct isBound {
        bool overlap = false;
        Engine::Bounds bound;

        bool isNoOverlap() const { return overlap; }
        const Engine::Bounds& GetBound() const { return bound; }
    };

    std::vector<Engine::Ref<VX::DragableObject>> dragItem;
    /// Extra margin at the bottom of the screen.
    float yOffset = 100;
    /// Margin on the left and right (x) and at the top and bottom (y).
    Engine::Vec2 screenSizeOffset{0, 0};
    bool useBox2dCollider = true;
    /// Every glide ends inside it; unset, glides are not clamped.
    Engine::Ref<Engine::Collider2D> ScreenBounds;

    std::vector<Engine::Ref<Engine::Collider2D>> colliderItem;
    /// The world point of the screen's top-right corner.
    Engine::Vec2 screenPoint{0, 0};
    Engine::Vec3 ScreenBoundsMin{0, 0, 0};
    Engine::Vec3 ScreenBoundsMax{0, 0, 0};

    void OnDragEnd(Engine::Ref<VX::DragableObject> drag);
    std::vector<MoveToPosition> CheckIntersect(Engine::Ref<Engine::Collider2D> dropped);
    std::vector<MoveToPosition> FineNewPos(const std::vector<Engine::Ref<Engine::Collider2D>>& colliders,
                                           Engine::Ref<Engine::Collider2D> dropped);
    isBound CheckOverlapsCircle(Engine::Ref<Engine::Collider2D> collider, float radius);
    std::vector<Engine::Ref<Engine::Collider2D>> GetAllOverlaps(Engine::Ref<Engine::Collider2D> collider);
    bool CheckOverlaps(const Engine::Bounds& bounds);
    Engine::Ref<VX::DragableObject> GetDragByCollider(Engine::Ref<Engine::Collider2D> collider);
    bool CheckIfPointInScreen(Engine::Vec2 center, Engine::Vec2 halfSize) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The collider of the item that pushes and is pushed.
    Engine::Ref<Engine::Collider2D> ColliderOf(const Engine::Ref<VX::DragableObject>& drag) const;
    /// Puts the object so that its collider's centre lies at `center`, and answers the move.
    static MoveToPosition MoveTo(const Engine::Ref<Engine::Collider2D>& collider, Engine::Vec2 center);
    bool OverlapsPlaced(const Engine::Ref<Engine::Collider2D>& collider);
    void Glide(const MoveToPosition& move) const;

    bool hasScreenBounds_ = false;
};
