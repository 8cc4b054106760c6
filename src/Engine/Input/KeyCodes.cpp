/*
 * Translates between SDL key codes and the engine's keys in both directions. Letters and digits
 * are worked out by offset, since both sides number them in unbroken runs; the rest are looked up
 * in one shared table.
 */
#include "Engine/Input/InputFeed.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace Engine::InputFeed {
namespace {

struct KeyCode {
    SDL_Keycode code;
    Key key;
};

// Order matters where a key has two codes: CodeOfKey takes the first, so Key::Return gives
// SDLK_RETURN and not the keypad's Enter.
constexpr std::array kKeyCodes = {
    KeyCode{SDLK_LEFT, Key::Left},
    KeyCode{SDLK_RIGHT, Key::Right},
    KeyCode{SDLK_UP, Key::Up},
    KeyCode{SDLK_DOWN, Key::Down},
    KeyCode{SDLK_RETURN, Key::Return},
    KeyCode{SDLK_KP_ENTER, Key::Return},
    KeyCode{SDLK_ESCAPE, Key::Escape},
    KeyCode{SDLK_TAB, Key::Tab},
    KeyCode{SDLK_SPACE, Key::Space},
    KeyCode{SDLK_BACKSPACE, Key::Backspace},
    KeyCode{SDLK_DELETE, Key::Delete},
    KeyCode{SDLK_INSERT, Key::Insert},
    KeyCode{SDLK_HOME, Key::Home},
    KeyCode{SDLK_END, Key::End},
    KeyCode{SDLK_PAGEUP, Key::PageUp},
    KeyCode{SDLK_PAGEDOWN, Key::PageDown},
    KeyCode{SDLK_LCTRL, Key::LeftCtrl},
    KeyCode{SDLK_RCTRL, Key::RightCtrl},
    KeyCode{SDLK_LALT, Key::LeftAlt},
    KeyCode{SDLK_RALT, Key::RightAlt},
    KeyCode{SDLK_LSHIFT, Key::LeftShift},
    KeyCode{SDLK_RSHIFT, Key::RightShift},
    KeyCode{SDLK_F1, Key::F1},
    KeyCode{SDLK_F2, Key::F2},
    KeyCode{SDLK_F3, Key::F3},
    KeyCode{SDLK_F4, Key::F4},
    KeyCode{SDLK_F5, Key::F5},
    KeyCode{SDLK_F6, Key::F6},
    KeyCode{SDLK_F7, Key::F7},
    KeyCode{SDLK_F8, Key::F8},
    KeyCode{SDLK_F9, Key::F9},
    KeyCode{SDLK_F10, Key::F10},
    KeyCode{SDLK_F11, Key::F11},
    KeyCode{SDLK_F12, Key::F12},
};

} // namespace

std::optional<Key> KeyOfCode(int32_t code) {
    // SDLK_c lies 2 after SDLK_a, so it gives Key::A + 2, which is Key::C.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    const auto found = std::ranges::find(kKeyCodes, code, &KeyCode::code);
    if (found == kKeyCodes.end()) return std::nullopt;
    return found->key;
}

int32_t CodeOfKey(Key key) {
    if (key >= Key::A && key <= Key::Z) return SDLK_a + (static_cast<int>(key) - static_cast<int>(Key::A));
    // No upper check is needed because the digits close the Key enum.
    if (key >= Key::Digit0) return SDLK_0 + (static_cast<int>(key) - static_cast<int>(Key::Digit0));
    // The either-side keys have no code of their own, so the left key's code stands for them.
    if (key == Key::Ctrl) return SDLK_LCTRL;
    if (key == Key::Alt) return SDLK_LALT;
    if (key == Key::Shift) return SDLK_LSHIFT;
    // The result is used unchecked, so every key that gets this far must have an entry in
    // kKeyCodes.
    return std::ranges::find(kKeyCodes, key, &KeyCode::key)->code;
}

} // namespace Engine::InputFeed
