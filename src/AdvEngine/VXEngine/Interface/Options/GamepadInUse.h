#pragma once

namespace VX {

/// Whether the game allows the gamepad and it is the input in use; options then leave stepped values as they are.
bool IsGamepadInUse();

} // namespace VX
