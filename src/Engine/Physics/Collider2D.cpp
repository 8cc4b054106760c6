/*
 * Turns shapes given in object units into world polygons or circles and answers point, circle and
 * ray tests on them. The tests and bounds go through WorldShape, which rebuilds its cache only
 * when the pose, shape version or offset has changed. Shape setters end in ShapeChanged, which
 * raises the version first and then has the physics world refit the collider.
 */
#include "Engine/Physics/Collider2D.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>

ENGINE_TYPE(Engine::Collider2D, Engine::Component, Offset, isTrigger_);
ENGINE_TYPE(Engine::BoxCollider2D, Engine::Collider2D, size_);
ENGINE_TYPE(Engine::CircleCollider2D, Engine::Collider2D, radius_);
ENGINE_TYPE(Engine::PolygonCollider2D, Engine::Collider2D, points_);

namespace Engine {
namespace {

float DistanceSquaredToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length = glm::dot(along, along);
    // A segment of no length is treated as the point a, which also avoids dividing by zero.
    const float t = length > 0 ? Clamp01(glm::dot(point - a, along) / length) : 0;
    const Vec2 gap = point - (a + along * t);
    return glm::dot(gap, gap);
}

/// Even-odd rule, with points on an edge inside.
bool PolygonContains(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[j];
        if (DistanceSquaredToSegment(point, a, b) <= 1e-10f) return true;
        // Counts edges crossed to the right of the point. The uneven comparison counts a shared
        // corner once and rules out level edges, so the division is never by zero. In a square
        // from 0 to 2, the point (1, 1) crosses only the right edge and is inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

Collider2D::Collider2D() { Colliders2D::Register(*this); }
Collider2D::~Collider2D() = default;

void Collider2D::SetTrigger(bool trigger) {
    // The outline stays the same, so the shape version is left alone and the cached geometry
    // remains valid.
    isTrigger_ = trigger;
    PhysicsWorld::Refit(*this);
}

void Collider2D::OnEnable() { PhysicsWorld::Refit(*this); }
void Collider2D::OnDisable() { PhysicsWorld::Remove(*this); }

void Collider2D::ShapeChanged() {
    ++shapeVersion_;
    PhysicsWorld::Refit(*this);
}

const Collider2D::Shape& Collider2D::WorldShape() const {
    const SceneObject& owner = Owner();
    const uint32_t pose = owner.PoseVersion();
    // Offset is a public field that can change without a call, so it is compared by value. The
    // cached version starts at 0 and the live one at 1, which forces the first build.
    if (cachedPose_ == pose && cachedShape_ == shapeVersion_ && cachedOffset_ == Offset) return shape_;
    cachedPose_ = pose;
    cachedShape_ = shapeVersion_;
    cachedOffset_ = Offset;

    float radius = 0;
    std::vector<Vec2> local;
    LocalShape(local, radius);
    const Mat4& toWorld = owner.LocalToWorld();
    shape_.z = toWorld[3].z;
    shape_.points.clear();
    // No points means a circle, held as its centre and radius. A polygon without points also lands
    // here and becomes a single point of radius 0.
    if (local.empty()) {
        const Vec3 scale = glm::abs(owner.WorldScale());
        shape_.points.push_back(Vec2(toWorld * Vec4(Offset, 0, 1)));
        // The larger axis scale keeps it a circle: radius 0.5 at scale (2, 3) becomes 1.5.
        shape_.radius = radius * std::max(scale.x, scale.y);
    } else {
        for (const Vec2& point : local) shape_.points.push_back(Vec2(toWorld * Vec4(point + Offset, 0, 1)));
        shape_.radius = 0;
    }

    // Starts from a real point, as a box begun at zero would take in the world origin.
    bounds_ = {Vec3(shape_.points.front(), shape_.z), Vec3(shape_.points.front(), shape_.z)};
    for (const Vec2& point : shape_.points) bounds_.Include(Vec3(point, shape_.z));
    bounds_.min -= Vec3(shape_.radius, shape_.radius, 0);
    bounds_.max += Vec3(shape_.radius, shape_.radius, 0);
    return shape_;
}

Bounds Collider2D::WorldBounds() const {
    // Called for its side effect of bringing bounds_ up to date.
    WorldShape();
    return bounds_;
}

bool Collider2D::OverlapPoint(Vec2 point) const { return OverlapCircle(point, 0); }

bool Collider2D::OverlapCircle(Vec2 center, float radius) const {
    const Shape& shape = WorldShape();
    if (shape.radius > 0 || shape.points.size() == 1) {
        const Vec2 gap = center - shape.points.front();
        const float reach = shape.radius + radius;
        return glm::dot(gap, gap) <= reach * reach;
    }
    if (shape.points.size() < 3) return false;
    // Far from the box round the polygon, nothing of it is near: the common answer, found without its edges.
    const Vec2 outside = glm::max(Vec2(bounds_.min) - center, center - Vec2(bounds_.max));
    if (outside.x > radius || outside.y > radius) return false;
    // Catches a circle lying wholly inside, which may be too far from every edge for the loop
    // below.
    if (PolygonContains(shape.points, center)) return true;
    for (size_t i = 0, j = shape.points.size() - 1; i < shape.points.size(); j = i++) {
        if (DistanceSquaredToSegment(center, shape.points[i], shape.points[j]) <= radius * radius) return true;
    }
    return false;
}

std::optional<float> Collider2D::Raycast(const Ray& ray) const {
    const Vec3 direction = Normalized(ray.direction);
    const float z = WorldShape().z;
    if (direction.z == 0) return std::nullopt;
    // The direction has unit length, so this is a world distance. From z = -8 along (0, 0.6, 0.8)
    // to a plane at z = 0 it is 10. A negative result means the plane lies behind the origin.
    const float distance = (z - ray.origin.z) / direction.z;
    if (distance < 0 || !OverlapPoint(Vec2(ray.origin + direction * distance))) return std::nullopt;
    return distance;
}

Ref<Rigidbody2D> Collider2D::AttachedBody() const { return Owner().GetComponentInParents<Rigidbody2D>(); }

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::LocalShape(std::vector<Vec2>& points, float&) const {
    const Vec2 half = size_ / 2.0f;
    // The corners go round in order, because the tests join each point to its neighbour as an
    // edge.
    points = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

// Leaving the points empty is what marks the shape as a circle for WorldShape.
void CircleCollider2D::LocalShape(std::vector<Vec2>&, float& radius) const { radius = radius_; }

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::LocalShape(std::vector<Vec2>& points, float&) const { points = points_; }

} // namespace Engine
