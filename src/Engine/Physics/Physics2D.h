#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scenes/ComponentSearch.h"

#include <vector>

namespace Engine {

class Collider2D;
class SceneObject;

struct RayHit2D {
    Ref<Collider2D> collider;
    Vec3 point;
    float distance = 0;
};

/// Queries over the 2D colliders of the loaded scenes, right at once after any move. Only enabled colliders of
/// active objects count, unless `inactive` says otherwise; results come in the order the colliders were made.
namespace Physics2D {

inline constexpr int kMostOverlaps = 100;

Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All(), Inactive inactive = Inactive::Skip);
std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, LayerMask layers = LayerMask::All(),
                                             Inactive inactive = Inactive::Skip);
/// At most kMostOverlaps.
std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 center, float radius, LayerMask layers = LayerMask::All(),
                                              Inactive inactive = Inactive::Skip);
/// The same into `found`, keeping its capacity, for the hit tests made every frame.
void OverlapCircleAll(Vec2 center, float radius, std::vector<Ref<Collider2D>>& found,
                      LayerMask layers = LayerMask::All(), Inactive inactive = Inactive::Skip);
/// Colliders whose bounds meet the box, faces included.
std::vector<Ref<Collider2D>> OverlapBounds(const Bounds& box, LayerMask layers = LayerMask::All(),
                                           Inactive inactive = Inactive::Skip);
/// Every collider along a world ray, such as one from a camera, nearest first.
std::vector<RayHit2D> RaycastAll(const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
                                 LayerMask layers = LayerMask::All());
/// Whether the ray meets one of the object's own colliders that count: RaycastAll narrowed to one object, at no cost
/// in memory, for the checks that run every frame.
bool RayMeets(const Ray& ray, const SceneObject& object);

/// World units per second squared, for rigid bodies.
Vec2 Gravity();
void SetGravity(Vec2 gravity);

} // namespace Physics2D
} // namespace Engine
