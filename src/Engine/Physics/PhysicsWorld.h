#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

class b2Body;

namespace Engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

/// Every 2D collider made in this run, in the order they were made; dead ones are dropped as the list is read.
namespace Colliders2D {
void Register(Collider2D& collider);
const std::vector<Ref<Collider2D>>& All();
} // namespace Colliders2D

/// The simulation behind rigid bodies. It exists only once a body has been enabled in the run; until then these
/// calls do nothing.
struct PhysicsWorld {
    /// Gives the collider its fixture anew, on its object's body or on a static body of its own.
    static void Refit(Collider2D& collider);
    static void Remove(Collider2D& collider);
    static void AddBody(Rigidbody2D& body);
    static void RemoveBody(Rigidbody2D& body);
    /// After each fixed step.
    static void Step();
    /// Gives the body the authored mass, whatever the sizes of its shapes.
    static void ApplyMass(Rigidbody2D& rigidbody, b2Body& body);

private:
    /// With the body's frame at the pose of `frame`.
    static void AttachFixture(Collider2D& collider, b2Body& body, const SceneObject& frame, float density);
    static void DetachFixture(Collider2D& collider);
    static b2Body* BodyOf(const Rigidbody2D& body);
    /// Bodies and static shapes follow what code did to their transforms since the last step.
    static void FollowTransforms();
    static void WriteBack();
};

} // namespace Engine
