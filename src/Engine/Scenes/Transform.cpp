/*
 * Derives world poses from local position, angles and scale by walking up the parents. The world
 * matrix is cached: a setter that changes something marks it stale here and below, and the next
 * LocalToWorld rebuilds it. Angles are kept in degrees, and turns about z alone are added up along
 * the tree, with quaternions left for the rest.
 */
#include "Engine/Scenes/Transform.h"

#include "Engine/Core/Math.h"
#include "Engine/Scenes/SceneObject.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

bool IsFlat(Vec3 degrees) { return degrees.x == 0 && degrees.y == 0; }

/// a / b on each axis, or `fallback` where b is zero.
Vec3 Divide(Vec3 a, Vec3 b, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(b[axis]) > 1e-12f) fallback[axis] = a[axis] / b[axis];
    }
    return fallback;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(position_, position) != position) InvalidatePose();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetPosition2D(Vec2 position) { SetPosition(Vec3(position, Position().z)); }

Vec3 Transform::EulerAngles() const {
    if (!parent_) return angles_;
    const std::optional<float> angle = FlatWorldAngle();
    return angle ? Vec3(0, 0, *angle) : ToEuler(Rotation());
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    const Vec3 angles(WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z));
    if (std::exchange(angles_, angles) != angles) InvalidatePose();
}

void Transform::SetEulerAngles(Vec3 degrees) { SetWorldAngles(degrees, parent_); }

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * LocalRotation() : LocalRotation(); }

void Transform::SetRotation(Quat rotation) { SetEulerAngles(ToEuler(rotation)); }

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) InvalidatePose();
}

Vec3 Transform::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

const Mat4& Transform::LocalToWorld() const {
    if (!stale_) return localToWorld_;
    Mat4 local = glm::scale(LocalAxes(), scale_);
    local[3] = Vec4(position_, 1);
    // The parent is brought up to date first, so rebuilding never leaves a fresh object below a
    // stale one. InvalidatePose depends on that when it stops early.
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    stale_ = false;
    ++poseVersion_;
    return localToWorld_;
}

Mat4 Transform::WorldToLocal() const {
    // Undoes the steps of LocalToWorld in reverse order. The transpose inverts a pure rotation,
    // and a zero scale gives 0 rather than infinity.
    const Mat4 unscale = glm::scale(Mat4(1), Divide(Vec3(1), scale_, Vec3(0)));
    const Mat4 local = glm::translate(unscale * glm::transpose(LocalAxes()), -position_);
    return parent_ ? local * parent_->WorldToLocal() : local;
}

uint32_t Transform::PoseVersion() const {
    // Rebuilds a stale matrix first, since the number only grows there; several changes between
    // two reads count as one.
    LocalToWorld();
    return poseVersion_;
}

void Transform::InvalidatePose() {
    // Below a stale object everything is stale already.
    if (std::exchange(stale_, true)) return;
    for (SceneObject* child : children_) child->InvalidatePose();
}

void Transform::RebaseOn(const Transform* newParent) {
    const Vec3 position = Position();
    SetWorldAngles(EulerAngles(), newParent);
    // A world scale of 6 under a new parent of 3 becomes 2 locally. Scale and position are written
    // without InvalidatePose, so the caller has to relink afterwards, and parent_ must still be
    // the old one here.
    scale_ = newParent ? Divide(WorldScale(), newParent->WorldScale(), scale_) : WorldScale();
    position_ = newParent ? newParent->InverseTransformPoint(position) : position;
}

std::optional<float> Transform::FlatWorldAngle() const {
    float angle = 0;
    for (const Transform* transform = this; transform; transform = transform->parent_) {
        if (!IsFlat(transform->angles_)) return std::nullopt;
        angle += transform->angles_.z;
    }
    return WrapAngle(angle);
}

// Puzzles compare angles exactly, so turns in the plane are added up and never go through a quaternion.
void Transform::SetWorldAngles(Vec3 degrees, const Transform* parent) {
    const std::optional<float> parentAngle = parent ? parent->FlatWorldAngle() : 0.0f;
    // Without a parent the angle is 0, so the other branch can rely on having one. Under a parent
    // turned by 30, a world angle of 90 is stored as 60.
    if (parentAngle && (*parentAngle == 0 || IsFlat(degrees))) {
        SetLocalEulerAngles(degrees - Vec3(0, 0, *parentAngle));
    } else {
        SetLocalRotation(glm::inverse(parent->Rotation()) * FromEuler(degrees));
    }
}

Mat4 Transform::LocalAxes() const { return angles_ == Vec3(0) ? Mat4(1) : glm::mat4_cast(LocalRotation()); }

} // namespace Engine
