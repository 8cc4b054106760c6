/*
 * Keeps the list of 2D colliders made in the run and answers point, circle, box and ray queries by
 * walking it. Queries go through Gather, which applies the layer and activity filter before the
 * shape test, while RayMeets applies the same filter itself to save the allocation. The shape
 * tests belong to the colliders, so no solver is needed. The gravity stored here is read by the
 * physics steps.
 */
#include "Engine/Physics/Physics2D.h"

#include "Engine/Core/RunStatic.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

struct Registry {
    std::vector<Ref<Collider2D>> colliders;
    Vec2 gravity{0, -981};
};

RunStatic<Registry> registry;

// Templates are turned away even with Inactive::Include, which lifts just the check for active and
// enabled.
bool Counts(const Collider2D& collider, LayerMask layers, Inactive inactive) {
    const SceneObject& owner = collider.Owner();
    if (!layers.Contains(owner.Layer()) || owner.IsTemplate()) return false;
    return inactive == Inactive::Include || collider.IsActiveAndEnabled();
}

// Fills `found` in creation order and stops once it holds `most`. The test runs after the cheaper
// filter. It must not register colliders, since the loop walks the live list and growth could move
// it.
template <class Test>
void Gather(LayerMask layers, Inactive inactive, size_t most, Test test, std::vector<Ref<Collider2D>>& found) {
    // Clearing drops the old results but keeps the storage, so a caller that reuses its vector
    // seldom allocates.
    found.clear();
    for (const Ref<Collider2D>& ref : Colliders2D::All()) {
        const Collider2D* collider = ref.Get();
        if (!collider || !Counts(*collider, layers, inactive) || !test(*collider)) continue;
        found.push_back(ref);
        if (found.size() == most) break;
    }
}

template <class Test> std::vector<Ref<Collider2D>> Gather(LayerMask layers, Inactive inactive, size_t most, Test test) {
    std::vector<Ref<Collider2D>> found;
    Gather(layers, inactive, most, test, found);
    return found;
}

} // namespace

namespace Colliders2D {

void Register(Collider2D& collider) { registry->colliders.emplace_back(&collider); }

// Dead references are dropped on each call, and the result is the live list rather than a copy. A
// caller must not hold an iterator into it across a Register or another call that may prune it.
const std::vector<Ref<Collider2D>>& All() {
    std::vector<Ref<Collider2D>>& colliders = registry->colliders;
    std::erase_if(colliders, [](const Ref<Collider2D>& collider) { return !collider; });
    return colliders;
}

} // namespace Colliders2D

namespace Physics2D {

Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers, Inactive inactive) {
    // A limit of 1 ends the walk at the first match, so overlapping colliders resolve to the one
    // made first.
    const auto found =
        Gather(layers, inactive, 1, [&](const Collider2D& collider) { return collider.OverlapPoint(point); });
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, LayerMask layers, Inactive inactive) {
    return Gather(layers, inactive, SIZE_MAX, [&](const Collider2D& collider) { return collider.OverlapPoint(point); });
}

std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 center, float radius, LayerMask layers, Inactive inactive) {
    std::vector<Ref<Collider2D>> found;
    OverlapCircleAll(center, radius, found, layers, inactive);
    return found;
}

void OverlapCircleAll(Vec2 center, float radius, std::vector<Ref<Collider2D>>& found, LayerMask layers,
                      Inactive inactive) {
    // A negative radius counts as zero. Past the limit, the colliders made last are the ones left
    // out.
    Gather(
        layers, inactive, kMostOverlaps,
        [&](const Collider2D& collider) { return collider.OverlapCircle(center, std::max(0.0f, radius)); }, found);
}

std::vector<Ref<Collider2D>> OverlapBounds(const Bounds& box, LayerMask layers, Inactive inactive) {
    return Gather(layers, inactive, SIZE_MAX,
                  [&](const Collider2D& collider) { return collider.WorldBounds().Intersects(box); });
}

std::vector<RayHit2D> RaycastAll(const Ray& ray, float distance, LayerMask layers) {
    std::vector<RayHit2D> hits;
    const Vec3 direction = Normalized(ray.direction);
    // The test returns false on purpose: Gather serves just as the filtered walk, and the hits are
    // collected on the side with their distances. The direction is normalized above so that
    // `along` steps in world units.
    Gather(layers, Inactive::Skip, SIZE_MAX, [&](const Collider2D& collider) {
        const std::optional<float> along = collider.Raycast(ray);
        if (along && *along <= distance) hits.push_back({&collider, ray.origin + direction * *along, *along});
        return false;
    });
    // A stable sort leaves colliders at equal distance in creation order, so the result does not
    // vary between calls.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit2D& a, const RayHit2D& b) { return a.distance < b.distance; });
    return hits;
}

bool RayMeets(const Ray& ray, const SceneObject& object) {
    // Stops at the first collider that is met. The owner is compared by address, so colliders on
    // child objects do not count.
    return std::ranges::any_of(Colliders2D::All(), [&](const Ref<Collider2D>& ref) {
        const Collider2D* collider = ref.Get();
        return collider && &collider->Owner() == &object && Counts(*collider, LayerMask::All(), Inactive::Skip) &&
               collider->Raycast(ray);
    });
}

Vec2 Gravity() { return registry->gravity; }
void SetGravity(Vec2 gravity) { registry->gravity = gravity; }

} // namespace Physics2D
} // namespace Engine
