#pragma once

#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Touches.h"

#include <cstdint>
#include <optional>
#include <string>

/// How the event pump hands what it read to the module's parts. Within the input module only.
namespace Engine::InputFeed {

/// The system's key codes; a key for either side is the left one.
std::optional<Key> KeyOfCode(int32_t code);
int32_t CodeOfKey(Key key);

void BeginKeyboardFrame();
void KeyChanged(Key key, bool down);
/// Focus went elsewhere: keys held now will not be seen to go up.
void ReleaseKeys();
void TextTyped(std::string text);
void RaiseText();

void BeginMouseFrame();
void MouseMoved(Vec2 position);
void MouseButtonChanged(int button, bool down);
void WheelTurned(Vec2 turns);
/// The left button as a finger, while it is held and in the frame it is let go.
std::optional<Touch> MouseFinger();
void CancelMouseFinger();
/// Back to the system's arrow, before the system goes.
void ResetCursor();

void BeginTouchFrame();
void FingerDown(int64_t id, Vec2 position);
void FingerMoved(int64_t id, Vec2 position);
void FingerUp(int64_t id, Vec2 position);
/// The system took the fingers away.
void CancelFingers();

/// After every event of the frame has been read.
void RecogniseGestures();

} // namespace Engine::InputFeed
