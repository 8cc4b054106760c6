#pragma once

#include "Engine/Core/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A key by what it means, whatever the keyboard's layout. Ctrl, Alt and Shift stand for either side's key.
enum class Key {
    Left,
    Right,
    Up,
    Down,
    Return,
    Escape,
    Tab,
    Space,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    LeftCtrl,
    RightCtrl,
    Ctrl,
    LeftAlt,
    RightAlt,
    Alt,
    LeftShift,
    RightShift,
    Shift,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

/// The keys and text entry of this frame. Keys change only at the start of a frame.
namespace Keyboard {

bool IsHeld(Key key);
/// Pressed or released in this frame.
bool WentDown(Key key);
bool WentUp(Key key);

/// By the name the key bears: "Return", "Escape", "F5", "Ctrl", "A", "0"; case does not matter. An unknown name is
/// never held.
std::optional<Key> KeyNamed(std::string_view name);
bool IsHeld(std::string_view name);
bool WentDown(std::string_view name);
bool WentUp(std::string_view name);
std::string_view NameOf(Key key);

/// Text typed while entry is on, in UTF-8, as the system composes it.
void StartTextEntry();
void StopTextEntry();
bool IsTextEntryActive();
/// The system's keyboard on the screen, where there is one.
bool IsScreenKeyboardShown();
/// Raised at the start of a frame for each piece of text typed since the last one.
inline StaticEvent<const std::string&> OnText;

} // namespace Keyboard
} // namespace Engine
