/*
 * Moves the simple 3D bodies by their velocity on each fixed step, without the solver. Enabling
 * and disabling keep a shared list of bodies, which StepAll walks; forces gather in between and
 * are spent by the next Step.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/Lists.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_TYPE(Engine::Rigidbody, Engine::Component, Velocity, Mass, UseGravity, IsKinematic);

namespace Engine {
namespace {

/// Enabled bodies of active objects.
RunStatic<std::vector<Ref<Rigidbody>>> bodies;

} // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // A mass of zero or less counts as 1, here and in Step, which avoids dividing by zero.
    const float mass = Mass > 0 ? Mass : 1;
    switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Impulse: Velocity += force / mass; break;
    case ForceMode::VelocityChange: Velocity += force; break;
    }
}

void Rigidbody::StepAll() {
    std::vector<Ref<Rigidbody>>* all = bodies.IfCreated();
    if (!all) return;
    Lists::RemoveMissing(*all);
    // Walks a copy, so a body enabled or disabled meanwhile cannot upset the loop.
    for (const Ref<Rigidbody>& body : std::vector(*all)) {
        if (body) body->Step(Time::kFixedStep);
    }
}

void Rigidbody::Step(float seconds) {
    // Taken and cleared even for a kinematic body, so forces do not pile up and burst out when it
    // is released.
    const Vec3 push = std::exchange(force_, Vec3());
    if (IsKinematic) return;
    Velocity += push / (Mass > 0 ? Mass : 1) * seconds;
    if (UseGravity) Velocity += Vec3(Physics2D::Gravity(), 0) * seconds;
    // Uses the velocity just updated: from rest, under -981 for 0.02 seconds, it becomes -19.62
    // and the body drops 0.3924 units.
    Owner().SetPosition(Owner().Position() + Velocity * seconds);
}

void Rigidbody::OnEnable() { Lists::AddOnce(*bodies, Ref<Rigidbody>(this)); }

void Rigidbody::OnDisable() {
    Lists::RemoveFirst(*bodies, Ref<Rigidbody>(this));
    force_ = {};
}

} // namespace Engine

ENGINE_SYSTEM(Engine::SystemStep::Physics, 510, &Engine::Rigidbody::StepAll);
