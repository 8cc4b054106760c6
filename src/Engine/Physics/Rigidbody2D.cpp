/*
 * Passes the settings, velocities and forces of a 2D rigid body to its solver body, converting
 * world units and degrees to metres and radians. The solver body exists between OnEnable and
 * OnDisable, when PhysicsWorld makes and destroys it. Without one, settings are kept for the next
 * enabling, while velocities and forces are ignored.
 */
#include "Engine/Physics/Rigidbody2D.h"

#include "Engine/Core/Declare.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scenes/SceneObject.h"

#include <box2d/box2d.h>

#include <numbers>

ENGINE_TYPE(Engine::Rigidbody2D, Engine::Component, kinematic_, mass_, gravityScale_, LinearDrag, AngularDrag,
            FreezeRotation);

namespace Engine {
namespace {

// Must equal the constant of the same name in PhysicsWorld.cpp, or speeds and positions would be
// scaled differently.
constexpr float kUnitsPerMetre = 100;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

b2Vec2 ToSolver(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }

b2Body* Body(void* body) { return static_cast<b2Body*>(body); }

} // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

// Loaded data bypasses SetMass, so the same lower limit is applied here to keep the mass above
// zero.
void Rigidbody2D::OnLoaded() { mass_ = std::max(mass_, 1e-4f); }
void Rigidbody2D::OnEnable() { PhysicsWorld::AddBody(*this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::RemoveBody(*this); }

void Rigidbody2D::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (b2Body* body = Body(body_)) body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    // Has to follow the change of type, which makes the solver compute the mass from the shapes
    // again.
    if (body_) PhysicsWorld::ApplyMass(*this, *Body(body_));
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = std::max(mass, 1e-4f);
    if (body_) PhysicsWorld::ApplyMass(*this, *Body(body_));
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* body = Body(body_)) body->SetGravityScale(scale);
}

Vec2 Rigidbody2D::Velocity() const {
    const b2Body* body = Body(body_);
    // A body that is absent or asleep reads as standing still.
    if (!body || !body->IsAwake()) return {};
    const b2Vec2 velocity = body->GetLinearVelocity();
    return Vec2(velocity.x, velocity.y) * kUnitsPerMetre;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (b2Body* body = Body(body_)) body->SetLinearVelocity(ToSolver(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    const b2Body* body = Body(body_);
    return body && body->IsAwake() ? body->GetAngularVelocity() * kDegreesPerRadian : 0;
}

void Rigidbody2D::SetAngularVelocity(float degrees) {
    if (b2Body* body = Body(body_)) body->SetAngularVelocity(degrees / kDegreesPerRadian);
}

bool Rigidbody2D::IsSleeping() const { return !body_ || !Body(body_)->IsAwake(); }

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    b2Body* body = Body(body_);
    if (!body) return;
    // Forces are in mass times world units: the solver's metres need the same scaling as positions.
    if (mode == ForceMode::VelocityChange) {
        // An impulse is mass times change of velocity, so the mass cancels out: a change of 300
        // units with mass 2 is an impulse of 6, and gives 3 metres per second. The final argument
        // wakes the body.
        body->ApplyLinearImpulseToCenter(body->GetMass() * ToSolver(force), true);
    } else if (mode == ForceMode::Impulse) {
        body->ApplyLinearImpulseToCenter(ToSolver(force), true);
    } else {
        // The solver gathers forces and applies them over its next step, whereas the impulses
        // above change the velocity at once.
        body->ApplyForceToCenter(ToSolver(force), true);
    }
}

void Rigidbody2D::AddRelativeForce(Vec2 force, ForceMode mode) {
    const b2Body* body = Body(body_);
    if (!body) return;
    // Only turns the vector, so it can stay in world units; AddForce does the scaling.
    const b2Vec2 world = body->GetWorldVector(b2Vec2(force.x, force.y));
    AddForce({world.x, world.y}, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    b2Body* body = Body(body_);
    if (!body) return;
    // Torque is force times distance, both in world units.
    const float solverTorque = torque / (kUnitsPerMetre * kUnitsPerMetre);
    // Both factors of the distance scale apply to a torque: 20000 in world units is 2 for the
    // solver.
    if (mode == ForceMode::VelocityChange) {
        // Here `torque` is a change of spin in degrees per second, so it is turned into radians
        // and not scaled by length.
        body->ApplyAngularImpulse(body->GetInertia() * torque / kDegreesPerRadian, true);
    } else if (mode == ForceMode::Impulse) {
        body->ApplyAngularImpulse(solverTorque, true);
    } else {
        body->ApplyTorque(solverTorque, true);
    }
}

} // namespace Engine
