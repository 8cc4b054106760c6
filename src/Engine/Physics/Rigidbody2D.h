#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Physics/ForceMode.h"
#include "Engine/Scenes/Component.h"

namespace Engine {

/// A body of the 2D simulation, moved by it after each fixed step; the colliders on its object are its shape.
/// Contacts are raised on the colliders after the step.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    /// Moved only by code, and pushes dynamic bodies.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float LinearDrag = 0;
    float AngularDrag = 0.05f;
    bool FreezeRotation = false;

    /// World units per second; exactly zero once the body is at rest.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degrees);
    bool IsSleeping() const;

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    /// Along the body's own axes.
    void AddRelativeForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

private:
    friend struct PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnLoaded() override;

    bool kinematic_ = false;
    float mass_ = 1;
    float gravityScale_ = 1;
    /// The body in the simulation while enabled.
    void* body_ = nullptr;
    uint32_t pose_ = 0;
};

} // namespace Engine
