/*
 * Tests rays against boxes that may be turned and scaled, and finds the nearest box a ray meets.
 * Each box takes its pose from its owner on every call, so nothing is cached and a moved object
 * counts at once. The free Raycast asks each enabled collider in turn and keeps the hit with the
 * smallest world distance.
 */
#include "Engine/Physics/Collider3D.h"

#include "Engine/Core/Declare.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_TYPE(Engine::Collider3D, Engine::Component);
ENGINE_TYPE(Engine::BoxCollider, Engine::Collider3D, Center, Size);

namespace Engine {

Bounds BoxCollider::WorldBounds() const {
    const Mat4& toWorld = Owner().LocalToWorld();
    const Vec3 half = Size / 2.0f;
    // Starts from corner 0, the one with all signs negative, which is why the loop begins at 1.
    // Starting from an empty box at zero would wrongly pull in the world origin.
    Bounds bounds{Vec3(toWorld * Vec4(Center - half, 1)), Vec3(toWorld * Vec4(Center - half, 1))};
    for (int corner = 1; corner < 8; ++corner) {
        // The three bits of the index pick a side on each axis: corner 5 is binary 101 and gives
        // (1, -1, 1).
        const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        bounds.Include(Vec3(toWorld * Vec4(Center + half * sign, 1)));
    }
    return bounds;
}

std::optional<RayHit3D> BoxCollider::Raycast(const Ray& ray, float distance) const {
    // In the box's own space the box is upright, so the slab test applies; the hit goes back to the world.
    const Mat4 toLocal = Owner().WorldToLocal();
    const Vec3 origin(toLocal * Vec4(ray.origin, 1));
    // The zero in w keeps the translation out. The result is deliberately not normalized again:
    // under a scale of 2 it has length 0.5, so `enter` and `leave` still count world units along
    // the ray.
    const Vec3 direction(toLocal * Vec4(Normalized(ray.direction), 0));
    const Vec3 low = Center - Size / 2.0f;
    const Vec3 high = Center + Size / 2.0f;
    // Starting at 0 makes a ray that begins inside the box hit at its own origin, and drops a box
    // behind it, whose `leave` is negative.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by zero, so it either runs between
        // them or misses.
        if (direction[axis] == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        float near = (low[axis] - origin[axis]) / direction[axis];
        float far = (high[axis] - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        // The ray is inside the box while it is between all three pairs of faces. From x = -5
        // heading along +x, a unit box at the origin gives 4.5 to 5.5 on that axis.
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    const Vec3 point = Owner().TransformPoint(origin + direction * enter);
    const float along = glm::distance(ray.origin, point);
    if (along > distance) return std::nullopt;
    return RayHit3D{this, point, along};
}

namespace Physics3D {

std::optional<RayHit3D> Raycast(const Ray& ray, float distance) {
    std::optional<RayHit3D> nearest;
    for (const Ref<Collider3D>& collider : FindComponents<Collider3D>()) {
        if (!collider->IsEnabled()) continue;
        const std::optional<RayHit3D> hit = collider->Raycast(ray, distance);
        // The strict comparison keeps the earlier collider when two are equally far.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

} // namespace Physics3D
} // namespace Engine
