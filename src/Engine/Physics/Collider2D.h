#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Scenes/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Rigidbody2D;

/// A flat shape on its object, in the plane of the object's z. Its geometry follows the transform at once: bounds and
/// tests are right straight after a move, a scale change or an activation, and on disabled or inactive colliders too.
class Collider2D : public Component {
public:
    /// In the object's own units.
    Vec2 Offset;

    bool IsTrigger() const { return isTrigger_; }
    /// Takes effect at once, on a simulated body too.
    void SetTrigger(bool trigger);

    /// The world box around the shape, with the object's z as both depths.
    Bounds WorldBounds() const;
    bool OverlapPoint(Vec2 point) const;
    bool OverlapCircle(Vec2 center, float radius) const;
    /// Where a world ray meets the collider's plane, if that point is inside; the distance along the ray.
    std::optional<float> Raycast(const Ray& ray) const;

    /// The body this collider moves with, on its object or above it, if any.
    Ref<Rigidbody2D> AttachedBody() const;

    // Contacts of the simulation, raised after its step with the other collider.
    Event<Ref<Collider2D>> OnCollisionBegin;
    Event<Ref<Collider2D>> OnCollisionStay;
    Event<Ref<Collider2D>> OnCollisionEnd;
    Event<Ref<Collider2D>> OnTriggerBegin;
    Event<Ref<Collider2D>> OnTriggerStay;
    Event<Ref<Collider2D>> OnTriggerEnd;

    /// The shape in world space: a polygon, or a circle as one point and a radius.
    struct Shape {
        std::vector<Vec2> points;
        float radius = 0;
        float z = 0;
    };
    const Shape& WorldShape() const;

protected:
    Collider2D();
    ~Collider2D() override;

    /// The shape in the object's own units, before the offset: a polygon, or a circle.
    virtual void LocalShape(std::vector<Vec2>& points, float& radius) const = 0;
    /// Call when a shape field changes.
    void ShapeChanged();

    void OnFieldsWritten() override { ShapeChanged(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rigidbody2D;
    friend struct PhysicsWorld;

    bool isTrigger_ = false;
    uint32_t shapeVersion_ = 1;
    mutable uint32_t cachedShape_ = 0;
    mutable uint32_t cachedPose_ = 0;
    mutable Vec2 cachedOffset_;
    mutable Shape shape_;
    mutable Bounds bounds_;
    /// The fixture in the simulation, if the collider is on a body.
    void* fixture_ = nullptr;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

private:
    void LocalShape(std::vector<Vec2>& points, float& radius) const override;

    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    void LocalShape(std::vector<Vec2>& points, float& radius) const override;

    float radius_ = 0.5f;
};

/// A closed polygon, convex or not.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

private:
    void LocalShape(std::vector<Vec2>& points, float& radius) const override;

    std::vector<Vec2> points_;
};

} // namespace Engine
