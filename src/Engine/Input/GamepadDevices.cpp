/*
 * Keeps one open SDL controller for each plugged-in gamepad and copies its buttons and axes into a
 * flat array of floats that the rest of the input code reads by element index. Added and Removed
 * change the shared device list, Read refreshes the values and the activity flags, and the queries
 * answer from that last reading without asking SDL again. Added takes SDL's device index, while
 * the other functions that name a gamepad take its instance ID.
 */
#include "Engine/Input/GamepadDevices.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// The position of a name is the SDL button number: ReadDevice casts the index straight to
// SDL_GameControllerButton, so reordering the names would attach them to the wrong buttons.
constexpr std::array<std::string_view, SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1> kButtonNames = {"A",
                                                                                             "B",
                                                                                             "X",
                                                                                             "Y",
                                                                                             "Back",
                                                                                             "Guide",
                                                                                             "Start",
                                                                                             "LeftStick",
                                                                                             "RightStick",
                                                                                             "LeftShoulder",
                                                                                             "RightShoulder",
                                                                                             "DPadUp",
                                                                                             "DPadDown",
                                                                                             "DPadLeft",
                                                                                             "DPadRight"};

// In the order of SDL_GameControllerAxis, for the same cast. IsStick also relies on the four stick
// axes standing before the triggers.
constexpr std::array<std::string_view, SDL_CONTROLLER_AXIS_MAX> kAxisNames = {
    "LeftStickX", "LeftStickY", "RightStickX", "RightStickY", "LeftTrigger", "RightTrigger"};

constexpr size_t kElementCount = kButtonNames.size() + kAxisNames.size();

// Joined at compile time, buttons first and axes after, which is the layout of Device::values.
// With 15 buttons, DPadRight is element 14 and LeftStickX is element 15.
constexpr std::array<std::string_view, kElementCount> kElementNames = [] {
    std::array<std::string_view, kElementCount> names{};
    std::ranges::copy(kButtonNames, names.begin());
    std::ranges::copy(kAxisNames, names.begin() + kButtonNames.size());
    return names;
}();

/// Sticks must move this far before a gamepad counts as moved, so that a worn stick resting off centre does not.
constexpr float kActivityThreshold = 0.25f;

// Lets a unique_ptr own the SDL handle, so that taking a Device out of the list closes its
// controller.
struct CloseController {
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};

// The values stay zero until the first Read after the gamepad was added.
struct Device {
    Joystick joystick;
    std::unique_ptr<SDL_GameController, CloseController> controller;
    std::array<float, kElementCount> values{};
    bool active = false;
    bool becameActive = false;
};

RunStatic<std::vector<Device>> devices;

// The pointer leads into the vector, so it holds only until a device is added or removed.
Device* Find(int joystick) {
    const auto found = std::ranges::find(*devices, joystick, [](const Device& device) { return device.joystick.id; });
    return found == devices->end() ? nullptr : &*found;
}

// SDL's range is -32768 to 32767, so the lowest reading divides to just under -1 and needs the
// clamp. A left stick Y of 16384 gives about 0.5 and is returned as -0.5.
float AxisValue(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    const float value = std::clamp(SDL_GameControllerGetAxis(controller, axis) / 32767.0f, -1.0f, 1.0f);
    // The system counts down as positive; the game counts up.
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -value : value;
}

void ReadDevice(Device& device) {
    SDL_GameController* controller = device.controller.get();
    for (size_t i = 0; i < kButtonNames.size(); ++i)
        device.values[i] = SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(i)) ? 1 : 0;
    for (size_t i = 0; i < kAxisNames.size(); ++i)
        device.values[kButtonNames.size() + i] = AxisValue(controller, static_cast<SDL_GameControllerAxis>(i));
    // A pressed button reads 1 and so passes the threshold too. The flag covers the whole gamepad:
    // while one element is held, pressing another does not make it newly active.
    const bool active =
        std::ranges::any_of(device.values, [](float value) { return std::abs(value) > kActivityThreshold; });
    // Compared with the previous reading, so this must come before active is overwritten. A stick
    // read at 0.1, 0.3 and 0.6 gives false, true, false.
    device.becameActive = active && !device.active;
    device.active = active;
}

} // namespace

namespace GamepadDevices {

std::span<const std::string_view> ElementNames() { return kElementNames; }

std::optional<size_t> ElementIndex(std::string_view name) {
    const auto found = std::ranges::find(kElementNames, name);
    if (found == kElementNames.end()) return std::nullopt;
    return static_cast<size_t>(found - kElementNames.begin());
}

// Elements 15 to 18, the two axes of each stick.
bool IsStick(size_t element) {
    return element >= kButtonNames.size() && element < kButtonNames.size() + SDL_CONTROLLER_AXIS_TRIGGERLEFT;
}

void Added(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // The device index is only a place in SDL's current list, so a known gamepad is recognised by
    // its instance ID, which stays the same while it is plugged in.
    if (Find(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return; // Reported again at start.
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("A gamepad was plugged in but cannot be read: ") + SDL_GetError());
        return;
    }
    // SDL may have no name for the controller, and a string must not be built from null.
    const char* name = SDL_GameControllerName(controller);
    Device device{.joystick = {SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)), name ? name : ""}};
    device.controller.reset(controller);
    devices->push_back(std::move(device));
}

// An ID that is not in the list, such as that of a joystick Added turned away, removes nothing.
void Removed(int joystick) {
    std::erase_if(*devices, [joystick](const Device& device) { return device.joystick.id == joystick; });
}

// A second call within a frame would clear becameActive before anyone had seen it.
void Read() {
    std::vector<Device>* plugged = devices.IfCreated();
    if (!plugged) return;
    for (Device& device : *plugged) ReadDevice(device);
}

// Clearing the list closes the controllers, so SDL must still be running.
void CloseAll() {
    if (std::vector<Device>* plugged = devices.IfCreated()) plugged->clear();
}

std::vector<Joystick> Plugged() {
    std::vector<Joystick> joysticks;
    if (std::vector<Device>* plugged = devices.IfCreated()) {
        for (const Device& device : *plugged) joysticks.push_back(device.joystick);
    }
    return joysticks;
}

std::string_view NameOf(int joystick) {
    const Device* device = devices.IfCreated() ? Find(joystick) : nullptr;
    return device ? std::string_view(device->joystick.name) : std::string_view();
}

// A view of the device's own array: the next Read overwrites it, and adding or removing a gamepad
// may leave it dangling.
std::span<const float> Values(int joystick) {
    const Device* device = Find(joystick);
    return device ? std::span<const float>(device->values) : std::span<const float>();
}

bool BecameActive(int joystick) {
    const Device* device = Find(joystick);
    return device && device->becameActive;
}

} // namespace GamepadDevices
} // namespace Engine
