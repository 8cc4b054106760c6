/*
 * Keeps which keys are held, which changed in this frame, and the text typed. The pump drives it
 * through InputFeed: BeginKeyboardFrame clears the changes, KeyChanged and TextTyped record new
 * ones, and RaiseText hands the text to listeners. The Keyboard functions read that state, by key
 * or by name.
 */
#include "Engine/Input/Keyboard.h"

#include "Engine/Input/InputFeed.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>

namespace Engine {
namespace {

// One bit for each key; this holds only while Digit9 is the last in the enum.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Digit9) + 1;

struct KeyboardState {
    std::bitset<kKeyCount> held;
    // The change bits are kept apart from held, so a key pressed and released between two frames
    // still shows as both down and up, though it is no longer held.
    std::bitset<kKeyCount> wentDown;
    std::bitset<kKeyCount> wentUp;
    bool textEntry = false;
    std::vector<std::string> typed;
};

RunStatic<KeyboardState> keyboard;

struct KeyName {
    Key key;
    std::string_view name;
};

/// The first name of a key is the one it is shown by; the rest are other names people use for it.
constexpr std::array kNames = {
    KeyName{Key::Left, "Left"},
    KeyName{Key::Left, "LeftArrow"},
    KeyName{Key::Right, "Right"},
    KeyName{Key::Right, "RightArrow"},
    KeyName{Key::Up, "Up"},
    KeyName{Key::Up, "UpArrow"},
    KeyName{Key::Down, "Down"},
    KeyName{Key::Down, "DownArrow"},
    KeyName{Key::Return, "Return"},
    KeyName{Key::Return, "Enter"},
    KeyName{Key::Escape, "Escape"},
    KeyName{Key::Escape, "Esc"},
    KeyName{Key::Tab, "Tab"},
    KeyName{Key::Space, "Space"},
    KeyName{Key::Backspace, "Backspace"},
    KeyName{Key::Delete, "Delete"},
    KeyName{Key::Insert, "Insert"},
    KeyName{Key::Home, "Home"},
    KeyName{Key::End, "End"},
    KeyName{Key::PageUp, "PageUp"},
    KeyName{Key::PageDown, "PageDown"},
    KeyName{Key::LeftCtrl, "LeftCtrl"},
    KeyName{Key::LeftCtrl, "LeftControl"},
    KeyName{Key::RightCtrl, "RightCtrl"},
    KeyName{Key::RightCtrl, "RightControl"},
    KeyName{Key::Ctrl, "Ctrl"},
    KeyName{Key::Ctrl, "Control"},
    KeyName{Key::LeftAlt, "LeftAlt"},
    KeyName{Key::RightAlt, "RightAlt"},
    KeyName{Key::Alt, "Alt"},
    KeyName{Key::LeftShift, "LeftShift"},
    KeyName{Key::RightShift, "RightShift"},
    KeyName{Key::Shift, "Shift"},
    KeyName{Key::F1, "F1"},
    KeyName{Key::F2, "F2"},
    KeyName{Key::F3, "F3"},
    KeyName{Key::F4, "F4"},
    KeyName{Key::F5, "F5"},
    KeyName{Key::F6, "F6"},
    KeyName{Key::F7, "F7"},
    KeyName{Key::F8, "F8"},
    KeyName{Key::F9, "F9"},
    KeyName{Key::F10, "F10"},
    KeyName{Key::F11, "F11"},
    KeyName{Key::F12, "F12"},
};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";

size_t IndexOf(Key key) { return static_cast<size_t>(key); }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

/// The key that stands for either side follows the two.
void UpdateEitherSide(KeyboardState& state, Key left, Key right, Key either) {
    const bool held = state.held[IndexOf(left)] || state.held[IndexOf(right)];
    // Only a change of the pair counts. With LeftCtrl held, pressing RightCtrl gives no second
    // press of Ctrl, and Ctrl goes up only when both are released.
    if (held == state.held[IndexOf(either)]) return;
    state.held[IndexOf(either)] = held;
    (held ? state.wentDown : state.wentUp)[IndexOf(either)] = true;
}

// An unknown name answers false without running the test.
template <class Test> bool ByName(std::string_view name, Test test) {
    const std::optional<Key> key = Keyboard::KeyNamed(name);
    return key && test(*key);
}

} // namespace

namespace Keyboard {

bool IsHeld(Key key) { return keyboard->held[IndexOf(key)]; }
bool WentDown(Key key) { return keyboard->wentDown[IndexOf(key)]; }
bool WentUp(Key key) { return keyboard->wentUp[IndexOf(key)]; }

std::optional<Key> KeyNamed(std::string_view name) {
    const auto named =
        std::ranges::find_if(kNames, [name](const KeyName& entry) { return SameName(entry.name, name); });
    if (named != kNames.end()) return named->key;
    // "Alpha5" is a digit key too.
    if (name.size() == 6 && SameName(name.substr(0, 5), "Alpha")) name.remove_prefix(5);
    if (name.size() != 1) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(name[0]));
    if (const size_t at = kLetters.find(letter); at != std::string_view::npos)
        return static_cast<Key>(IndexOf(Key::A) + at);
    if (const size_t at = kDigits.find(letter); at != std::string_view::npos)
        return static_cast<Key>(IndexOf(Key::Digit0) + at);
    return std::nullopt;
}

bool IsHeld(std::string_view name) {
    return ByName(name, [](Key key) { return IsHeld(key); });
}
bool WentDown(std::string_view name) {
    return ByName(name, [](Key key) { return WentDown(key); });
}
bool WentUp(std::string_view name) {
    return ByName(name, [](Key key) { return WentUp(key); });
}

std::string_view NameOf(Key key) {
    if (key >= Key::A && key <= Key::Z) return kLetters.substr(IndexOf(key) - IndexOf(Key::A), 1);
    // The letters and digits are missing from kNames, so they must be answered before the search
    // below, whose result is used unchecked. Any other key needs at least one entry there.
    if (key >= Key::Digit0) return kDigits.substr(IndexOf(key) - IndexOf(Key::Digit0), 1);
    return std::ranges::find(kNames, key, &KeyName::key)->name;
}

void StartTextEntry() {
    // The flag is kept besides SDL's own state because the pump consults it before it accepts
    // typed text.
    keyboard->textEntry = true;
    SDL_StartTextInput();
}

void StopTextEntry() {
    keyboard->textEntry = false;
    SDL_StopTextInput();
}

bool IsTextEntryActive() { return keyboard->textEntry; }

bool IsScreenKeyboardShown() {
    // Keyboard focus belongs to SDL's video part, which may not be running.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_Window* window = SDL_GetKeyboardFocus();
    return window && SDL_IsScreenKeyboardShown(window);
}

} // namespace Keyboard

namespace InputFeed {

void BeginKeyboardFrame() {
    // If nothing has used the keyboard yet, there is nothing to clear and no state is created.
    KeyboardState* state = keyboard.IfCreated();
    if (!state) return;
    state->wentDown.reset();
    state->wentUp.reset();
}

void KeyChanged(Key key, bool down) {
    KeyboardState& state = *keyboard;
    // Also drops the late release of a key that ReleaseKeys has already let go.
    if (state.held[IndexOf(key)] == down) return; // Repeats of a held key.
    state.held[IndexOf(key)] = down;
    (down ? state.wentDown : state.wentUp)[IndexOf(key)] = true;
    // Runs after the key's own bit is set, since the pair is worked out from the held bits.
    UpdateEitherSide(state, Key::LeftCtrl, Key::RightCtrl, Key::Ctrl);
    UpdateEitherSide(state, Key::LeftAlt, Key::RightAlt, Key::Alt);
    UpdateEitherSide(state, Key::LeftShift, Key::RightShift, Key::Shift);
}

void ReleaseKeys() {
    KeyboardState* state = keyboard.IfCreated();
    if (!state) return;
    // Each held key is reported as released before the bits are cleared. Ctrl, Alt and Shift have
    // held bits of their own, so they are covered without UpdateEitherSide.
    state->wentUp |= state->held;
    state->held.reset();
}

void TextTyped(std::string text) { keyboard->typed.push_back(std::move(text)); }

void RaiseText() {
    KeyboardState* state = keyboard.IfCreated();
    if (!state || state->typed.empty()) return;
    // The list is taken out before the listeners run, so text added by a listener goes into a
    // fresh list and waits for the next call instead of disturbing this loop.
    for (const std::string& text : std::exchange(state->typed, {})) Keyboard::OnText.Raise(text);
}

} // namespace InputFeed
} // namespace Engine
