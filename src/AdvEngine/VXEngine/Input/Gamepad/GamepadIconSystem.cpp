/*
 * Keeps two kinds of gamepad marks: action icons on registered buttons and one zone icon for
 * whatever the cursor hovers. Buttons and gesture objects enter through the static Add methods,
 * which do nothing unless Enabled finds a system. ButtonList holds the enabled buttons with their
 * settings, and mCurrentButtonIcons holds what is on screen, keyed by button and then action name.
 * Selection, finished actions and a change of input re-run TryShowButtonIcon or take icons down.
 * Hover events go to ShowZoneIcon and RemoveZoneIcon, which share mCurrentZoneIcon and
 * mCurrentZoneTranform.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconSystem.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/Input/CursorsManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconsList.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>

ENGINE_TYPE(VX::GamepadIconSystem, Engine::Component);

namespace VX {

namespace {

// The object's own settings component wins, then the manager's defaults; without a manager the
// empty settings apply.
GamepadSettings SettingsOf(const SceneObject& object) {
    if (const Ref<GamepadObjectSettings> own = object.GetComponent<GamepadObjectSettings>()) return own->Settings;
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    return manager ? manager->DefaultSettings : GamepadSettings::Empty();
}

bool GamepadIsInput() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsGamepadActive();
}

// Matches a zone's action by name, in either spelling; an object without a zone or an action does
// not count.
bool ClosesZoom(const SceneObject& object) {
    const Ref<Adv::advActionMB> zone = object.GetComponent<Adv::advActionMB>();
    if (!zone || !zone->Action()) return false;
    const std::string& name = zone->Action()->ActionName();
    return name == "Close_Zoom" || name == "CloseZoom";
}

// Takes its reference by value, so the icon stays reachable through all three steps even if the
// caller's map entry changes meanwhile.
void DeleteIcon(Ref<GamepadButtonIcon> icon) {
    if (!icon) return;
    icon->ToDestroy = true;
    icon->Delete();
    Destroy(&icon->Owner());
}

} // namespace

Ref<GamepadIconSystem> GamepadIconSystem::Enabled() {
    if (!vxApplication::IsGamepadEnabled()) return nullptr;
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    return manager ? manager->IconSystem() : nullptr;
}

void GamepadIconSystem::OnCreate() {
    vxInputManager::OnGamepadActivated.Add(this, &GamepadIconSystem::GamepadWasActivate);
    Adv::advActionsManager::OnActionExecuteFinish.Add(this, &GamepadIconSystem::OnActionExecuteFinish);
}

void GamepadIconSystem::OnDestroy() {
    vxInputManager::OnGamepadActivated.Remove(this, &GamepadIconSystem::GamepadWasActivate);
    Adv::advActionsManager::OnActionExecuteFinish.Remove(this, &GamepadIconSystem::OnActionExecuteFinish);
}

void GamepadIconSystem::AddButton(Ref<ButtonBase> button) {
    const Ref<GamepadIconSystem> system = Enabled();
    if (!system || !button) return;
    // A button refused here is not subscribed to either, so enabling it later does not register
    // it.
    if (!SettingsOf(button->Owner()).ShowIcon || button->Owner().Name() == "Modal") return;
    system->AddButtonToList(button);
    // Removing first keeps a single subscription when the same button is added twice. It is made
    // even if AddButtonToList turned the button down as disabled: ButtonEnabled then adds it once
    // it is enabled.
    button->OnButtonEnabled.Remove(system, &GamepadIconSystem::ButtonEnabled);
    button->OnButtonEnabled.Add(system, &GamepadIconSystem::ButtonEnabled);
}

void GamepadIconSystem::RemoveButton(Ref<ButtonBase> button) {
    const Ref<GamepadIconSystem> system = Enabled();
    if (!system || !button) return;
    system->RemoveButtonFromList(button);
    // Only here does the enable subscription end; RemoveButtonFromList leaves it, so that a button
    // merely disabled can come back.
    button->OnButtonEnabled.Remove(system, &GamepadIconSystem::ButtonEnabled);
}

void GamepadIconSystem::AddGesture(Ref<GestureObjectBase> gestureObject) {
    const Ref<GamepadIconSystem> system = Enabled();
    if (!system || !gestureObject) return;
    system->GestureObjectList.push_back(gestureObject);
    // The system registers itself as a hover handler, so the object's hover changes arrive in
    // ZoneOver.
    gestureObject->OnZoneOverHandlers.push_back(Ref<IZoneOverHandler>(system));
}

void GamepadIconSystem::RemoveGesture(Ref<GestureObjectBase> gestureObject) {
    const Ref<GamepadIconSystem> system = Enabled();
    if (!system || !gestureObject) return;
    if (const auto at = std::ranges::find(system->GestureObjectList, gestureObject);
        at != system->GestureObjectList.end())
        system->GestureObjectList.erase(at);
    // The same reference that AddGesture pushed is looked up here; only the first match is erased.
    std::vector<Ref<IZoneOverHandler>>& handlers = gestureObject->OnZoneOverHandlers;
    if (const auto at = std::ranges::find(handlers, Ref<IZoneOverHandler>(system)); at != handlers.end())
        handlers.erase(at);
}

void GamepadIconSystem::AddButtonToList(Ref<ButtonBase> button) {
    // The check for a known button also keeps the two subscriptions below from being made twice.
    if (ButtonList.contains(button) || !button->IsButtonEnabled()) return;
    // The entry must exist before TryShowButtonIcon, which reads the settings from ButtonList and
    // gives up on an unlisted button.
    ButtonList[button] = SettingsOf(button->Owner());
    TryShowButtonIcon(button);
    button->OnSelectButton.Add(this, &GamepadIconSystem::ButtonSelected);
    button->OnZoneOver.Add(this, &GamepadIconSystem::OnZoneOver);
}

void GamepadIconSystem::RemoveButtonFromList(Ref<ButtonBase> button) {
    if (!ButtonList.contains(button)) return;
    // Icons go first: erasing the button from mCurrentButtonIcons before this would drop the
    // references needed to delete them. Forced, so always-shown icons go too.
    TryHideButtonIcon(button, /*forced=*/true);
    ButtonList.erase(button);
    mCurrentButtonIcons.erase(button);
    button->OnSelectButton.Remove(this, &GamepadIconSystem::ButtonSelected);
    button->OnZoneOver.Remove(this, &GamepadIconSystem::OnZoneOver);
    // Both tests are needed, since RemoveZoneIcon clears the icon but leaves mCurrentZoneTranform
    // pointing at the last object.
    if (mCurrentZoneIcon && mCurrentZoneTranform == Ref<SceneObject>(&button->Owner())) RemoveZoneIcon();
}

void GamepadIconSystem::ButtonEnabled(Ref<ButtonBase> button, bool enabled) {
    if (!button) return;
    if (enabled)
        AddButtonToList(button);
    else
        RemoveButtonFromList(button);
}

// Only ever adds an icon: when the conditions fail it returns and leaves any existing one in
// place. Safe to call repeatedly, because ShowButtonIcon skips an action that already has its
// icon.
void GamepadIconSystem::TryShowButtonIcon(Ref<ButtonBase> button) {
    if (!GamepadIsInput() || !button) return;
    const auto found = ButtonList.find(button);
    if (found == ButtonList.end()) return;
    const GamepadSettings& settings = found->second;
    // Apart from Always, the case must agree with the button's state. WhenEnabled on an active
    // button gives true == true and shows; on an inactive one true == false and does not. Any
    // other case is the reverse: false == false shows on an inactive button.
    const bool shown = settings.ShowIconCase == ShowIconCases::Always ||
                       (settings.ShowIconCase == ShowIconCases::WhenEnabled) == button->IsButtonActive();
    if (shown && !settings.ActionName.empty()) ShowButtonIcon(button, settings.ActionName, settings.IconPoint);
}

// Action marks are panel marks: a button that is not on a canvas has no place for one.
void GamepadIconSystem::ShowButtonIcon(Ref<ButtonBase> button, const std::string& actionName,
                                       Ref<SceneObject> iconPoint) {
    if (actionName.empty() || ButtonIcon(button, actionName)) return;
    if (!button->Owner().GetComponentInParents<UI::Canvas>()) return;
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    const Ref<GamepadIconsList> icons = manager ? manager->IconsList() : nullptr;
    if (!icons) return;
    const Ref<GamepadButtonIcon> iconTemplate = icons->GetButtonIconPrefabByAction(actionName);
    if (!iconTemplate) return;
    // Recorded only when creation succeeds, so after a failure a later call tries again.
    if (const Ref<GamepadButtonIcon> icon = iconTemplate->Create(&button->Owner(), iconPoint, actionName, false))
        mCurrentButtonIcons[button][actionName] = icon;
}

// Uses find rather than indexing, so asking about a button or action never creates an empty entry.
Ref<GamepadButtonIcon> GamepadIconSystem::ButtonIcon(Ref<ButtonBase> button, const std::string& actionName) const {
    const auto icons = mCurrentButtonIcons.find(button);
    if (icons == mCurrentButtonIcons.end()) return nullptr;
    const auto icon = icons->second.find(actionName);
    return icon == icons->second.end() ? nullptr : icon->second;
}

// Unless forced, an always-shown icon stays, but for the click action's, which shows only on the selected button.
void GamepadIconSystem::TryHideButtonIcon(Ref<ButtonBase> button, bool forced) {
    const auto icons = mCurrentButtonIcons.find(button);
    if (icons == mCurrentButtonIcons.end()) return;
    const auto settings = ButtonList.find(button);
    // A button no longer in ButtonList counts as not always shown, so its icons all go.
    const bool always = settings != ButtonList.end() && settings->second.ShowIconCase == ShowIconCases::Always;
    const bool options = button && button->Owner().Name() == "Options";
    // Erases only the action entries; the button's own, perhaps empty, map stays until
    // RemoveButtonFromList or GamepadWasActivate clears it.
    std::erase_if(icons->second, [&](const auto& entry) {
        if (!forced && always && entry.first != GamepadSettings::DefaultActionName) return false;
        if (options) Log::Info("Hide button Options");
        DeleteIcon(entry.second);
        return true;
    });
}

void GamepadIconSystem::ButtonSelected(Ref<ButtonBase> button, bool selected) {
    // Selecting goes through the same conditions as any other showing, so it does not force an
    // icon to appear.
    if (selected)
        TryShowButtonIcon(button);
    else
        TryHideButtonIcon(button, /*forced=*/false);
}

void GamepadIconSystem::OnActionExecuteFinish(Ref<Adv::advAction> /*action*/) {
    // An action may have changed which buttons are active, so every listed button is tried again.
    // The loop walks a copy, so a button added or removed while an icon is being made cannot
    // invalidate the iteration.
    for (const auto& [button, settings] : std::map(ButtonList)) TryShowButtonIcon(button);
}

// Leaving the gamepad deletes every icon, always-shown ones included, but keeps ButtonList, from
// which the icons are rebuilt when the gamepad returns.
void GamepadIconSystem::GamepadWasActivate(bool active) {
    if (active) {
        for (const auto& [button, settings] : std::map(ButtonList)) TryShowButtonIcon(button);
        return;
    }
    for (auto& [button, icons] : mCurrentButtonIcons) {
        for (auto& [action, icon] : icons) DeleteIcon(icon);
    }
    // The loop above only deletes the icons; without clearing, ButtonIcon would still find the old
    // entries and ShowButtonIcon would not make new ones.
    mCurrentButtonIcons.clear();
    RemoveZoneIcon();
}

// A gesture object whose own cursor carries a zone icon shows that one itself; a second would stand on top of it.
bool GamepadIconSystem::ZoneOver(Ref<GestureObjectBase> object, bool over) {
    const Ref<ClickableObject> clickable = object.As<ClickableObject>();
    if (!clickable) return false;
    if (!over) {
        // A leave counts only for the object that holds the icon. If B is entered before A's leave
        // arrives, mCurrentZoneTranform is already B and A's late leave does not take B's icon
        // away.
        if (mCurrentZoneTranform == Ref<SceneObject>(&object->Owner())) RemoveZoneIcon();
        return false;
    }
    // Runs before the test of the object's own cursor, so entering an object with its own icon
    // still clears the previous object's.
    RemoveZoneIcon();
    const Ref<Cursor> own = object->OverCursor();
    if (own && own->GamepadIcon()) return false;
    ShowZoneIcon(&object->Owner());
    return false;
}

// Same order rule as ZoneOver: a late leave from another button is ignored, and an enter replaces
// the old icon.
void GamepadIconSystem::OnZoneOver(Ref<ButtonBase> button, bool over) {
    if (!button) return;
    if (!over) {
        if (mCurrentZoneTranform == Ref<SceneObject>(&button->Owner())) RemoveZoneIcon();
        return;
    }
    RemoveZoneIcon();
    ShowZoneIcon(&button->Owner());
}

// Callers remove the old icon first; this overwrites mCurrentZoneIcon without destroying what it
// held. Any failed condition therefore leaves no zone icon.
void GamepadIconSystem::ShowZoneIcon(Ref<SceneObject> transform) {
    if (!transform || !GamepadIsInput()) return;
    const Ref<vxInputManager> input = vxInputManager::Instance();
    // While arrows select elements there is no zone icon, even if a hover is reported.
    if (input && input->IsGamepadArrowsSelect()) return;
    if (transform->GetComponent<ZoomableObject>() || transform->Name() == "Modal" || ClosesZoom(*transform)) return;
    if (!SettingsOf(*transform).ShowIcon) return;
    const Ref<Cursor> cursor = CursorsManager::GetGamepadCursor();
    if (!cursor || !cursor->GamepadIcon()) return;
    mCurrentZoneIcon = GamepadZoneIcon::Create(cursor->GamepadIcon(), transform, Vec3(0));
    // Set only together with an icon, so the leave tests compare against the last object that
    // really got one.
    mCurrentZoneTranform = transform;
}

void GamepadIconSystem::RemoveZoneIcon() {
    // The field is emptied before the destroy, so a second call finds nothing and does nothing.
    if (const Ref<GamepadZoneIcon> icon = std::exchange(mCurrentZoneIcon, nullptr)) Destroy(&icon->Owner());
}

} // namespace VX
