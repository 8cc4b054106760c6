#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scenes/Component.h"

#include <optional>

namespace Engine {

struct RayHit3D {
    Ref<class Collider3D> collider;
    Vec3 point;
    float distance = 0;
};

/// A solid in space, for ray queries only.
class Collider3D : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
    /// The nearest hit within `distance`.
    virtual std::optional<RayHit3D> Raycast(const Ray& ray, float distance) const = 0;
};

/// A box, turned and scaled with its object.
class BoxCollider : public Collider3D {
public:
    Vec3 Center;
    Vec3 Size{1, 1, 1};

    Bounds WorldBounds() const override;
    std::optional<RayHit3D> Raycast(const Ray& ray,
                                    float distance = std::numeric_limits<float>::infinity()) const override;
};

namespace Physics3D {
/// The nearest enabled collider of an active object along the ray.
std::optional<RayHit3D> Raycast(const Ray& ray, float distance = std::numeric_limits<float>::infinity());
} // namespace Physics3D

} // namespace Engine
