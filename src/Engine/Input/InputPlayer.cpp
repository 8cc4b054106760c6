/*
 * Answers what a player is holding and which joysticks are theirs. Queries by action name go
 * through ActionIndex into values_, which runs parallel to the configured actions, and the held
 * tests compare that value with the dead zone. A joystick belongs to one player at a time.
 */
#include "Engine/Input/InputPlayer.h"

#include "Engine/Input/GamepadDevices.h"
#include "Engine/Input/InputMap.h"

#include <algorithm>

namespace Engine {
namespace {

std::optional<size_t> ActionIndex(std::string_view name) {
    const std::vector<InputAction> actions = InputMap::Actions(-1);
    const auto found = std::ranges::find(actions, name, &InputAction::name);
    if (found == actions.end()) return std::nullopt;
    return static_cast<size_t>(found - actions.begin());
}

} // namespace

bool InputPlayer::HasJoystick(int joystick) const {
    return std::ranges::find(joysticks_, joystick) != joysticks_.end();
}

// Returning early keeps the joystick's place in the order and the last active mark, which
// RemoveJoystick would clear.
void InputPlayer::AddJoystick(int joystick) {
    if (HasJoystick(joystick)) return;
    for (const std::shared_ptr<InputPlayer>& other : InputMap::Players()) other->RemoveJoystick(joystick);
    joysticks_.push_back(joystick);
}

void InputPlayer::RemoveJoystick(int joystick) {
    std::erase(joysticks_, joystick);
    if (lastActive_ == joystick) lastActive_.reset();
}

float InputPlayer::Axis(std::string_view action) const {
    const std::optional<size_t> index = ActionIndex(action);
    // values_ starts empty, so the index is checked against its size too; an unknown action reads
    // 0.
    return index && *index < values_.size() ? values_[*index] : 0;
}

// The comparison is strict: with a dead zone of 0.25, exactly 0.25 is not held and 0.3 is.
bool InputPlayer::IsHeldPositive(std::string_view action) const { return Axis(action) > InputMap::DeadZone(); }
bool InputPlayer::IsHeldNegative(std::string_view action) const { return Axis(action) < -InputMap::DeadZone(); }
bool InputPlayer::IsHeld(std::string_view action) const { return IsHeldPositive(action) || IsHeldNegative(action); }
bool InputPlayer::AnyHeld() const { return anyHeld_; }
bool InputPlayer::AnyHeldNegative() const { return anyHeldNegative_; }

const ControllerMap* InputPlayer::MapFor(int category, int joystick) const {
    const std::string_view name = GamepadDevices::NameOf(joystick);
    const ControllerMap* general = nullptr;
    for (const ControllerMap& map : InputMap::Maps()) {
        if (map.category != category) continue;
        if (!map.joystickName.empty() && map.joystickName == name) return &map;
        // Only remembered, since a map made for this joystick's name may still follow. Null is
        // returned when neither kind exists.
        if (map.joystickName.empty() && !general) general = &map;
    }
    return general;
}

} // namespace Engine
