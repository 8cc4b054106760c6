/*
 * Answers whether a touch or another object lies on an object's colliders, by turning screen
 * points into the world of the camera that draws it. The constructor gathers the colliders and the
 * camera; the public tests then branch to a 3D ray or to a 2D point and circle test. Converted
 * touches and the last circle query sit in one cache shared by the testers, filled and read while
 * a QueryScope is open. Objects seen by different cameras are compared by way of the screen or by
 * carried bounds.
 */
#include "AdvEngine/VXEngine/Input/HitTester.h"

#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collider3D.h"
#include "Engine/Physics/Physics2D.h"

#include <algorithm>

namespace VX {

namespace {

std::string RootName(const SceneObject& object) { return object.Root() ? object.Root()->Name() : std::string(); }

/// A touch seen through one camera: its world point and its radius in world units.
struct TouchInWorld {
    Ref<Camera> camera;
    Vec2 screen{0, 0};
    float screenRadius = 0;
    Vec2 point{0, 0};
    float radius = 0;
};

/// What the open scope has worked out already: the touch in the world of each camera asked so far, and the last
/// circle query.
struct CircleQuery {
    // Open scopes, nested ones included. At 0 nothing may be cached, since cameras and colliders
    // can move between tests.
    int scopes = 0;
    std::vector<TouchInWorld> touches;
    bool valid = false;
    Vec2 center{0, 0};
    float radius = 0;
    std::vector<Ref<Collider2D>> found;
};

RunStatic<CircleQuery> circleQuery;

/// Turning a screen point into the world inverts the camera's matrices, the dearest step of a hit test.
TouchInWorld SeeTouch(const Ref<Camera>& camera, Vec2 screen, float screenRadius) {
    CircleQuery& query = *circleQuery;
    if (query.scopes > 0) {
        for (const TouchInWorld& seen : query.touches) {
            if (seen.camera == camera && seen.screen == screen && seen.screenRadius == screenRadius) return seen;
        }
    }
    TouchInWorld touch{camera, screen, screenRadius, Vec2(camera->ScreenToWorld(Vec3(screen, 0))), 0};
    if (screenRadius > 0) {
        // Measures a run of pixels along the screen's x axis in the world: where 1000 pixels show
        // 10 units, a radius of 50 becomes 0.5.
        touch.radius =
            glm::distance(camera->ScreenToWorld(Vec3(0, 0, 0)), camera->ScreenToWorld(Vec3(screenRadius, 0, 0)));
    }
    if (query.scopes > 0) query.touches.push_back(touch);
    return touch;
}

/// The colliders that the engine's query sees round the point: at most a hundred, so one beyond them is missed.
bool AmongOverlapping(const Ref<Collider2D>& collider, Vec2 center, float radius) {
    CircleQuery& query = *circleQuery;
    if (query.scopes == 0) {
        // Alone, the collider's own test answers first: most colliders lie nowhere near.
        if (!collider->OverlapCircle(center, radius)) return false;
        const std::vector<Ref<Collider2D>> found = Physics2D::OverlapCircleAll(center, radius);
        return std::ranges::find(found, collider) != found.end();
    }
    // One query is kept. Exact comparison is enough because SeeTouch hands testers with the same
    // camera the same stored numbers; a touch that another camera sees at other numbers replaces
    // it.
    if (!query.valid || query.center != center || query.radius != radius) {
        Physics2D::OverlapCircleAll(center, radius, query.found);
        query.center = center;
        query.radius = radius;
        query.valid = true;
    }
    return std::ranges::find(query.found, collider) != query.found.end();
}

} // namespace

// Colliders are gathered once, so one added to the object later is not tested. A null object
// leaves both lists empty, and HitTest then answers false.
HitTester::HitTester(Ref<SceneObject> object, Ref<GestureObjectBase> owner, Ref<Camera> camera)
    : MyCamera(camera), MyGameObject(object), MyGestureObject(owner) {
    if (!object) return;
    MyColliders2D = object->GetComponents<Collider2D>();
    if (MyColliders2D.empty()) MyColliders3D = object->GetComponents<Collider3D>();
    if (MyColliders2D.empty() && MyColliders3D.empty()) {
        Log::Error("HitTester: Collider not found, object = " + object->Name() + ", scene = " + RootName(*object),
                   object);
    }
    if (!MyCamera) MyCamera = CameraUtilities::FindObjectRenderCamera(object);
}

HitTester::QueryScope::QueryScope() { ++circleQuery->scopes; }

HitTester::QueryScope::~QueryScope() {
    // Scopes may nest: with two open, closing the inner one leaves a count of 1 and keeps the
    // cache, and the outer one empties it.
    if (--circleQuery->scopes > 0) return;
    circleQuery->valid = false;
    circleQuery->found.clear();
    circleQuery->touches.clear();
}

Ref<Camera> HitTester::FindCamera(std::string_view missing) {
    if (!MyCamera) MyCamera = CameraUtilities::FindObjectRenderCamera(MyGameObject);
    if (!MyCamera && !missing.empty()) Log::Error(missing);
    return MyCamera;
}

bool HitTester::HitTest(Vec2 position, float radius) {
    float distance = 0;
    bool inside = false;
    return HitTest(position, radius, distance, inside);
}

bool HitTester::HitTest(Vec2 position, float radius, float& distance, bool& inside) {
    distance = 0;
    inside = false;
    if (!MyColliders3D.empty()) return HitTest3D(position, distance, inside);
    if (!MyColliders2D.empty()) return HitTest2D(position, radius, distance, inside);
    return false;
}

bool HitTester::HitTest(Ref<SceneObject> other) {
    if (!MyColliders3D.empty()) return HitTest3D(other);
    if (!MyColliders2D.empty()) return HitTest2D(other);
    return false;
}

// The first collider hit in list order decides, so the distance is that collider's and not
// necessarily the nearest one's.
bool HitTester::HitTest2D(Vec2 position, float radius, float& distance, bool& inside) {
    for (const Ref<Collider2D>& collider : MyColliders2D) {
        if (HitTest2D(collider, position, radius, distance, inside)) return true;
    }
    return false;
}

bool HitTester::HitTest2D(Ref<Collider2D> collider, Vec2 position, float radius, float& distance, bool& inside) {
    distance = 0;
    inside = false;
    const Ref<Camera> camera = FindCamera({});
    if (!camera || !collider) return false;
    const TouchInWorld touch = SeeTouch(camera, position, radius);
    const Vec2 world = touch.point;
    // The exact point comes before the radius: inside tells a direct hit from a near one, and a
    // zero radius allows only the first.
    if (collider->OverlapPoint(world)) {
        inside = true;
    } else {
        if (radius <= 0) return false;
        const float worldRadius = touch.radius;
        if (!AmongOverlapping(collider, world, worldRadius)) return false;
    }
    // With the touch at (3, 4) and the bounds centred on (0, 0) this gives 5, even when the touch
    // is inside.
    distance = glm::distance(world, Vec2(collider->WorldBounds().Center()));
    return true;
}

// Distance and inside count only when the answer is true; a hit by ray is reported as direct, at
// distance 0.
bool HitTester::HitTest3D(Vec2 position, float& distance, bool& inside) {
    for (const Ref<Collider3D>& collider : MyColliders3D) {
        inside = true;
        distance = 0;
        if (HitTest3D(collider, position)) return true;
    }
    return false;
}

bool HitTester::HitTest3D(Ref<Collider3D> collider, Vec2 position) {
    const Ref<Camera> camera = FindCamera("HitTest: HitTest3D: _camera == null!");
    if (!camera || !collider) return false;
    const Ray ray = camera->ScreenPointToRay(position);
    if (MyGestureObject && MyGestureObject->IgnorePriority()) {
        // The nearest hit in the whole physics scene has to be this collider; the plain test below
        // ignores whatever stands in front of it.
        const std::optional<RayHit3D> first = Physics3D::Raycast(ray);
        return first && first->collider == collider;
    }
    return collider->Raycast(ray, std::numeric_limits<float>::infinity()).has_value();
}

bool HitTester::HitTest3D(Ref<SceneObject> other) {
    const Ref<Camera> otherCamera = CameraUtilities::FindObjectRenderCamera(other);
    if (!otherCamera) {
        Log::Error("HitTest: HitTest3D: goCamera == null!");
        return false;
    }
    float distance = 0;
    bool inside = false;
    // The screen is the common ground: the other object's position goes to pixels by its own
    // camera and back into a ray by this one.
    return HitTest3D(Vec2(otherCamera->WorldToScreen(other->Position())), distance, inside);
}

bool HitTester::HitTest2D(Ref<SceneObject> other) {
    const Ref<Camera> camera = FindCamera("HitTest: HitTest2D: _camera == null!");
    if (!camera) return false;
    const Ref<Camera> otherCamera = CameraUtilities::FindObjectRenderCamera(other);
    if (!otherCamera) {
        Log::Error("HitTest: HitTest2D: goCamera == null!");
        return false;
    }
    const Ref<Collider2D> otherCollider = other->GetComponent<Collider2D>();
    if (!otherCollider) {
        float distance = 0;
        bool inside = false;
        // Without a collider the other object counts as a single point, its position, hence radius
        // 0.
        return HitTest2D(Vec2(otherCamera->WorldToScreen(other->Position())), 0, distance, inside);
    }
    const Bounds otherBounds = otherCollider->WorldBounds();
    const Vec3 min = Camera::Carry(otherBounds.min, *otherCamera, *camera);
    const Vec3 max = Camera::Carry(otherBounds.max, *otherCamera, *camera);
    return std::ranges::any_of(MyColliders2D, [&](const Ref<Collider2D>& collider) {
        if (!collider) return false;
        // Compares boxes, not outlines, so the empty corner of a round collider's box counts. The
        // comparisons are strict: boxes that end and begin at x = 2 merely touch and do not
        // overlap.
        const Bounds bounds = collider->WorldBounds();
        return min.x < bounds.max.x && max.x > bounds.min.x && min.y < bounds.max.y && max.y > bounds.min.y;
    });
}

} // namespace VX
