/*
 * Connects SDL to the engine's input state in three registered steps: start, a pump in each input
 * step, and stop. The pump clears the last frame's changes, passes each queued event through
 * Handle to the keyboard, mouse, touch or gamepad code, and then lets actions, text and gestures
 * draw on the complete result. The started flags record which SDL subsystems came up, so that
 * stopping shuts down exactly those.
 */
#include "Engine/Core/App.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Systems.h"
#include "Engine/Input/GamepadDevices.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Input/InputMapFrame.h"
#include "Engine/Input/PointerSpace.h"
#include "Engine/Scenes/ComponentLists.h"

#include <SDL.h>

// The event pump: reads what the machine reports at the start of each frame and hands it to keys, mouse, touches,
// gamepads and gestures.
namespace Engine {
namespace {

constexpr uint32_t kDeviceFlags = SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK;

RunStatic<uint32_t> started;

// SDL counts left, middle, right, while the engine counts left 0, right 1, middle 2, so the number
// cannot be passed on unchanged. Other buttons are dropped.
std::optional<int> ButtonOf(uint8_t button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
    }
}

Vec2 ScreenPoint(uint32_t windowId, int x, int y) {
    return PointerSpace::OfWindow(windowId).ToScreen(Vec2(static_cast<float>(x), static_cast<float>(y)));
}

/// Fingers of different touch devices may share numbers.
int64_t FingerKey(const SDL_TouchFingerEvent& finger) { return finger.touchId * 1000003 + finger.fingerId; }

// A release that happens while another window has the focus may not be reported here, so
// everything held is let go at once. This comes before NotifyFocus(false), so its listeners
// already find the keys released.
void HandleWindow(const SDL_WindowEvent& window) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ComponentLists::NotifyFocus(true);
    if (window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    InputFeed::CancelFingers();
    InputFeed::CancelMouseFinger();
    InputFeed::ReleaseKeys();
    ComponentLists::NotifyFocus(false);
}

void HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return; // The mouse, told again as a finger.
    // SDL gives finger positions as fractions of the window, not as pixels like the mouse, hence
    // the different conversion.
    const Vec2 position = PointerSpace::OfWindow(finger.windowID).FractionToScreen(Vec2(finger.x, finger.y));
    if (event.type == SDL_FINGERDOWN) InputFeed::FingerDown(FingerKey(finger), position);
    if (event.type == SDL_FINGERMOTION) InputFeed::FingerMoved(FingerKey(finger), position);
    if (event.type == SDL_FINGERUP) InputFeed::FingerUp(FingerKey(finger), position);
}

void HandleGamepad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device, which is a device index; for a removed one it is the instance id.
        // Joysticks are known by instance id, so only this branch has to translate.
        const int id = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
        // Asked before Added registers the device, so a second notice for the same joystick is not
        // announced again. A device that is still not listed afterwards is not announced either.
        const bool known = InputMap::FindJoystick(id).has_value();
        GamepadDevices::Added(event.cdevice.which);
        const std::optional<Joystick> joystick = InputMap::FindJoystick(id);
        if (known || !joystick) return;
        InputMapFrame::Connected(joystick->id);
        InputMap::OnJoystickConnected.Raise(*joystick);
        return;
    }
    // This copy keeps the id and name for the listeners after the device has been removed.
    const std::optional<Joystick> joystick = InputMap::FindJoystick(event.cdevice.which);
    if (!joystick) return;
    GamepadDevices::Removed(joystick->id);
    InputMapFrame::Disconnected(joystick->id);
    InputMap::OnJoystickDisconnected.Raise(*joystick);
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: App::Quit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = InputFeed::KeyOfCode(event.key.keysym.sym))
            InputFeed::KeyChanged(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        if (Keyboard::IsTextEntryActive()) InputFeed::TextTyped(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            InputFeed::MouseMoved(ScreenPoint(event.motion.windowID, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        // The position goes first because a left press starts the mouse's finger at the stored
        // position. Without this, a click could begin where the last motion event left the
        // pointer.
        InputFeed::MouseMoved(ScreenPoint(event.button.windowID, event.button.x, event.button.y));
        if (const std::optional<int> button = ButtonOf(event.button.button))
            InputFeed::MouseButtonChanged(*button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        // A flipped wheel reports its turns with the opposite sign, so a flipped -1 is passed on
        // as 1.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        InputFeed::WheelTurned(Vec2(event.wheel.preciseX, event.wheel.preciseY) * sign);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: HandleGamepad(event); break;
    default: break;
    }
}

void StartInput() {
    // Fingers stay fingers; the game treats the mouse as a finger of its own accord.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Without events there is no input at all, so this failure throws, while missing gamepads
    // below only cost a warning.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Input cannot be read: ") + SDL_GetError());
    *started = SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(kDeviceFlags) == 0) {
        *started |= kDeviceFlags;
    } else {
        Log::Warning(std::string("Gamepads cannot be read: ") + SDL_GetError());
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput(); // On by default; only text fields want it.
}

// The order matters: the Begin calls must clear the old changes before new events are recorded,
// and the gamepads must be read before actions are updated from them. Text and gestures come last,
// when all of the frame's events are in.
void PumpInput() {
    InputFeed::BeginKeyboardFrame();
    InputFeed::BeginMouseFrame();
    InputFeed::BeginTouchFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    GamepadDevices::Read();
    InputMapFrame::Update();
    InputFeed::RaiseText();
    InputFeed::RecogniseGestures();
}

void StopInput() {
    const uint32_t* flags = started.IfCreated();
    // Nothing is recorded if StartInput threw or never ran, and then there is nothing to shut
    // down.
    if (!flags || !*flags) return;
    // Gamepads and the cursor are given back while the subsystems started here are still up.
    GamepadDevices::CloseAll();
    InputFeed::ResetCursor();
    // What is still queued belongs to this run, not to the next one.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(*flags);
}

} // namespace

ENGINE_SYSTEM(SystemStep::Start, 300, &StartInput);
ENGINE_SYSTEM(SystemStep::Input, 300, &PumpInput);
ENGINE_SYSTEM(SystemStep::Stop, 300, &StopInput);

} // namespace Engine
