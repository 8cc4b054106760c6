#pragma once

#include "Engine/Input/InputMap.h"

#include <span>

/// The gamepads that are plugged in, read through the system. Within the input module only.
namespace Engine::GamepadDevices {

/// Element names in the order of their values.
std::span<const std::string_view> ElementNames();
std::optional<size_t> ElementIndex(std::string_view name);
/// Whether the element swings both ways; buttons and triggers do not.
bool IsStick(size_t element);

void Added(int deviceIndex);
void Removed(int joystick);
/// Reads every element of every gamepad, once a frame.
void Read();
void CloseAll();

std::vector<Joystick> Plugged();
/// Empty for an unknown joystick.
std::string_view NameOf(int joystick);
/// Values of this frame by element, -1 to 1; empty for an unknown joystick.
std::span<const float> Values(int joystick);
/// Whether an element of the joystick came off centre in this frame.
bool BecameActive(int joystick);

} // namespace Engine::GamepadDevices
