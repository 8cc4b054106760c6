#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <array>

namespace Engine {
class Camera;
}

namespace VX {

/// The gesture object the player turns: a tap turns it one step with a short tween, a drag turns it around its screen
/// centre with the finger, and on release it may align to the nearest step. The accumulated turn about z can be
/// bounded.
class RotateObject : public GestureObjectBase {
public:
    using RotateObjHandler = Callback<Ref<RotateObject>>;
    using RotateBeginHandler = Callback<Ref<RotateObject>>;
    using RotateBeginHandler2 = Callback<Ref<RotateObject>>;
    using RotateHandler = Callback<Ref<RotateObject>, Vec3>;
    using RotateHandler2 = Callback<Ref<RotateObject>, Vec3>;
    using RotateEndHandler = Callback<Ref<RotateObject>>;
    using RotateEndHandler2 = Callback<Ref<RotateObject>>;

    static inline StaticEvent<Ref<RotateObject>> OnRotateBeginBroadcast;
    /// With the angles of the turn, in degrees.
    static inline StaticEvent<Ref<RotateObject>, Vec3> OnRotateBroadcast;
    static inline StaticEvent<Ref<RotateObject>> OnRotateEndBroadcast;

    /// A tap step is about to start.
    Event<Ref<RotateObject>> OnRotateByClickBegin;
    /// CurrentRotation was set through its setter.
    Event<Ref<RotateObject>> OnRotateChanged;
    Event<Ref<RotateObject>> OnRotateBegin;
    Event<Ref<RotateObject>, Vec3> OnRotate;
    Event<Ref<RotateObject>> OnRotateEnd;

    /// A tap turns one step.
    bool RotationByClick = true;
    /// 1 or -1; reversed when the bounds block a step.
    int RotationDirection = 1;
    /// Drags turn the object.
    bool RotationByDrag = true;
    /// After a drag, turn to the nearest multiple of the step.
    bool Align = true;
    bool DragInversion = false;
    /// Factor on the dragged angle.
    float DragSensitivity = 1;
    /// Degrees of one step, per axis.
    Vec3 RotationStep{0, 0, 15};
    /// Degrees per second of the tween, per axis.
    Vec3 RotationSpeed{0, 0, 90};
    /// Bound the accumulated turn about z to MinRotation.z .. MaxRotation.z.
    bool IsRotationBounds = false;
    Vec3 MinRotation{0, 0, 0};
    Vec3 MaxRotation{0, 0, 0};
    /// Cleared at every drag start.
    std::array<float, 10> Speeds{};

    /// A tweened turn (a step or an alignment) runs; new turns are refused meanwhile.
    bool IsRotation() const { return isRotation_; }
    /// The running drag rotation was started by a tap.
    bool IsClickClick() const { return clickClick_; }
    /// The accumulated turn; only z is accumulated by the object's own turns.
    Vec3 CurrentRotation() const { return currentRotation_; }
    void SetCurrentRotation(Vec3 rotation);

    /// A tap: one step in RotationDirection. False while a turn runs or without RotationByClick.
    virtual bool RotateByClick();
    /// One tweened step; a step the bounds block reverses the direction and is tried once the other way.
    void RotateByDirection(int direction);
    /// Starts a drag rotation at a screen position; false when refused.
    bool RotateByDragStart(Vec2 position, bool clickClick);
    /// Turns with the pointer's angle around the object's screen centre.
    void RotateByDrag(Vec2 position);
    /// Turns at once by the bounded angles; the rotate event reports the requested ones.
    void RotateByAngle(Vec3 angles);
    /// Ends a drag rotation: aligns, or ends at once.
    void RotateByDragEnd();
    /// Tweens to the nearest multiple of the step.
    void DoAlign();
    /// The change with z bounded against the accumulated turn.
    Vec3 CheckBounds(Vec3 angles) const;

    virtual void RotateBeginEvent();
    virtual void RotateEvent(Vec3 angles);
    virtual void RotateEndEvent();

protected:
    /// Seconds of every tweened turn: the longest step over speed of the axes that move.
    float StepDuration() const;
    /// The local rotation as Euler degrees, each axis in 0..360.
    Vec3 EulerAngles() const;
    /// The hit tester's camera, else the main one.
    Ref<Camera> DragCamera() const;

    bool isRotation_ = false;

    void HoldGameplayLock(bool hold);

private:
    void FinishStep();
    void FinishAlign();
    /// The unit direction from the object's screen centre to the point; zero when it is on the centre.
    Vec2 DirectionTo(Vec2 position, const Camera& camera) const;

    bool clickClick_ = false;
    Vec2 start_{0, 0};
    Vec2 normal_{0, 0};
    Vec3 currentRotation_{0, 0, 0};
    /// 1 while the reversed retry of a blocked step is pending.
    int recursionCount_ = 0;
    /// The bounded change of the running step, raised again at its end.
    Vec3 stepChange_{0, 0, 0};
    bool holdsLock_ = false;
};

} // namespace VX
