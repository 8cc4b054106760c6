#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Collider2D;
}

namespace VX {
class SoundComponent;
}

namespace Minigames {

class GravityLabyrinthController;
class GravityLabyrinthPoint;

/// A piece of the labyrinth, such as a marble: it rests on a point and falls from point to point, straight down in
/// the world, until no free neighbour lies below it. It holds the gameplay lock while it falls.
class GravityLabyrinthItem : public Component {
public:
    /// Where the piece starts.
    Ref<GravityLabyrinthPoint> InitialPoint;
    /// Where it must end; without one the piece never blocks the win.
    Ref<GravityLabyrinthPoint> TargetPoint;
    /// Authored with the piece; the controller lists its pieces itself.
    Ref<GravityLabyrinthController> Controller;
    /// World units a second.
    float Speed = 500;
    /// Plays while the piece falls.
    Ref<VX::SoundComponent> MoveSound;
    /// Local offset of the win move; none when zero.
    Vec3 WinOffset{0, 0, 0};
    Ref<VX::SoundComponent> WinMoveSound;

    /// The point it rests on; none while it falls.
    Ref<GravityLabyrinthPoint> CurrentPoint;
    /// The point it falls to; none when it does not fall.
    Ref<GravityLabyrinthPoint> FallToPoint;
    Ref<Collider2D> MyCollider;
    /// Half the larger side of the collider's bounds, taken at creation; 0 without a collider.
    float halfSize = 0;

    /// It has no target, or rests on it.
    bool IsInTargetPosition() const;
    bool IsFalling() const { return static_cast<bool>(FallToPoint); }

    /// The lowest point reached by free steps down from where it rests; none while it falls or when it cannot move.
    Ref<GravityLabyrinthPoint> GetFreeDownPoint();
    /// The first neighbour below the point, free or not.
    Ref<GravityLabyrinthPoint> GetDownPoint(Ref<GravityLabyrinthPoint> point);

    /// Leaves its point for `point`, which it marks as its own, and starts its sound.
    void FallStart(Ref<GravityLabyrinthPoint> point);
    /// Moves down by its speed over `seconds`; true once it has reached the point it falls to.
    bool Fall(float seconds);
    /// Comes to rest on the point it fell to.
    void FallEnd();
    /// Lies on the piece resting below it, if there is one.
    void Align();
    /// Lies on its point.
    void AlignByPoint();
    /// The gameplay lock, held at most once, with the piece as its holder.
    void HoldGameplayLock(bool hold);

protected:
    void OnCreate() override;

private:
    /// The first neighbour of `from` below it (and free, when asked).
    Ref<GravityLabyrinthPoint> StepDown(Ref<GravityLabyrinthPoint> from, bool mustBeFree);

    bool holdsLock_ = false;
};

} // namespace Minigames
