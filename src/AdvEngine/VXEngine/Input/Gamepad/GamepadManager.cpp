/*
 * Turns the gamepad player's events into calls to handlers registered by action name. The three
 * handler maps are static for the run, so registration needs no manager, while the player, icon
 * list and helper systems belong to the instance. An event goes from the input player through
 * ButtonPress, ButtonRelease or AxisActive into Route, which looks up the action's list and calls
 * it. OnCreate loads the configuration first, because that step selects the player the later
 * subscriptions hang on. InnerDestroy undoes those subscriptions, but registered handlers stay in
 * the maps.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadClickSystem.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconSystem.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconsList.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadInputConfiguration.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadNavigationSystem.h"
#include "AdvEngine/VXEngine/Input/Gamepad/InputMapActionNames.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Input/InputMap.h"

#include <algorithm>
#include <map>

ENGINE_TYPE(VX::GamepadManager, Engine::Component, DefaultSettings);

namespace VX {

namespace {

using Delegates = std::vector<GamepadManager::ActionDelegate>;
/// Handler lists by action name. A list, once made, stays for the run.
using DelegateMap = std::map<std::string, Delegates, std::less<>>;

// Presses, releases and axis events have separate maps, so one handler may be registered once in
// each map for the same action.
RunStatic<DelegateMap> pressDelegates;
RunStatic<DelegateMap> releaseDelegates;
RunStatic<DelegateMap> axisDelegates;

// A pad direction counts as cursor movement when one of these four actions is held; see
// TryActivateGamepadAxis.
constexpr const char* kCursorMoveActions[] = {"CursorMoveLeft", "CursorMoveRight", "CursorMoveUp", "CursorMoveDown"};

// Appends at the end, which makes the newest handler the first one Route calls. A handler equal to
// one already listed is refused with an error, so adding A, B, A leaves A, B and one event cannot
// call A twice.
void AddTo(DelegateMap& map, std::string_view actionName, GamepadManager::ActionDelegate handler) {
    // try_emplace makes an empty list for a new action and leaves an existing one untouched. Map
    // nodes do not move on insertion, so a handler may register for another action while Route
    // still holds its iterator.
    Delegates& list = map.try_emplace(std::string(actionName)).first->second;
    if (std::ranges::find(list, handler) != list.end()) {
        Log::Error(fmt::format("GamepadManager:: try add delegate twice for action {}!", actionName));
        return;
    }
    list.push_back(std::move(handler));
}

/// False when the action has no list or the list lacks the handler.
bool RemoveFrom(DelegateMap& map, std::string_view actionName, const GamepadManager::ActionDelegate& handler) {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = map.find(actionName);
    if (found == map.end()) return false;
    const auto at = std::ranges::find(found->second, handler);
    if (at == found->second.end()) return false;
    // Only the handler goes. The emptied list stays in the map, because Route may be in the middle
    // of an event for this action and still reads it.
    found->second.erase(at);
    return true;
}

bool Contains(const DelegateMap& map, std::string_view actionName, const GamepadManager::ActionDelegate& handler) {
    const auto found = map.find(actionName);
    return found != map.end() && std::ranges::find(found->second, handler) != found->second.end();
}

// Newest first, over the handlers registered when the event came: one added meanwhile waits for the next event, and
// one removed meanwhile is not called.
void Route(DelegateMap& map, const ActionEvent& event) {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    // Registered handlers hear nothing while another device is the active input, releases
    // included. A handler that started something on a press cannot count on the matching release
    // if the input method changes in between.
    if (!input || !input->IsGamepadActive()) return;
    const auto found = map.find(event.action);
    if (found == map.end()) return;
    // The copy is what gets walked, since a handler may add or remove handlers and so invalidate
    // iterators into the live list.
    const Delegates snapshot = found->second;
    for (auto handler = snapshot.rbegin(); handler != snapshot.rend(); ++handler) {
        // The live list is asked again before each call. With A, B, C registered, C runs first; if
        // it removes A and adds D, B runs next, A is skipped and D is not in the copy.
        if (std::ranges::find(found->second, *handler) == found->second.end()) continue;
        (*handler)(event);
    }
}

bool HeldEitherWay(const InputPlayer& player, std::string_view action) {
    return player.IsHeldPositive(action) || player.IsHeldNegative(action);
}

} // namespace

void GamepadManager::AddInputEventDelegate_ButtonPress(std::string_view actionName, ActionDelegate handler) {
    AddTo(*pressDelegates, actionName, std::move(handler));
}

void GamepadManager::AddInputEventDelegate_ButtonRelease(std::string_view actionName, ActionDelegate handler) {
    AddTo(*releaseDelegates, actionName, std::move(handler));
}

void GamepadManager::AddInputEventDelegate_AxisActive(std::string_view actionName, ActionDelegate handler) {
    AddTo(*axisDelegates, actionName, std::move(handler));
}

// Unlike a release handler, a missing press handler is reported, so callers should remove only
// what they added; ExistsInputEventDelegate_ButtonPress tells beforehand.
void GamepadManager::RemoveInputEventDelegate_ButtonPress(std::string_view actionName, const ActionDelegate& handler) {
    if (!RemoveFrom(*pressDelegates, actionName, handler))
        Log::Error(fmt::format("GamepadManager:: delegate to remove not found for action {}!", actionName));
}

// Release handlers leave quietly: components remove them on every disable, registered or not.
void GamepadManager::RemoveInputEventDelegate_ButtonRelease(std::string_view actionName,
                                                            const ActionDelegate& handler) {
    // An empty name passes this test too, as all_of is true for an empty range, so unset and blank
    // action names end here without a lookup.
    if (std::ranges::all_of(actionName, [](char c) { return c == ' '; })) return;
    RemoveFrom(*releaseDelegates, actionName, handler);
}

void GamepadManager::RemoveInputEventDelegate_AxisActive(std::string_view actionName, const ActionDelegate& handler) {
    if (!RemoveFrom(*axisDelegates, actionName, handler))
        Log::Error(fmt::format("GamepadManager:: delegate to remove not found for action {}!", actionName));
}

bool GamepadManager::ExistsInputEventDelegate_ButtonPress(std::string_view actionName, const ActionDelegate& handler) {
    return Contains(*pressDelegates, actionName, handler);
}

bool GamepadManager::ExistsInputEventDelegate_ButtonRelease(std::string_view actionName,
                                                            const ActionDelegate& handler) {
    return Contains(*releaseDelegates, actionName, handler);
}

void GamepadManager::OnCreate() {
    if (!vxApplication::IsGamepadEnabled()) {
        // The object is switched off before anything is loaded or subscribed. The player and the
        // helper systems stay null, which is why the other methods check them.
        Owner().SetActive(false);
        return;
    }
    // Must come before the subscriptions below: it is LoadConfiguration that selects player 0 and
    // so fills currentPlayer_.
    LoadConfiguration();
    LoadDefaultSettings();
    // Without a player there is nothing to route, so the activation event is not forwarded to
    // OnActivate either.
    if (currentPlayer_) {
        currentPlayer_->OnPressed.Add(this, &GamepadManager::ButtonPress);
        currentPlayer_->OnReleased.Add(this, &GamepadManager::ButtonRelease);
        currentPlayer_->OnAxisActive.Add(this, &GamepadManager::AxisActive);
        vxInputManager::OnGamepadActivated.Add(this, &GamepadManager::HandleOnGamepadActivated);
    }
    // Subscribed even without a player, which is fine because the handler's steps each check for a
    // missing player or icon list.
    InputMap::OnJoystickConnected.Add(this, &GamepadManager::OnControllerConnected);
    for (const Joystick& joystick : InputMap::Joysticks()) {
        if (!InputMap::IsAssigned(joystick.id)) AssignJoystickToNextOpenPlayer(joystick);
    }
    iconSystem_ = Owner().AddComponent<GamepadIconSystem>();
    clickSystem_ = Owner().AddComponent<GamepadClickSystem>();
    navigationSystem_ = Owner().AddComponent<GamepadNavigationSystem>();
    // The pad plays through its cursor, so the cursor comes with the manager.
    GamepadCursorController::Instance();
}

void GamepadManager::OnFrame() {
    // The click system is null when OnCreate left early.
    if (clickSystem_) clickSystem_->UpdateHold(Time::Delta());
}

void GamepadManager::InnerDestroy() {
    vxInputManager::OnGamepadActivated.Remove(this, &GamepadManager::HandleOnGamepadActivated);
    InputMap::OnJoystickConnected.Remove(this, &GamepadManager::OnControllerConnected);
    // The static events above do not depend on the player, so they are let go before this check.
    if (!currentPlayer_) return;
    currentPlayer_->OnPressed.Remove(this, &GamepadManager::ButtonPress);
    currentPlayer_->OnReleased.Remove(this, &GamepadManager::ButtonRelease);
    currentPlayer_->OnAxisActive.Remove(this, &GamepadManager::AxisActive);
}

void GamepadManager::LoadConfiguration() {
    const Ref<SceneObject> source = Resources::Load<SceneObject>(InputMapSettingsPath::Get());
    // The copy is made under the manager's own object, and the icon list found later is part of
    // it.
    const Ref<SceneObject> copy = source ? Instantiate(source, &Owner()) : nullptr;
    if (!copy) {
        Log::Error(fmt::format("The gamepad configuration {} is not loaded", InputMapSettingsPath::Get()));
        return;
    }
    const Ref<GamepadInputConfiguration> configuration = copy->GetComponent<GamepadInputConfiguration>();
    // The player is selected only after the configuration was applied. On failure currentPlayer_
    // and iconsList_ stay null, and button lookups then return an empty string.
    if (!configuration || !configuration->Apply()) return;
    SelectPlayer(0);
    // Inactive children are searched as well, so the list may sit on a switched-off object.
    iconsList_ = copy->GetComponentInChildren<GamepadIconsList>(Inactive::Include);
    if (iconsList_) iconsList_->SetTextureCollection("");
}

void GamepadManager::LoadDefaultSettings() {
    const Ref<GamepadObjectSettings> defaults = Resources::Load<GamepadObjectSettings>(DefaultSettingsResource);
    if (!defaults) {
        Log::Error("GamepadSettingsDefault.prefab is not loaded! Check it exist!");
        // On failure DefaultSettings keeps the empty settings it was declared with.
        return;
    }
    DefaultSettings = defaults->Settings;
}

bool GamepadManager::IsEnabled() {
    const Ref<GamepadManager> manager = Instance();
    return manager && manager->IsGamepadEnabled();
}

bool GamepadManager::IsGamepadEnabled() const {
    if (!vxApplication::IsGamepadEnabled()) return false;
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsGamepadActive();
}

void GamepadManager::SetIsLock(bool locked) {
    isLock_ = locked;
    // Unlocking raises nothing: listeners hear that the gamepad is on only at the next activation.
    if (locked) OnActivate.Raise(false);
}

bool GamepadManager::SelectPlayer(int id) {
    // The result is stored even when the lookup fails, so an unknown id or name leaves the manager
    // without a player and returns false.
    currentPlayer_ = InputMap::Player(id);
    InitializePlayer(currentPlayer_);
    return currentPlayer_ != nullptr;
}

bool GamepadManager::SelectPlayer(std::string_view name) {
    currentPlayer_ = InputMap::Player(name);
    InitializePlayer(currentPlayer_);
    return currentPlayer_ != nullptr;
}

void GamepadManager::InitializePlayer(const std::shared_ptr<InputPlayer>& player) {
    if (!player) return;
    // The player receives each listed joystick it does not have yet, so several pads drive the
    // same player. Running this again adds nothing twice.
    for (const Joystick& joystick : InputMap::Joysticks()) {
        if (!player->HasJoystick(joystick.id)) player->AddJoystick(joystick.id);
    }
}

void GamepadManager::SelectIconsForJoystickZero() {
    // Icons follow the joystick at index 0, not the one used last, while GetButtonByAction prefers
    // the last active one.
    const std::optional<Joystick> first = InputMap::JoystickAt(0);
    if (first && iconsList_) iconsList_->SetTextureCollection(first->name);
}

void GamepadManager::OnControllerConnected(const Joystick& /*joystick*/) {
    // Goes over all joysticks again rather than adding just the new one, so the argument is not
    // needed.
    InitializePlayer(currentPlayer_);
    SelectIconsForJoystickZero();
}

void GamepadManager::AssignJoystickToNextOpenPlayer(const Joystick& joystick) {
    if (!currentPlayer_ || currentPlayer_->HasJoystick(joystick.id)) return;
    currentPlayer_->AddJoystick(joystick.id);
    SelectIconsForJoystickZero();
}

void GamepadManager::ButtonPress(const ActionEvent& event) { Route(*pressDelegates, event); }

void GamepadManager::ButtonRelease(const ActionEvent& event) { Route(*releaseDelegates, event); }

void GamepadManager::AxisActive(const ActionEvent& event) { Route(*axisDelegates, event); }

void GamepadManager::HandleOnGamepadActivated(bool active) {
    // Listeners are told before the icon collection is chosen, so a handler that reads icons here
    // may still see the earlier collection.
    OnActivate.Raise(active);
    if (active) SelectIconsForJoystickZero();
}

std::string GamepadManager::GetButtonByAction(std::string_view actionName) const {
    if (actionName.empty() || !currentPlayer_) return "";
    // Takes the joystick used last, else the player's first, else 0. With no last joystick and
    // joysticks 3 and 5 owned, the map of 3 is read.
    const int joystick = currentPlayer_->LastActiveJoystick().value_or(
        currentPlayer_->Joysticks().empty() ? 0 : currentPlayer_->Joysticks().front());
    const ControllerMap* map = currentPlayer_->MapFor(0, joystick);
    if (!map) return "";
    // Bindings store action ids, so the name is first turned into an id through the action list.
    const std::vector<InputAction> actions = InputMap::Actions(0);
    const auto action = std::ranges::find(actions, actionName, &InputAction::name);
    if (action == actions.end()) return "";
    std::string element;
    // The loop does not stop at a match, so the last binding wins: an action bound to "A" and then
    // to "DPadUp" gives "DPadUp". An unbound action gives an empty string.
    for (const ElementMap& bound : map->elements) {
        if (bound.actionId == action->id) element = bound.element;
    }
    return element;
}

bool GamepadManager::CheckActivity() const {
    return currentPlayer_ && (currentPlayer_->AnyHeld() || currentPlayer_->AnyHeldNegative());
}

bool GamepadManager::TryActivateGamepadArrows() const {
    return currentPlayer_ && (HeldEitherWay(*currentPlayer_, ArrowsHorizontalActionName) ||
                              HeldEitherWay(*currentPlayer_, ArrowsVerticalActionName));
}

bool GamepadManager::TryActivateGamepadAxis() const {
    const Ref<GamepadCursorController> cursor = GamepadCursorController::Instance();
    // A locked cursor makes stick movement count as no activity. With no cursor at all the held
    // actions still decide.
    if (cursor && cursor->GetMoveLocked()) return false;
    return currentPlayer_ && std::ranges::any_of(kCursorMoveActions,
                                                 [this](const char* action) { return currentPlayer_->IsHeld(action); });
}

} // namespace VX
