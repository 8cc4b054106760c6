#pragma once

namespace Engine {

/// How a rigid body takes a push: a force over the next step, an impulse now, or a change of velocity now whatever
/// its mass.
enum class ForceMode { Force, Impulse, VelocityChange };

} // namespace Engine
