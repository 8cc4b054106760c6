#pragma once

#include "Engine/Input/InputPlayer.h"

namespace Engine {

/// A named action that controller elements drive.
struct InputAction {
    int id = 0;
    std::string name;
    int category = 0;
};

/// Which part of an element's travel drives the action.
enum class AxisRange { Full, Positive, Negative };

/// One binding of a controller element to an action. An element may drive several actions.
struct ElementMap {
    int actionId = 0;
    /// The element's name, which also picks its icon: "A", "Start", "DPadUp", "LeftStickX", "RightTrigger".
    std::string element;
    AxisRange range = AxisRange::Full;
    bool invert = false;
};

/// The bindings of one category of actions, for joysticks of one name or for every joystick.
struct ControllerMap {
    int category = 0;
    /// Empty for every joystick.
    std::string joystickName;
    std::vector<ElementMap> elements;
};

/// A joystick that is plugged in. The id stays the joystick's until it is pulled out, and is never reused in a run.
struct Joystick {
    int id = -1;
    std::string name;
};

/// Turns gamepad buttons and sticks into named actions for players.
///
/// The configuration is JSON:
///     {"deadZone": 0.25,
///      "players": [{"id": 0, "name": "Player0"}],
///      "actions": [{"id": 24, "name": "CursorClick", "category": 0}],
///      "maps": [{"category": 0, "joystick": "", "elements": [{"element": "A", "action": "CursorClick"},
///               {"element": "LeftStickX", "action": "CursorMoveLeft", "range": "Negative", "invert": true}]}]}
/// Sticks report up and right as positive. A joystick plugged in is given to the first player unless a player has it.
namespace InputMap {

/// Replaces the configuration. Malformed text logs an error, leaves the last one in place and answers false.
bool Configure(std::string_view json, std::string_view source = "input map");
/// The same from a JSON resource of the content.
bool Load(std::string_view resource);

std::vector<std::shared_ptr<InputPlayer>> Players();
std::shared_ptr<InputPlayer> Player(int id);
std::shared_ptr<InputPlayer> Player(std::string_view name);

/// The actions of a category, in configured order; a negative category gives every action.
std::vector<InputAction> Actions(int category = 0);
std::optional<InputAction> Action(std::string_view name);
std::optional<InputAction> Action(int id);
const std::vector<ControllerMap>& Maps();
float DeadZone();

/// Plugged in, in the order they came.
std::vector<Joystick> Joysticks();
std::optional<Joystick> JoystickAt(size_t index);
std::optional<Joystick> FindJoystick(int id);
bool IsAssigned(int joystick);

/// Raised in the input step, after the joystick has been given to a player, or taken from its player.
inline StaticEvent<const Joystick&> OnJoystickConnected;
inline StaticEvent<const Joystick&> OnJoystickDisconnected;

} // namespace InputMap
} // namespace Engine
