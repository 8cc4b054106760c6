#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scenes/Component.h"

namespace Engine {

/// Moves its object by code, a step at a time. Nothing stands in its way: play is 2D and there are no 3D solids to
/// meet.
class CharacterController : public Component {
public:
    /// Moves the object by `motion` in world units.
    void Move(Vec3 motion);
};

} // namespace Engine
