/*
 * Builds SDL events by hand and pushes them on SDL's own queue, so the program reads them like
 * events from a device. Positions go through PointerSpace first: mouse events carry whole window
 * coordinates, finger events fractions. The virtual gamepad takes another way: it attaches a
 * virtual joystick to SDL and writes raw button and axis state to it, and pushes no events itself.
 * It works only while SDL's joystick subsystem is up, and does nothing once it is unplugged or if
 * it could not be made.
 */
#include "Engine/Input/InputInjection.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/GamepadDevices.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Input/PointerSpace.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

/// Made-up fingers come from a touch device of their own.
constexpr SDL_TouchID kInjectedTouchDevice = 0x1a7e;

// Comes to 15, as the right d-pad button is number 14. Set relies on the gamepad elements being
// numbered in this same order, the buttons first and the axes after them.
constexpr int kVirtualButtons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
constexpr int kVirtualAxes = SDL_CONTROLLER_AXIS_MAX;

// The window under the mouse comes first, then the one with the keyboard, then the window with id
// 1, so that input still finds a target when nothing has focus. Without video, or without such a
// window, the id is 0.
uint32_t WindowId() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return 0;
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    if (!window) window = SDL_GetWindowFromID(1);
    return window ? SDL_GetWindowID(window) : 0;
}

// Only a negative result is an error. SDL returns 0 for an event that an event filter dropped, and
// that passes without a log line.
void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&event) < 0) Log::Error(std::string("Made-up input was refused: ") + SDL_GetError());
}

// Rounded, because SDL's mouse events hold whole coordinates.
Vec2i WindowPoint(Vec2 position) {
    const Vec2 point = PointerSpace::OfWindow(WindowId()).ToWindow(position);
    return {RoundToInt(point.x), RoundToInt(point.y)};
}

// SDL gives finger positions as fractions rather than pixels. The same window id is used for the
// conversion and in the event, so that the two agree.
void PushFinger(uint32_t type, int finger, Vec2 position) {
    const uint32_t window = WindowId();
    const Vec2 fraction = PointerSpace::OfWindow(window).ScreenToFraction(position);
    SDL_Event event{};
    event.tfinger = {.type = type,
                     .touchId = kInjectedTouchDevice,
                     .fingerId = finger,
                     .x = fraction.x,
                     .y = fraction.y,
                     .pressure = type == SDL_FINGERUP ? 0.0f : 1.0f,
                     .windowID = window};
    Push(event);
}

/// Stays whole: a text event holds a few bytes, and a character must not be split between two.
size_t Piece(std::string_view text, size_t most) {
    if (text.size() <= most) return text.size();
    // Steps back over UTF-8 continuation bytes to the start of a character. With `most` at 31 and
    // a two-byte character in bytes 30 and 31, byte 31 is a continuation, so the piece ends at 30.
    // Text made only of continuation bytes gives 0.
    size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

} // namespace

namespace InputInjection {

// Only the position is filled in: the relative motion and the held buttons in the event stay zero.
void MouseMove(Vec2 position) {
    const Vec2i point = WindowPoint(position);
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .windowID = WindowId(), .x = point.x, .y = point.y};
    Push(event);
}

void MouseButton(Vec2 position, int button, bool down) {
    MouseMove(position);
    const Vec2i point = WindowPoint(position);
    // Turns button 0, 1 or 2 into left, right or middle. Numbers outside are clamped: -1 presses
    // the left button and 7 the middle one.
    static constexpr uint8_t kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    SDL_Event event{};
    event.button = {.type = static_cast<uint32_t>(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                    .windowID = WindowId(),
                    .button = kButtons[std::clamp(button, 0, 2)],
                    .state = static_cast<uint8_t>(down ? SDL_PRESSED : SDL_RELEASED),
                    .clicks = 1,
                    .x = point.x,
                    .y = point.y};
    Push(event);
}

void Wheel(Vec2 turns) {
    SDL_Event event{};
    // Both forms are filled in: a turn of 0.3 is 0 in the whole steps and 0.3 in the precise ones.
    event.wheel = {.type = SDL_MOUSEWHEEL,
                   .windowID = WindowId(),
                   .x = RoundToInt(turns.x),
                   .y = RoundToInt(turns.y),
                   .direction = SDL_MOUSEWHEEL_NORMAL,
                   .preciseX = turns.x,
                   .preciseY = turns.y};
    Push(event);
}

void KeyPress(Key key, bool down) {
    SDL_Event event{};
    event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = WindowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = InputFeed::CodeOfKey(key);
    // The scancode is looked up from the key code, so it follows the current keyboard layout.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    Push(event);
}

void Text(std::string_view text) {
    while (!text.empty()) {
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        event.text.windowID = WindowId();
        // Takes at least one byte, or malformed text for which Piece gives 0 would keep the loop
        // going for ever. The byte held back leaves the terminating zero of the cleared event in
        // place.
        const size_t length = std::max<size_t>(1, Piece(text, sizeof event.text.text - 1));
        std::memcpy(event.text.text, text.data(), length);
        Push(event);
        text.remove_prefix(length);
    }
}

void FingerDown(int finger, Vec2 position) { PushFinger(SDL_FINGERDOWN, finger, position); }
void FingerMove(int finger, Vec2 position) { PushFinger(SDL_FINGERMOTION, finger, position); }
void FingerUp(int finger, Vec2 position) { PushFinger(SDL_FINGERUP, finger, position); }

void Focus(bool focused) {
    SDL_Event event{};
    event.window = {.type = SDL_WINDOWEVENT,
                    .windowID = WindowId(),
                    .event = static_cast<uint8_t>(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST)};
    Push(event);
}

void Exposed() {
    SDL_Event event{};
    event.window = {.type = SDL_WINDOWEVENT, .windowID = WindowId(), .event = SDL_WINDOWEVENT_EXPOSED};
    Push(event);
}

void QuitRequest() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Push(event);
}

} // namespace InputInjection

// On each early return joystick_ stays null, which turns Set and Unplug into no-ops, and Id stays
// -1.
VirtualGamepad::VirtualGamepad(std::string name) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) {
        Log::Error("A virtual gamepad needs a run that reads gamepads");
        return;
    }
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = kVirtualAxes;
    description.nbuttons = kVirtualButtons;
    // One bit for each control that the device has: 15 buttons give 0x7FFF, 6 axes give 0x3F.
    description.button_mask = (1u << kVirtualButtons) - 1;
    description.axis_mask = (1u << kVirtualAxes) - 1;
    description.name = name.c_str();
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&description);
    SDL_Joystick* joystick = deviceIndex_ < 0 ? nullptr : SDL_JoystickOpen(deviceIndex_);
    if (!joystick) {
        Log::Error(std::string("A virtual gamepad cannot be made: ") + SDL_GetError());
        return;
    }
    joystick_ = joystick;
    // The instance id stays with the device, while its device index can shift as others come and
    // go.
    id_ = SDL_JoystickInstanceID(joystick);
    // A trigger's travel is the whole of its axis, so at rest it stands at the bottom.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
}

VirtualGamepad::~VirtualGamepad() { Unplug(); }

void VirtualGamepad::Set(std::string_view element, float value) {
    auto* joystick = static_cast<SDL_Joystick*>(joystick_);
    if (!joystick) return;
    const std::optional<size_t> index = GamepadDevices::ElementIndex(element);
    if (!index) {
        Log::Error(fmt::format("A gamepad has no element \"{}\"", element));
        return;
    }
    if (*index < kVirtualButtons) {
        // Buttons have no travel: anything above 0.5 is down, and exactly 0.5 is up.
        SDL_JoystickSetVirtualButton(joystick, static_cast<int>(*index), value > 0.5f ? SDL_PRESSED : SDL_RELEASED);
        return;
    }
    // The axes follow the buttons in the element numbering, so element 15 is axis 0.
    const int axis = static_cast<int>(*index) - kVirtualButtons;
    const bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // SDL's vertical axes grow downwards, so up is negated: a stick at 1 upwards becomes -32767. A
    // trigger uses the whole range, with 0 at -32768 and 1 at 32767.
    const float raw = GamepadDevices::IsStick(*index) ? std::clamp(vertical ? -value : value, -1.0f, 1.0f) * 32767.0f
                                                      : Clamp01(value) * 65535.0f - 32768.0f;
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(std::lround(raw)));
}

// Taking the pointer out first makes a second call, such as the destructor's, do nothing. If the
// joystick subsystem has already ended, the handle is dropped without being used.
void VirtualGamepad::Unplug() {
    auto* joystick = static_cast<SDL_Joystick*>(std::exchange(joystick_, nullptr));
    if (!joystick || !SDL_WasInit(SDL_INIT_JOYSTICK)) return;
    SDL_JoystickClose(joystick);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // Looked up by instance id, since the index from the constructor may by now belong to
        // another device.
        if (SDL_JoystickGetDeviceInstanceID(index) == id_) SDL_JoystickDetachVirtual(index);
    }
}

} // namespace Engine
