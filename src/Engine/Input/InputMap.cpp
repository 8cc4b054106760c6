/*
 * Turns the raw values of gamepads into named actions for players, by a map read from JSON.
 * Configure reads everything into local objects first and replaces the shared config and players
 * only when all of it was good. Each frame, InputMapFrame::Update walks the players; for each one
 * the strongest value of every action is gathered from its joysticks, compared with the last
 * frame's and stored, and only then are the events raised. Actions are addressed by their position
 * in the config, so the players' value lists must be reset whenever the config changes.
 */
#include "Engine/Input/InputMap.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Lists.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/GamepadDevices.h"
#include "Engine/Input/InputMapFrame.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// `action` is a position in the config's actions, not an InputAction's id, and `element` a
// position in a gamepad's values, so a frame needs no lookup by name.
struct Binding {
    size_t action = 0;
    size_t element = 0;
    AxisRange range = AxisRange::Full;
    bool invert = false;
};

// Replaced only as a whole, since the bindings point into `actions` by position.
struct InputMapConfig {
    float deadZone = 0.25f;
    std::vector<InputAction> actions;
    std::vector<ControllerMap> maps;
    /// Beside each map, its elements by index.
    std::vector<std::vector<Binding>> bindings;
};

RunStatic<InputMapConfig> config;
// The order matters: the first player is given the newly connected joysticks.
RunStatic<std::vector<std::shared_ptr<InputPlayer>>> players;

using ActionChanges = std::vector<std::pair<Event<const ActionEvent&>*, ActionEvent>>;

/// The lists a frame's update fills, kept from frame to frame for their capacity.
struct UpdateLists {
    std::vector<std::shared_ptr<InputPlayer>> players;
    // The strongest value so far, by action.
    std::vector<float> values;
    // The joystick that gave that value, or -1 while none has.
    std::vector<int> sources;
    /// Taken while its events are raised, so that a handler that updates again starts a list of its own.
    ActionChanges changes;
};
RunStatic<UpdateLists> spare;

// The range cuts the raw value before any inversion. With Negative and invert, -0.6 becomes 0.6,
// while 0.6 is cut to zero.
float Contribution(const Binding& binding, float value) {
    if (binding.range == AxisRange::Positive) value = std::max(value, 0.0f);
    if (binding.range == AxisRange::Negative) value = std::min(value, 0.0f);
    return binding.invert ? -value : value;
}

} // namespace

/// What a frame changes in a player.
class InputMapState {
public:
    // Raises no release. An action that is still held past the dead zone counts as a new press in
    // the next update.
    static void Reset(InputPlayer& player, size_t actionCount) {
        player.values_.assign(actionCount, 0);
        player.sources_.assign(actionCount, -1);
    }

    static void Update(InputPlayer& player) {
        const InputMapConfig& map = *config;
        // These lists are shared by all players' updates. A handler that updates again may
        // overwrite them, as their contents have been copied into the player and the changes by
        // then.
        std::vector<float>& values = spare->values;
        std::vector<int>& sources = spare->sources;
        values.assign(map.actions.size(), 0);
        sources.assign(map.actions.size(), -1);
        player.anyHeld_ = player.anyHeldNegative_ = false;
        for (const int joystick : player.joysticks_) {
            const std::span<const float> elements = GamepadDevices::Values(joystick);
            // A joystick without values is passed over, and cannot become the last active one
            // either.
            if (elements.empty()) continue;
            // If several became active in one frame, the last in the player's list wins.
            if (GamepadDevices::BecameActive(joystick)) player.lastActive_ = joystick;
            Gather(player, joystick, elements, values, sources);
        }
        // Every action takes its new state before any handler runs, so handlers see one frame and may reconfigure.
        Lists::Borrowed changes(spare->changes);
        for (size_t action = 0; action < values.size(); ++action) {
            Compare(player, action, values[action], sources[action], *changes);
            player.values_[action] = values[action];
            player.sources_[action] = sources[action];
        }
        // The config may be replaced from here on, so nothing after this loop may use `map`.
        for (const auto& [event, change] : *changes) event->Raise(change);
    }

private:
    // Called once for each joystick, and adds to the same lists, so all of a player's joysticks
    // compete for each action.
    static void Gather(InputPlayer& player, int joystick, std::span<const float> elements, std::vector<float>& values,
                       std::vector<int>& sources) {
        const InputMapConfig& map = *config;
        for (size_t element = 0; element < elements.size(); ++element) {
            // Looks at every element, bound to an action or not. The flags gather over all
            // joysticks, as Update clears them just once.
            player.anyHeld_ = player.anyHeld_ || std::abs(elements[element]) > map.deadZone;
            player.anyHeldNegative_ = player.anyHeldNegative_ || elements[element] < -map.deadZone;
        }
        for (size_t index = 0; index < map.maps.size(); ++index) {
            // Compares addresses: the map counts only if it is the very one that the player picks
            // for this category and joystick. Of several maps in one category, at most one applies
            // to a joystick.
            if (player.MapFor(map.maps[index].category, joystick) != &map.maps[index]) continue;
            for (const Binding& binding : map.bindings[index]) {
                const float value = Contribution(binding, elements[binding.element]);
                // The larger magnitude wins whatever its sign: after 0.4, a -0.7 takes over. On a
                // tie the earlier one stays, and a zero never sets a source.
                if (std::abs(value) <= std::abs(values[binding.action])) continue;
                values[binding.action] = value;
                sources[binding.action] = joystick;
            }
        }
    }

    // Raises nothing itself, but lists the events in order: a press comes before the axis report
    // of the same frame. With a dead zone of 0.25, the values 0.2, 0.6 and 0.25 in turn give
    // nothing, then pressed and active, then released. Only the magnitude counts, so a jump from
    // 0.6 to -0.6 is neither a release nor a press.
    static void Compare(InputPlayer& player, size_t action, float now, int source, ActionChanges& changes) {
        const InputMapConfig& map = *config;
        const bool wasHeld = std::abs(player.values_[action]) > map.deadZone;
        const bool held = std::abs(now) > map.deadZone;
        const InputAction& named = map.actions[action];
        if (held && !wasHeld) changes.emplace_back(&player.OnPressed, ActionEvent{named.name, named.id, now, source});
        if (held) changes.emplace_back(&player.OnAxisActive, ActionEvent{named.name, named.id, now, source});
        // Names the joystick of the last frame, since at rest the action may have no source now.
        // This is why Update stores the new sources only after comparing.
        if (!held && wasHeld)
            changes.emplace_back(&player.OnReleased, ActionEvent{named.name, named.id, now, player.sources_[action]});
    }
};

namespace {

// A member that is absent, not a string or empty is refused alike, and the message shows the whole
// object so that it can be found in the map.
std::string Need(const Json& json, std::string_view member) {
    const Json* value = json.Find(member);
    if (!value || !value->IsString() || value->AsString().empty())
        throw JsonError(fmt::format("\"{}\" is missing from {}", member, json.Write()));
    return value->AsString();
}

// The case must match, and an unknown name fails the whole map rather than falling back to Full.
AxisRange RangeNamed(const std::string& name) {
    if (name == "Full") return AxisRange::Full;
    if (name == "Positive") return AxisRange::Positive;
    if (name == "Negative") return AxisRange::Negative;
    throw JsonError(fmt::format("the range \"{}\" is none of Full, Positive and Negative", name));
}

std::vector<InputAction> ReadActions(const Json& json) {
    std::vector<InputAction> actions;
    for (const Json& item : json["actions"].IsNull() ? Json::Array() : json["actions"].AsArray()) {
        // Without an id an action takes its position, so the second one gets 1. That can clash
        // with an id given explicitly earlier, which the check below refuses.
        InputAction action{.id = item.Get("id", static_cast<int>(actions.size())),
                           .name = Need(item, "name"),
                           .category = item.Get("category", 0)};
        if (std::ranges::find(actions, action.name, &InputAction::name) != actions.end() ||
            std::ranges::find(actions, action.id, &InputAction::id) != actions.end())
            throw JsonError(fmt::format("the action \"{}\" or its id {} comes twice", action.name, action.id));
        actions.push_back(std::move(action));
    }
    return actions;
}

// Needs `read.actions` to be filled already, as each element's action is looked up there by name.
void ReadMaps(const Json& json, InputMapConfig& read) {
    for (const Json& item : json["maps"].IsNull() ? Json::Array() : json["maps"].AsArray()) {
        ControllerMap& map = read.maps.emplace_back(
            ControllerMap{.category = item.Get("category", 0), .joystickName = item.Get("joystick", "")});
        // Added in step with the map, so that both lists keep the same indexes. An error halfway
        // does no harm to the config in use, because `read` is then thrown away.
        std::vector<Binding>& bindings = read.bindings.emplace_back();
        for (const Json& element : item["elements"].IsNull() ? Json::Array() : item["elements"].AsArray()) {
            const std::string name = Need(element, "element");
            const std::string actionName = Need(element, "action");
            const std::optional<size_t> index = GamepadDevices::ElementIndex(name);
            if (!index) throw JsonError(fmt::format("a gamepad has no element \"{}\"", name));
            const auto action = std::ranges::find(read.actions, actionName, &InputAction::name);
            if (action == read.actions.end()) throw JsonError(fmt::format("no action is named \"{}\"", actionName));
            const Binding binding{.action = static_cast<size_t>(action - read.actions.begin()),
                                  .element = *index,
                                  .range = RangeNamed(element.Get("range", "Full")),
                                  .invert = element.Get("invert", false)};
            // Each element is kept twice: here with id and name for those who ask for the maps,
            // and as a binding with positions for the frame's update.
            map.elements.push_back({action->id, name, binding.range, binding.invert});
            bindings.push_back(binding);
        }
    }
}

struct PlayerEntry {
    int id = 0;
    std::string name;
};

/// Throws JsonError, before anything has changed.
std::vector<PlayerEntry> ReadPlayers(const Json& json) {
    // With no list there is one player, but an empty list gives none at all, and then no joystick
    // is assigned to anyone.
    if (json["players"].IsNull()) return {{0, "Player0"}};
    std::vector<PlayerEntry> entries;
    for (const Json& item : json["players"].AsArray()) {
        const int id = item.Get("id", static_cast<int>(entries.size()));
        entries.push_back({id, item.Get("name", fmt::format("Player{}", id).c_str())});
    }
    return entries;
}

/// Keeps the players that stay, with their subscriptions and joysticks.
void ReplacePlayers(const std::vector<PlayerEntry>& entries, size_t actionCount) {
    // Built beside the current list, because InputMap::Player still searches that one for the
    // players to keep.
    std::vector<std::shared_ptr<InputPlayer>> next;
    for (const auto& [id, name] : entries) {
        std::shared_ptr<InputPlayer> player = InputMap::Player(id);
        // Both id and name must match. A player who is renamed is made anew and loses its
        // subscriptions.
        if (!player || player->Name() != name) player = std::make_shared<InputPlayer>(id, name);
        next.push_back(std::move(player));
    }
    *players = std::move(next);
    // Kept players too: their values are indexed by the old actions, and the count must match the
    // new ones.
    for (const std::shared_ptr<InputPlayer>& player : *players) InputMapState::Reset(*player, actionCount);
}

} // namespace

namespace InputMap {

bool Configure(std::string_view json, std::string_view source) {
    InputMapConfig read;
    std::vector<PlayerEntry> playersRead;
    try {
        const Json parsed = Json::Parse(json);
        // Kept below 1, so that an element pushed all the way still counts as held.
        read.deadZone = std::clamp(parsed.Get("deadZone", 0.25f), 0.0f, 0.99f);
        read.actions = ReadActions(parsed);
        ReadMaps(parsed, read);
        playersRead = ReadPlayers(parsed);
    } catch (const JsonError& error) {
        Log::Error(fmt::format("The {} cannot be read: {}", source, error.what()));
        return false;
    }
    *config = std::move(read);
    // Comes after the new config is in place, whose action count sizes the players' lists.
    ReplacePlayers(playersRead, config->actions.size());
    // Pads that were plugged in before this map was read get a player now. Those that a kept
    // player holds stay where they are.
    for (const Joystick& joystick : GamepadDevices::Plugged()) InputMapFrame::Connected(joystick.id);
    return true;
}

// False for a missing resource as well as for one that cannot be read; in both cases the map in
// use stays.
bool Load(std::string_view resource) {
    const std::optional<std::string> text = Resources::LoadText(resource);
    if (!text) {
        Log::Error(fmt::format("The input map {} is missing", resource));
        return false;
    }
    return Configure(*text, resource);
}

std::vector<std::shared_ptr<InputPlayer>> Players() { return *players; }

std::shared_ptr<InputPlayer> Player(int id) {
    const auto found = std::ranges::find_if(*players, [id](const auto& player) { return player->Id() == id; });
    return found == players->end() ? nullptr : *found;
}

std::shared_ptr<InputPlayer> Player(std::string_view name) {
    const auto found = std::ranges::find_if(*players, [name](const auto& player) { return player->Name() == name; });
    return found == players->end() ? nullptr : *found;
}

// A negative category stands for all of them. The result is a copy, so it outlasts a new
// configuration.
std::vector<InputAction> Actions(int category) {
    std::vector<InputAction> actions = config->actions;
    if (category >= 0)
        std::erase_if(actions, [category](const InputAction& action) { return action.category != category; });
    return actions;
}

std::optional<InputAction> Action(std::string_view name) {
    const auto found = std::ranges::find(config->actions, name, &InputAction::name);
    return found == config->actions.end() ? std::nullopt : std::optional(*found);
}

std::optional<InputAction> Action(int id) {
    const auto found = std::ranges::find(config->actions, id, &InputAction::id);
    return found == config->actions.end() ? std::nullopt : std::optional(*found);
}

// Pointers to single maps go stale when Configure replaces the list.
const std::vector<ControllerMap>& Maps() { return config->maps; }
float DeadZone() { return config->deadZone; }

std::vector<Joystick> Joysticks() { return GamepadDevices::Plugged(); }

// Goes by place among the plugged joysticks, unlike FindJoystick, which goes by id.
std::optional<Joystick> JoystickAt(size_t index) {
    const std::vector<Joystick> joysticks = Joysticks();
    return index < joysticks.size() ? std::optional(joysticks[index]) : std::nullopt;
}

std::optional<Joystick> FindJoystick(int id) {
    const std::vector<Joystick> joysticks = Joysticks();
    const auto found = std::ranges::find(joysticks, id, &Joystick::id);
    return found == joysticks.end() ? std::nullopt : std::optional(*found);
}

bool IsAssigned(int joystick) {
    return std::ranges::any_of(*players, [joystick](const auto& player) { return player->HasJoystick(joystick); });
}

} // namespace InputMap

namespace InputMapFrame {

// A joystick that some player already has is left alone, so calling this again for the same one
// changes nothing. Any other goes to the first player.
void Connected(int joystick) {
    if (players->empty() || InputMap::IsAssigned(joystick)) return;
    players->front()->AddJoystick(joystick);
}

// An action that was held only through this joystick finds no value in the next update, and is
// reported as released there.
void Disconnected(int joystick) {
    for (const std::shared_ptr<InputPlayer>& player : *players) player->RemoveJoystick(joystick);
}

void Update() {
    // Asks without creating the list, so a run that never touched the input map does no work here.
    std::vector<std::shared_ptr<InputPlayer>>* all = players.IfCreated();
    if (!all) return;
    // Over a copy: a handler may configure the map again. The copy is taken while in use, so that an update a handler
    // makes starts its own.
    Lists::Borrowed walked(spare->players);
    walked->assign(all->begin(), all->end());
    // The copied pointers also keep a player alive whom a handler's Configure drops, as the events
    // still being raised belong to that player.
    for (const std::shared_ptr<InputPlayer>& player : *walked) InputMapState::Update(*player);
}

} // namespace InputMapFrame
} // namespace Engine
