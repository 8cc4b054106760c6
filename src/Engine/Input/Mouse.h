#pragma once

#include "Engine/Core/Geometry.h"

#include <cstdint>
#include <span>

namespace Engine {

/// The shapes the system draws for its own pointer.
enum class SystemCursor { Arrow, Hand, TextBeam, Wait, Crosshair, Move, Forbidden };

/// The system pointer. Positions are in screen pixels, origin bottom left, as the picture is drawn.
namespace Mouse {

Vec2 Position();
/// Buttons 0 (left), 1 (right) and 2 (middle).
bool IsHeld(int button);
/// Pressed or released in this frame.
bool WentDown(int button);
bool WentUp(int button);
/// Moved by the player in this frame; a warp does not count.
Vec2 Delta();
/// The left button, or any finger: what a press on the screen is, whatever the device.
bool IsPrimaryHeld();
/// Turns of the wheel in this frame: y up is away from the player, x right.
Vec2 Wheel();

/// Moves the system pointer there, as if the player had moved it.
void Warp(Vec2 position);

void SetCursor(SystemCursor cursor);
/// A picture of rows from the top, RGBA with 8 bits each, with the point that is the pointer's position. An empty
/// picture goes back to the system's arrow.
void SetCursorImage(Vec2i size, std::span<const uint32_t> pixels, Vec2i hotspot);
void SetCursorVisible(bool visible);
bool IsCursorVisible();

} // namespace Mouse
} // namespace Engine
