#pragma once

#include "Engine/Core/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ControllerMap;

/// One action's change in a frame, as a player's events report it.
struct ActionEvent {
    std::string action;
    int actionId = 0;
    /// From -1 to 1; 0 at rest. A button gives 1, or -1 where its binding is inverted.
    float axis = 0;
    /// The joystick that moved it, or -1.
    int joystick = -1;
};

/// Someone at the controls: the joysticks given to them, and the state of every action on those.
class InputPlayer : public std::enable_shared_from_this<InputPlayer> {
public:
    InputPlayer(int id, std::string name) : id_(id), name_(std::move(name)) {}

    int Id() const { return id_; }
    const std::string& Name() const { return name_; }

    /// Raised in the input step: an action that came off centre, one that went back, and, every frame, one that is off
    /// centre. In the order of the configured actions.
    Event<const ActionEvent&> OnPressed;
    Event<const ActionEvent&> OnReleased;
    Event<const ActionEvent&> OnAxisActive;

    /// Joystick ids, in the order they were given.
    const std::vector<int>& Joysticks() const { return joysticks_; }
    bool HasJoystick(int joystick) const;
    /// Takes the joystick away from any other player.
    void AddJoystick(int joystick);
    void RemoveJoystick(int joystick);
    /// The joystick of this player that was moved last; none before the first move.
    std::optional<int> LastActiveJoystick() const { return lastActive_; }

    /// Off centre beyond the dead zone, either way or one way. An unknown action is never held.
    bool IsHeld(std::string_view action) const;
    bool IsHeldPositive(std::string_view action) const;
    bool IsHeldNegative(std::string_view action) const;
    float Axis(std::string_view action) const;
    /// Any button, stick or trigger of this player's joysticks off centre, whether or not an action is bound to it.
    bool AnyHeld() const;
    /// Any stick off centre in its negative direction.
    bool AnyHeldNegative() const;

    /// The first map of the category for this joystick: the one made for its name, else the one for every joystick.
    const ControllerMap* MapFor(int category, int joystick) const;

private:
    friend class InputMapState;

    int id_;
    std::string name_;
    std::vector<int> joysticks_;
    std::optional<int> lastActive_;
    /// By action, in the order of the configuration.
    std::vector<float> values_;
    std::vector<int> sources_;
    bool anyHeld_ = false;
    bool anyHeldNegative_ = false;
};

} // namespace Engine
