#pragma once

#include "Engine/Core/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class SceneObject;

/// The place of a scene object in space, relative to its parent ("local") and in the world. What was set locally reads
/// back without drift. A scale of zero is safe: it maps everything to zero on that axis, both ways.
class Transform {
public:
    Vec3 LocalPosition() const { return position_; }
    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetLocalPosition(Vec3 position);
    void SetPosition(Vec3 position);
    // The flat forms keep z.
    Vec2 LocalPosition2D() const { return Vec2(position_); }
    Vec2 Position2D() const { return Vec2(Position()); }
    void SetLocalPosition2D(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
    void SetPosition2D(Vec2 position);

    // Degrees, read back from 0 up to 360. A positive z turns counter-clockwise.
    Vec3 LocalEulerAngles() const { return angles_; }
    Vec3 EulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    void SetEulerAngles(Vec3 degrees);
    // The turn about z alone.
    float LocalAngle() const { return angles_.z; }
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({angles_.x, angles_.y, degrees}); }

    Quat LocalRotation() const { return FromEuler(angles_); }
    Quat Rotation() const;
    void SetLocalRotation(Quat rotation) { SetLocalEulerAngles(ToEuler(rotation)); }
    void SetRotation(Quat rotation);

    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    /// The product of the scales up the tree, signs included.
    Vec3 WorldScale() const;

    /// Moves along the object's own axes, by world units.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }

    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;

    /// Changes whenever the world pose may have, for caches that depend on it.
    uint32_t PoseVersion() const;

protected:
    Transform() = default;
    ~Transform() = default;

    /// To be called when the parent has changed.
    void InvalidatePose();
    /// Changes the local values so that the world pose would be the same under `newParent`.
    void RebaseOn(const Transform* newParent);

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;

private:
    /// The sum of the turns about z up the tree; none if any of them also turns about x or y.
    std::optional<float> FlatWorldAngle() const;
    void SetWorldAngles(Vec3 degrees, const Transform* parent);
    Mat4 LocalAxes() const;

    Vec3 position_;
    Vec3 angles_;
    Vec3 scale_{1};
    mutable Mat4 localToWorld_;
    mutable bool stale_ = true;
    mutable uint32_t poseVersion_ = 0;
};

} // namespace Engine
