#pragma once

/// The input map's part of the input step. Within the input module only.
namespace Engine::InputMapFrame {

/// A gamepad came or went: players and listeners learn of it.
void Connected(int joystick);
void Disconnected(int joystick);
/// After the gamepads have been read: actions change and their events are raised.
void Update();

} // namespace Engine::InputMapFrame
