/*
 * Turns an object by tweened steps and alignments, or directly with a dragging pointer. Each turn
 * first goes through CheckBounds, and the z part that survives is added to currentRotation_, the
 * total that later checks are measured against. While a tween runs, isRotation_ makes steps, drags
 * and alignments refuse to start, and the gameplay lock is held alongside it. A drag needs
 * RotateByDragStart first, since RotateByDrag measures from the direction stored there, and
 * RotateByDragEnd last.
 */
#include "AdvEngine/VXEngine/Input/RotateObject.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/Tween.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

ENGINE_TYPE(VX::RotateObject, VX::GestureObjectBase, RotationByClick, RotationDirection, RotationByDrag, Align,
            DragInversion, DragSensitivity, RotationStep, RotationSpeed, IsRotationBounds, MinRotation, MaxRotation,
            DoAlign, RotateByDirection);

namespace VX {

namespace {

// std::fmod keeps the sign of its argument, so a negative remainder gets one more turn: -90
// becomes 270, and 725 becomes 5.
float Positive(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

// True when the bounds leave at most a tenth of the request on every axis: 15 cut to 1 is blocked,
// 15 cut to 5 still runs as a shorter step.
bool Blocked(Vec3 requested, Vec3 bounded) {
    if (glm::dot(bounded - requested, bounded - requested) < 1e-10f) return false;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(bounded[axis]) > std::abs(requested[axis]) / 10) return false;
    }
    return true;
}

} // namespace

// Only the total changes; the object itself is not turned.
void RotateObject::SetCurrentRotation(Vec3 rotation) {
    currentRotation_ = rotation;
    OnRotateChanged.Raise(this);
}

Vec3 RotateObject::EulerAngles() const {
    const Vec3 angles = Owner().LocalEulerAngles();
    return {Positive(angles.x), Positive(angles.y), Positive(angles.z)};
}

float RotateObject::StepDuration() const {
    float longest = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // The default z values give 15 / 90, about 0.17 seconds; an axis without a positive speed
        // is skipped.
        if (RotationSpeed[axis] > 0) longest = std::max(longest, std::abs(RotationStep[axis] / RotationSpeed[axis]));
    }
    return longest;
}

Ref<Camera> RotateObject::DragCamera() const {
    if (const Ref<Camera> camera = ObjectCamera()) return camera;
    const Ref<SceneObject> tested = HitTestObject() ? HitTestObject() : Ref<SceneObject>(&Owner());
    if (const Ref<Camera> camera = CameraUtilities::FindObjectRenderCamera(tested)) return camera;
    return Camera::Main();
}

Vec3 RotateObject::CheckBounds(Vec3 angles) const {
    if (!IsRotationBounds) return angles;
    const float current = currentRotation_.z;
    // With a maximum of 40 and a total of 30, a change of 15 is cut to 10. The clamp at 0 keeps a
    // total already past the limit from reversing the change.
    if (angles.z > 0 && current + angles.z > MaxRotation.z) angles.z = std::max(MaxRotation.z - current, 0.0f);
    if (angles.z < 0 && current + angles.z < MinRotation.z) angles.z = std::min(MinRotation.z - current, 0.0f);
    return angles;
}

void RotateObject::HoldGameplayLock(bool hold) {
    // Repeated calls with the same value do nothing, so taking and releasing the lock stay paired.
    if (hold == holdsLock_) return;
    holdsLock_ = hold;
    if (const Ref<GameManager> game = GameManager::Instance()) game->SetGameplayLocked(hold, &Owner(), false);
}

bool RotateObject::RotateByClick() {
    if (isRotation_ || !RotationByClick) return false;
    OnRotateByClickBegin.Raise(this);
    RotateByDirection(RotationDirection);
    return true;
}

void RotateObject::RotateByDirection(int direction) {
    while (!isRotation_) {
        const Vec3 requested = RotationStep * static_cast<float>(direction);
        const Vec3 bounded = CheckBounds(requested);
        // At a total of 30 with bounds 0..30, a tap of +15 is cut to 0: the direction becomes -1
        // and the step is retried as -15.
        if (Blocked(requested, bounded)) {
            RotationDirection = -RotationDirection;
            if (recursionCount_ != 0) return;
            recursionCount_ = 1;
            direction = RotationDirection;
            continue;
        }
        // Set before the events, so that a handler asking for another step is refused.
        isRotation_ = true;
        currentRotation_.z += bounded.z;
        stepChange_ = bounded;
        RotateBeginEvent();
        RotateEvent(bounded);
        HoldGameplayLock(true);
        Tweens::Rotate(&Owner(), EulerAngles() + bounded, StepDuration()).OnComplete({this, &RotateObject::FinishStep});
        recursionCount_ = 0;
        return;
    }
}

void RotateObject::FinishStep() {
    // Lock and flag are cleared first, so a handler of the events below can start the next turn.
    HoldGameplayLock(false);
    isRotation_ = false;
    RotateEvent(stepChange_);
    RotateEndEvent();
}

Vec2 RotateObject::DirectionTo(Vec2 position, const Camera& camera) const {
    const Vec2 centre(camera.WorldToScreen(Owner().Position()));
    const Vec2 offset = position - centre;
    const float length = glm::length(offset);
    return length < 1e-5f ? Vec2(0) : offset / length;
}

bool RotateObject::RotateByDragStart(Vec2 position, bool clickClick) {
    if (isRotation_ || !RotationByDrag) return false;
    const Ref<Camera> camera = DragCamera();
    if (!camera) return false;
    start_ = DirectionTo(position, *camera);
    normal_ = {start_.y, -start_.x};
    Speeds.fill(0);
    RotateBeginEvent();
    clickClick_ = clickClick;
    return true;
}

void RotateObject::RotateByDrag(Vec2 position) {
    if (isRotation_ || !RotationByDrag) return;
    const Ref<Camera> camera = DragCamera();
    if (!camera) return;
    const Vec2 direction = DirectionTo(position, *camera);
    // The clamp keeps rounding from pushing the dot product past 1, where acos gives NaN. acos has
    // no sign, so normal_ supplies it: from (1, 0) the normal is (0, -1), and moving towards it
    // gives a negative angle.
    float angle = std::acos(glm::clamp(glm::dot(direction, start_), -1.0f, 1.0f));
    if (glm::dot(direction, normal_) > 0) angle = -angle;
    if (DragInversion) angle = -angle;
    RotateByAngle({0, 0, DragSensitivity * glm::degrees(angle)});
    // The reference follows the pointer even when the bounds cut the turn, so dragging back from a
    // limit turns the object at once.
    start_ = direction;
    normal_ = {direction.y, -direction.x};
}

void RotateObject::RotateByAngle(Vec3 angles) {
    const Vec3 bounded = CheckBounds(angles);
    currentRotation_.z += bounded.z;
    Owner().SetLocalEulerAngles(EulerAngles() + bounded);
    RotateEvent(angles);
}

void RotateObject::RotateByDragEnd() {
    if (isRotation_ || !RotationByDrag) return;
    if (Align) {
        // The end event then comes from FinishAlign, after the tween.
        DoAlign();
    } else {
        RotateEndEvent();
    }
}

void RotateObject::DoAlign() {
    if (isRotation_) return;
    const Vec3 euler = EulerAngles();
    Vec3 target = euler;
    for (int axis = 0; axis < 3; ++axis) {
        const float step = std::abs(RotationStep[axis]);
        // Angles are not negative here, so adding a half and truncating rounds to the nearest
        // step: with 15, 52 goes to 45 and 53 to 60.
        if (step != 0) target[axis] = step * std::trunc(euler[axis] / step + 0.5f);
    }
    const Vec3 bounded = CheckBounds(target - euler);
    currentRotation_.z += bounded.z;
    isRotation_ = true;
    HoldGameplayLock(true);
    Tweens::Rotate(&Owner(), euler + bounded, StepDuration()).OnComplete({this, &RotateObject::FinishAlign});
}

void RotateObject::FinishAlign() {
    HoldGameplayLock(false);
    isRotation_ = false;
    RotateEndEvent();
}

// A failing handler costs its error line; the turn goes on.
void RotateObject::RotateBeginEvent() {
    OnRotateBeginBroadcast.Raise(this);
    OnRotateBegin.Raise(this);
}

void RotateObject::RotateEvent(Vec3 angles) {
    OnRotateBroadcast.Raise(this, angles);
    OnRotate.Raise(this, angles);
}

void RotateObject::RotateEndEvent() {
    OnRotateEndBroadcast.Raise(this);
    OnRotateEnd.Raise(this);
}

} // namespace VX
