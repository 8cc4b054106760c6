/*
 * Connects gamepad actions with the buttons and gestures they click. Registered objects are
 * entered in a table under an action name and event type taken from their settings, and hover and
 * selection events keep the entries' active flags current. A press or release copies the matching
 * entries, splits them into hovered and others, and clicks the handlers of each chosen object.
 * Holds take a second path: the press puts them in a waiting list, UpdateHold clicks them when
 * their time is reached, and a release or unregistering cancels them.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadClickSystem.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIcon_PressEffect.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/IClickHandler.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/RadialProgressBar.h"
#include "Engine/Input/InputPlayer.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"

#include <algorithm>

ENGINE_TYPE(VX::GamepadClickSystem, Engine::Component);

namespace VX {

namespace {

using Delegate = GamepadManager::ActionDelegate;

// Values returns a reference, so its empty result needs an object that outlives the call.
const std::vector<ClickActionValue> kNoValues;

/// The object's own settings, or the manager's defaults.
GamepadSettings SettingsOf(const SceneObject& object) {
    if (const Ref<GamepadObjectSettings> own = object.GetComponent<GamepadObjectSettings>()) return own->Settings;
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    return manager ? manager->DefaultSettings : GamepadSettings::Empty();
}

/// A button is hovered or selected for the pad only through the interface that takes input now: one left hovered or
/// selected in a menu that a panel has since covered is not.
bool ReachableNow(const ClickActionValue& value) {
    // Gestures and other subscribers without a ButtonBase are not tested, and without a current
    // event system nothing can be ruled out.
    if (!value.Subscriber || !value.Subscriber->GetComponent<ButtonBase>()) return true;
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    if (!events) return true;
    if (events->CurrentSelected() == value.Subscriber) return true;
    const Ref<UI::InputModule> module = events->CurrentInputModule();
    const Ref<UI::PointerInputModule> pointer = module ? module.As<UI::PointerInputModule>() : nullptr;
    return pointer &&
           std::ranges::find(pointer->Pointer().hovered, value.Subscriber) != pointer->Pointer().hovered.end();
}

} // namespace

bool ClickActionValue::Activated(std::string_view actionName) const {
    // The default action needs an active object even if its settings say Always; that case counts
    // for the object's own action alone.
    if (Settings.DefaultBehavior && actionName == GamepadSettings::DefaultActionName) return IsActive;
    if (actionName != Settings.ActionName) return false;
    return Settings.ClickActiveCase == ClickActiveCases::Always || IsActive;
}

void ClickEventsDictionary::AddEvent(const std::string& name, InputEventType type, const GamepadSettings& settings,
                                     Ref<SceneObject> object) {
    std::vector<ClickActionValue>& values = eventTable[{name, type}];
    // One entry per object and key, so registering again does not double the clicks. The first
    // settings stay; new ones take effect after a removal.
    if (std::ranges::find(values, object, &ClickActionValue::Subscriber) != values.end()) return;
    values.push_back({.Settings = settings, .Subscriber = object});
}

void ClickEventsDictionary::RemoveEvent(const std::string& name, InputEventType type, Ref<SceneObject> object) {
    const auto found = eventTable.find({name, type});
    if (found == eventTable.end()) return;
    std::erase_if(found->second, [&](const ClickActionValue& value) { return value.Subscriber == object; });
}

const std::vector<ClickActionValue>& ClickEventsDictionary::Values(const std::string& name, InputEventType type) const {
    // The reference points into the table, so a caller that may click, and thereby change the
    // table, has to copy first.
    const auto found = eventTable.find({name, type});
    return found == eventTable.end() ? kNoValues : found->second;
}

void ClickEventsDictionary::SetActive(Ref<SceneObject> object, bool active) {
    // The whole table is searched because an object with default behaviour and its own action sits
    // under two keys.
    for (auto& [key, values] : eventTable) {
        for (ClickActionValue& value : values) {
            if (value.Subscriber == object) value.IsActive = active;
        }
    }
}

bool ClickEventsDictionary::HasHoldValues(const std::string& name) const {
    return !Values(name, InputEventType::PressAndHold).empty();
}

Ref<GamepadClickSystem> GamepadClickSystem::Enabled() {
    // With the gamepad off this is null, and AddButton, RemoveButton and their gesture
    // counterparts do nothing.
    if (!vxApplication::IsGamepadEnabled()) return nullptr;
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    return manager ? manager->ClickSystem() : nullptr;
}

void GamepadClickSystem::AddButton(Ref<ButtonBase> button) {
    const Ref<GamepadClickSystem> system = Enabled();
    if (!system || !button) return;
    system->AddButtonToList(button);
    // Removed before it is added, so repeated calls leave one subscription. It outlives
    // RemoveButtonFromList, which lets a disabled button return to the list when it is enabled
    // again; RemoveButton ends it.
    button->OnButtonEnabled.Remove(system, &GamepadClickSystem::ButtonEnabled);
    button->OnButtonEnabled.Add(system, &GamepadClickSystem::ButtonEnabled);
}

void GamepadClickSystem::RemoveButton(Ref<ButtonBase> button) {
    const Ref<GamepadClickSystem> system = Enabled();
    if (!system || !button) return;
    button->OnButtonEnabled.Remove(system, &GamepadClickSystem::ButtonEnabled);
    system->RemoveButtonFromList(button);
}

void GamepadClickSystem::AddGesture(Ref<GestureObjectBase> gestureObject) {
    const Ref<GamepadClickSystem> system = Enabled();
    if (!system || !gestureObject) return;
    if (std::ranges::find(system->GestureObjectList, gestureObject) == system->GestureObjectList.end()) {
        system->GestureObjectList.push_back(gestureObject);
        gestureObject->OnZoneOverHandlers.push_back(Ref<IZoneOverHandler>(system));
    }
    // Runs for a gesture already listed too; AddEvent and EnsureHandlers skip what they already
    // have.
    system->AddClickListener(&gestureObject->Owner());
}

void GamepadClickSystem::RemoveGesture(Ref<GestureObjectBase> gestureObject) {
    const Ref<GamepadClickSystem> system = Enabled();
    if (!system || !gestureObject) return;
    const auto listed = std::ranges::find(system->GestureObjectList, gestureObject);
    if (listed == system->GestureObjectList.end()) return;
    system->GestureObjectList.erase(listed);
    system->ClickActions.SetActive(&gestureObject->Owner(), false);
    std::vector<Ref<IZoneOverHandler>>& handlers = gestureObject->OnZoneOverHandlers;
    if (const auto at = std::ranges::find(handlers, Ref<IZoneOverHandler>(system)); at != handlers.end())
        handlers.erase(at);
    system->RemoveClickListener(&gestureObject->Owner());
}

void GamepadClickSystem::AddButtonToList(Ref<ButtonBase> button) {
    if (std::ranges::find(ButtonList, button) == ButtonList.end()) {
        ButtonList.push_back(button);
        button->OnZoneOver.Add(this, &GamepadClickSystem::OnZoneOver);
        // Selection goes through the same handler as hovering, so a selected button can be clicked
        // without the cursor over it.
        button->OnSelectButton.Add(this, &GamepadClickSystem::OnZoneOver);
    }
    AddClickListener(&button->Owner());
}

void GamepadClickSystem::RemoveButtonFromList(Ref<ButtonBase> button) {
    std::erase(ButtonList, button);
    ClickActions.SetActive(&button->Owner(), false);
    button->OnZoneOver.Remove(this, &GamepadClickSystem::OnZoneOver);
    button->OnSelectButton.Remove(this, &GamepadClickSystem::OnZoneOver);
    RemoveClickListener(&button->Owner());
}

void GamepadClickSystem::ButtonEnabled(Ref<ButtonBase> button, bool enabled) {
    if (!button) return;
    if (enabled)
        AddButtonToList(button);
    else
        RemoveButtonFromList(button);
}

void GamepadClickSystem::AddClickListener(Ref<SceneObject> object) {
    const GamepadSettings settings = SettingsOf(*object);
    // An object can answer two actions: the default one on release, and its own with its own event
    // type.
    if (settings.DefaultBehavior) {
        ClickActions.AddEvent(GamepadSettings::DefaultActionName, InputEventType::Release, settings, object);
        EnsureHandlers(GamepadSettings::DefaultActionName, InputEventType::Release);
    }
    if (settings.ActionName.empty()) return;
    ClickActions.AddEvent(settings.ActionName, settings.InputType, settings, object);
    EnsureHandlers(settings.ActionName, settings.InputType);
}

// Objects on the same action share one delegate, and the table finds them when it fires. Without
// the check for an existing delegate, a second object would make each press run the handler twice.
void GamepadClickSystem::EnsureHandlers(const std::string& actionName, InputEventType type) {
    const auto onPress = [&](void (GamepadClickSystem::*method)(const ActionEvent&)) {
        const Delegate handler(this, method);
        if (!GamepadManager::ExistsInputEventDelegate_ButtonPress(actionName, handler))
            GamepadManager::AddInputEventDelegate_ButtonPress(actionName, handler);
    };
    const auto onRelease = [&](void (GamepadClickSystem::*method)(const ActionEvent&)) {
        const Delegate handler(this, method);
        if (!GamepadManager::ExistsInputEventDelegate_ButtonRelease(actionName, handler))
            GamepadManager::AddInputEventDelegate_ButtonRelease(actionName, handler);
    };
    switch (type) {
    case InputEventType::Press: onPress(&GamepadClickSystem::OnGamepadPress); break;
    case InputEventType::Release: onRelease(&GamepadClickSystem::OnGamepadRelease); break;
    case InputEventType::Both:
        onPress(&GamepadClickSystem::OnGamepadPress);
        onRelease(&GamepadClickSystem::OnGamepadRelease);
        break;
    // A hold needs both ends: the press starts the wait and the release cancels it.
    case InputEventType::PressAndHold:
        onPress(&GamepadClickSystem::OnGamepadHoldPress);
        onRelease(&GamepadClickSystem::OnGamepadHoldRelease);
        break;
    }
}

// The press and release handlers stay for the run; the hold release goes once no hold of its action is left, so a
// hold of another object let go early is still cancelled.
void GamepadClickSystem::RemoveClickListener(Ref<SceneObject> object) {
    if (!object) return;
    // The keys are worked out from the settings as they are now, so these must still match the
    // ones AddClickListener used, or the entry stays in the table.
    const GamepadSettings settings = SettingsOf(*object);
    if (settings.DefaultBehavior)
        ClickActions.RemoveEvent(GamepadSettings::DefaultActionName, InputEventType::Release, object);
    if (!settings.ActionName.empty()) ClickActions.RemoveEvent(settings.ActionName, settings.InputType, object);
    DropHoldsOf(object);
    if (!ClickActions.HasHoldValues(settings.ActionName))
        GamepadManager::RemoveInputEventDelegate_ButtonRelease(
            settings.ActionName, Delegate(this, &GamepadClickSystem::OnGamepadHoldRelease));
}

// A wait still running would otherwise click the object after it was unregistered.
void GamepadClickSystem::DropHoldsOf(Ref<SceneObject> object) {
    std::erase_if(mHoldActionValues, [&](const ClickActionValue& value) { return value.Subscriber == object; });
    if (progressBarOwner == object) RemoveProgressBar();
}

// Gestures report hovering here and buttons through OnZoneOver; both end in the same table flag.
bool GamepadClickSystem::ZoneOver(Ref<GestureObjectBase> object, bool over) {
    if (object) OnZoneOverObject(&object->Owner(), over);
    return false;
}

void GamepadClickSystem::OnZoneOver(Ref<ButtonBase> button, bool over) {
    if (button) OnZoneOverObject(&button->Owner(), over);
}

void GamepadClickSystem::OnZoneOverObject(Ref<SceneObject> object, bool over) { ClickActions.SetActive(object, over); }

void GamepadClickSystem::OnGamepadPress(const ActionEvent& event) {
    // Both is looked up here and on release as well, so such an object can be clicked twice in one
    // push of the button.
    Dispatch(event.action, {InputEventType::Press, InputEventType::Both});
}

void GamepadClickSystem::OnGamepadRelease(const ActionEvent& event) {
    Dispatch(event.action, {InputEventType::Release, InputEventType::Both});
}

void GamepadClickSystem::Dispatch(const std::string& actionName, std::initializer_list<InputEventType> types) {
    std::vector<ClickActionValue> values;
    for (const InputEventType type : types)
        std::ranges::copy(ClickActions.Values(actionName, type), std::back_inserter(values));
    CallActions(values, actionName);
}

// Clicks may enable and disable buttons, and so change the table: the values are a copy, and the scratch lists are
// taken out while clicking.
void GamepadClickSystem::CallActions(const std::vector<ClickActionValue>& values, const std::string& actionName) {
    std::vector<ClickActionValue> hovered = std::move(cashedProcessActionVales);
    std::vector<ClickActionValue> others = std::move(cashedProcessActionValesLowPriority);
    for (ClickActionValue value : values) {
        // An unreachable button is demoted, not dropped: with ClickActiveCases::Always it can
        // still go into the second list, otherwise Activated turns it down.
        if (value.IsActive && !ReachableNow(value)) value.IsActive = false;
        if (!value.Activated(actionName)) continue;
        (value.IsActive ? hovered : others).push_back(value);
    }
    for (const ClickActionValue& value : hovered) ProcessClick(value.Subscriber);
    // Objects that are not hovered get the click just when no hovered one took it. If a hovered
    // button and an Always object share an action, the button alone is clicked; move away, and the
    // next event clicks the other.
    if (hovered.empty()) {
        for (const ClickActionValue& value : others) {
            ProcessClick(value.Subscriber);
            AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_GamepadClick, {value.Settings.ActionName});
        }
    }
    // Handed back empty but with their capacity, since the next call appends to them without
    // clearing.
    hovered.clear();
    others.clear();
    cashedProcessActionVales = std::move(hovered);
    cashedProcessActionValesLowPriority = std::move(others);
}

void GamepadClickSystem::ProcessClick(Ref<SceneObject> object) {
    if (!object) return;
    const std::vector<Ref<IClickHandler>> handlers = object->GetComponents<IClickHandler>();
    for (const Ref<IClickHandler>& handler : handlers) {
        // An earlier handler may have destroyed this one, so each reference is checked again just
        // before use.
        if (IClickHandler* live = handler.Get()) live->GetClickAction();
    }
    // The press effect plays for objects that had a handler and survived the click.
    if (handlers.empty() || !object) return;
    for (const Ref<GamepadIcon_PressEffect>& effect : object->GetComponentsInChildren<GamepadIcon_PressEffect>())
        if (effect) effect->StartEffect();
}

void GamepadClickSystem::OnGamepadHoldPress(const ActionEvent& event) {
    // One counter serves all running holds, and a hold press starts it from zero.
    mHoldTimeCounter = 0;
    const std::vector<ClickActionValue> values = ClickActions.Values(event.action, InputEventType::PressAndHold);
    if (values.empty()) return;
    Log::Info(fmt::format("OnGamepadHoldPress. ActionValues count = {}", values.size()));
    for (const ClickActionValue& value : values) {
        Log::Info(fmt::format("Settings HoldTime {}, HoldTimeCounter {}", value.Settings.HoldTime, mHoldTimeCounter));
        if (!value.Activated(event.action) || !value.Subscriber) continue;
        // A hold already waiting for this object and action is not listed again, which would click
        // it twice when due.
        const bool running = std::ranges::any_of(mHoldActionValues, [&](const ClickActionValue& held) {
            return held.Subscriber == value.Subscriber && held.Settings.ActionName == value.Settings.ActionName;
        });
        if (!running) mHoldActionValues.push_back(value);
        // There is one bar at a time: with several entries the last activated one shows it, at its
        // icon point if it has one.
        RemoveProgressBar();
        const Ref<SceneObject> parent = value.Settings.IconPoint ? value.Settings.IconPoint : value.Subscriber;
        progressBar = RadialProgressBar::Create(value.Settings.HoldTime, parent);
        progressBarOwner = value.Subscriber;
    }
}

void GamepadClickSystem::OnGamepadHoldRelease(const ActionEvent& event) {
    RemoveProgressBar();
    // Holds on other actions go on waiting. One that has come due has already left the list, so a
    // late release cancels nothing.
    std::erase_if(mHoldActionValues,
                  [&](const ClickActionValue& value) { return value.Settings.ActionName == event.action; });
}

void GamepadClickSystem::UpdateHold(float deltaTime) {
    if (mHoldActionValues.empty()) return;
    mHoldTimeCounter += deltaTime;
    // Due entries are taken out of the list before the first is clicked, because a click may
    // unregister objects and so change the list; it also makes each hold click once. With a
    // HoldTime of 1 and steps of 0.25, the fourth call reaches 1 and clicks.
    std::vector<ClickActionValue> due;
    for (const ClickActionValue& value : mHoldActionValues) {
        if (value.Settings.HoldTime <= mHoldTimeCounter) due.push_back(value);
    }
    std::erase_if(mHoldActionValues,
                  [this](const ClickActionValue& value) { return value.Settings.HoldTime <= mHoldTimeCounter; });
    for (const ClickActionValue& value : due) ProcessClick(value.Subscriber);
}

void GamepadClickSystem::RemoveProgressBar() {
    if (progressBar) progressBar->DestroySelf();
    progressBar = nullptr;
    // The owner is forgotten together with the bar, so DropHoldsOf cannot match an object whose
    // bar is gone.
    progressBarOwner = nullptr;
}

} // namespace VX
