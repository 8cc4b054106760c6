#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Physics/ForceMode.h"
#include "Engine/Scenes/Component.h"

namespace Engine {

/// A body in space that flies at its velocity, under the 2D world's gravity, on each fixed step. It meets nothing:
/// play is 2D, and this serves the few objects that are thrown in 3D.
class Rigidbody : public Component {
public:
    /// World units per second.
    Vec3 Velocity;
    float Mass = 1;
    bool UseGravity = true;
    /// Moved only by code.
    bool IsKinematic = false;

    /// A force acts over the next fixed step; an impulse and a velocity change at once.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// Moves every enabled body over one fixed step.
    static void StepAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds);

    /// Forces waiting for the next step.
    Vec3 force_;
};

} // namespace Engine
