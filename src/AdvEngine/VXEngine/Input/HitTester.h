#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class Camera;
class Collider2D;
class Collider3D;
} // namespace Engine

namespace VX {

class GestureObjectBase;

/// The collider test of one gesture object: whether a screen point, widened by a touch radius, or another object lies
/// on it. Tests the 2D colliders of the object, or its 3D ones when it has no 2D collider.
class HitTester {
public:
    /// A missing camera means the one that draws `object`, searched again whenever it is gone.
    HitTester(Ref<SceneObject> object, Ref<GestureObjectBase> owner, Ref<Camera> camera);

    /// While one lives, the circle query round a touch is asked once for every tester, not once each: for a
    /// selection, during which nothing moves.
    class QueryScope {
    public:
        QueryScope();
        ~QueryScope();
        QueryScope(const QueryScope&) = delete;
        QueryScope& operator=(const QueryScope&) = delete;
    };

    std::vector<Ref<Collider3D>> MyColliders3D;
    std::vector<Ref<Collider2D>> MyColliders2D;
    Ref<Camera> MyCamera;
    Ref<SceneObject> MyGameObject;
    Ref<GestureObjectBase> MyGestureObject;

    Ref<Collider3D> MyCollider3D() const { return MyColliders3D.empty() ? nullptr : MyColliders3D.front(); }
    Ref<Collider2D> MyCollider2D() const { return MyColliders2D.empty() ? nullptr : MyColliders2D.front(); }
    Ref<Camera> camera() const { return MyCamera; }

    bool HitTest(Vec2 position, float radius);
    bool HitTest(Vec2 position, float radius, float& distance, bool& inside);
    bool HitTest(Ref<SceneObject> other);

    bool HitTest2D(Vec2 position, float radius, float& distance, bool& inside);
    bool HitTest2D(Ref<Collider2D> collider, Vec2 position, float radius, float& distance, bool& inside);
    bool HitTest2D(Ref<SceneObject> other);
    /// The radius plays no part: a ray either meets the collider or not.
    bool HitTest3D(Vec2 position, float& distance, bool& inside);
    bool HitTest3D(Ref<Collider3D> collider, Vec2 position);
    bool HitTest3D(Ref<SceneObject> other);

private:
    /// The stored camera, or the one that draws the object if it has gone; none logs `missing` when it is not empty.
    Ref<Camera> FindCamera(std::string_view missing);
};

} // namespace VX
