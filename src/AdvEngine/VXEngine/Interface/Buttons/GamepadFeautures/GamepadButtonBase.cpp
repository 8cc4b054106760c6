/*
 * Turns a gamepad action into clicks on the interface buttons and clickables of one object, and
 * keeps the icon beside it up to date. OnCreate registers the component and collects its targets;
 * from the first frame on, the gamepad's state switches the component on and off. Icons come with
 * a delay: ShowButton starts LateShow, which calls ShowButtonIcon, which leaves the copying to
 * CreateIcon. Press and release both end in ClickOnButton. Hover arrives from the over-zone
 * through ZoneOver, which locks or unlocks the buttons, and LeaveHover undoes it.
 */
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonBase.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconsList.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

#include <algorithm>

ENGINE_TYPE(VX::GamepadButtonBase, Engine::Component, ActionName, ShowIcon, IconPoint, ShowIconCase, OverZone,
            MyButtons, MyClickables);

namespace VX {

namespace {

// Filled in OnCreate and emptied in OnDestroy, so disabled buttons are listed too.
RunStatic<std::vector<Ref<GamepadButtonBase>>> liveButtons;

constexpr int kShowDelayFrames = 3;

// An object whose root has no RootObject counts as not paused.
bool ScenePaused(const SceneObject& object) {
    const Ref<RootObject> root = object.Root()->GetComponent<RootObject>();
    return root && vxApplication::IsPause(root);
}

} // namespace

const std::vector<Ref<GamepadButtonBase>>& GamepadButtonBase::GetGamepadButtonBaseList() { return *liveButtons; }

void GamepadButtonBase::OnCreate() {
    liveButtons->push_back(this);
    VarInit();
    if (ShowIcon) ShowButton();
}

void GamepadButtonBase::OnFirstFrame() {
    SetEnabled(GamepadManager::IsEnabled());
    // Bound until OnDestroy and not just while enabled: the handler is what enables the component
    // again, so a disabled button must still hear it.
    GamepadManager::OnActivate.Add(this, &GamepadButtonBase::OnInputMapActivate);
}

void GamepadButtonBase::OnEnable() {
    if (ShowIcon) ShowButton();
    Adv::advActionsManager::OnActionExecuteFinish.Add(this, &GamepadButtonBase::HandleActionExecuteFinish);
    if (!OverZone) return;
    Lists::AddOnce(OverZone->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    OverZone->SetEnabled(true);
}

void GamepadButtonBase::OnDisable() {
    Adv::advActionsManager::OnActionExecuteFinish.Remove(this, &GamepadButtonBase::HandleActionExecuteFinish);
    if (OverZone) {
        OverZone->SetEnabled(false);
        std::erase(OverZone->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    }
    // With the handler off the zone's list, no leave would arrive any more, so the hover is ended
    // here.
    LeaveHover();
}

void GamepadButtonBase::OnDestroy() {
    HideButtonIcon();
    std::erase(*liveButtons, Ref<GamepadButtonBase>(this));
    GamepadManager::OnActivate.Remove(this, &GamepadButtonBase::OnInputMapActivate);
}

void GamepadButtonBase::VarInit() {
    // Lists set up beforehand win; only an empty one is filled from the owner. This happens once,
    // while the action is looked for on each call until one is found.
    if (!componentsCollected_) {
        if (MyButtons.empty()) MyButtons = Owner().GetComponents<ButtonBase>();
        if (MyClickables.empty()) MyClickables = Owner().GetComponents<ClickableObject>();
        componentsCollected_ = true;
    }
    if (!myActionMB_) myActionMB_ = Owner().GetComponent<Adv::advActionMB>();
}

// Icons.

void GamepadButtonBase::ShowButton() {
    if (Owner().IsActiveInHierarchy()) StartRoutine(LateShow());
}

Routine GamepadButtonBase::LateShow() {
    // The conditions are tested after the wait, because the gamepad may have been switched off
    // meanwhile. Waits can overlap; a later one finds the icon already there and keeps or rebuilds
    // it.
    for (int frame = 0; frame < kShowDelayFrames; ++frame) co_await NextFrame();
    if (GamepadManager::IsEnabled() && ShowIcon) ShowButtonIcon();
}

void GamepadButtonBase::HandleActionExecuteFinish(Ref<Adv::advAction> /*action*/) {
    if (ShowIcon) ShowButton();
}

void GamepadButtonBase::ShowButtonIcon() {
    VarInit();
    if (buttonIcon_) {
        // Only a zone's icon can go stale: its action may have become runnable or spent.
        if (!myActionMB_) return;
        // The old icon goes before the tests below, so it also disappears when its case no longer
        // holds. With WhenEnabled and an action that can no longer run, for example, IsActive may
        // now be false and no new icon follows.
        HideButtonIcon();
    }
    if (ActionName.empty() || ActionName == "Close_Zoom") return;
    const bool active = IsActive();
    if ((ShowIconCase == ShowIconCases::WhenEnabled && !active) ||
        (ShowIconCase == ShowIconCases::WhenDisabled && active))
        return;
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    const Ref<GamepadIconsList> icons = gamepad ? gamepad->IconsList() : nullptr;
    if (!icons) return;
    const std::string element = gamepad->GetButtonByAction(ActionName);
    if (element.empty()) return;
    // A single entry in MyButtons is enough to ask for the interface variant; otherwise the scene
    // variant is asked for. If DefaultIcon is missing as well, CreateIcon makes nothing.
    Ref<GamepadButtonIcon> iconTemplate = icons->GetButtonIconPrefab(element, /*uiIcon=*/!MyButtons.empty());
    if (!iconTemplate) iconTemplate = icons->DefaultIcon;
    CreateIcon(iconTemplate, element);
}

void GamepadButtonBase::CreateIcon(Ref<GamepadButtonIcon> iconTemplate, const std::string& buttonName) {
    if (iconTemplate) buttonIcon_ = iconTemplate->Create(this, buttonName, /*hold=*/false);
}

void GamepadButtonBase::HideButtonIcon() {
    // The field is cleared before the teardown, so a second call finds nothing to remove. Delete
    // must come before Destroy, as it is the icon's chance to react.
    const Ref<GamepadButtonIcon> icon = std::exchange(buttonIcon_, nullptr);
    if (!icon) return;
    icon->ToDestroy = true;
    icon->Delete();
    Destroy(&icon->Owner());
}

// State.

bool GamepadButtonBase::IsActive() const {
    if (myActionMB_ && myActionMB_->Action() && myActionMB_->Action()->CanExecute() &&
        myActionMB_->IsActiveAndEnabled())
        return true;
    // Empty references count as disabled, and an object with no action, button or clickable is
    // inactive.
    if (std::ranges::any_of(MyButtons,
                            [](const Ref<ButtonBase>& button) { return button && button->IsButtonEnabled(); }))
        return true;
    return std::ranges::any_of(MyClickables, [](const Ref<ClickableObject>& clickable) {
        return clickable && clickable->IsActiveAndEnabled();
    });
}

void GamepadButtonBase::OnActivate(bool active) {
    // Before VarInit has run the lists may be incomplete, so the call is dropped whole and
    // bActivate_ keeps its value.
    if (!componentsCollected_) return;
    bActivate_ = active;
    for (const Ref<ButtonBase>& button : MyButtons) {
        if (button) button->SetLocked(!active);
    }
}

void GamepadButtonBase::OnInputMapActivate(bool active) {
    SetEnabled(active);
    if (!active) {
        HideButtonIcon();
        // Does nothing if the hover has already ended, so it does not matter whether OnDisable got
        // there first.
        LeaveHover();
        return;
    }
    if (ShowIcon && IsActiveAndEnabled()) ShowButton();
}

// A hover that ends takes the object's interface buttons out of the pad's reach; once the pad is no longer the
// input they are left unlocked, or the mouse and fingers could not press them any more.
void GamepadButtonBase::LeaveHover() {
    if (!isOver_) return;
    isOver_ = false;
    OnActivate(false);
    if (!GamepadManager::IsEnabled()) {
        for (const Ref<ButtonBase>& button : MyButtons) {
            if (button) button->SetLocked(false);
        }
    }
}

// Clicks.

void GamepadButtonBase::OnButtonPress(const ActionEvent& /*event*/) {
    if (GamepadManager::IsEnabled()) ClickOnButton();
}

void GamepadButtonBase::OnButtonRelease(const ActionEvent& /*event*/) {
    if (GamepadManager::IsEnabled()) ClickOnButton();
}

void GamepadButtonBase::ClickOnButton() {
    bool clicked = false;
    // Walks a copy, so a click that changes MyButtons cannot upset the loop; the clickables below
    // are handled the same way. Each button is tested just before its own click, since an earlier
    // click may have disabled it.
    for (const Ref<ButtonBase>& button : std::vector(MyButtons)) {
        if (!button || !button->IsButtonEnabled()) continue;
        button->Click();
        clicked = true;
    }
    const Ref<GameManager> game = GameManager::Instance();
    const bool gameplayLocked = game && game->IsGameplayLocked();
    // The gameplay lock and the pause hold back only the scene's clickables. Interface buttons
    // were clicked above regardless, so a menu still answers the pad during a pause.
    if (!gameplayLocked && !vxApplication::IsPaused()) {
        for (const Ref<ClickableObject>& clickable : std::vector(MyClickables)) {
            // Asked for each clickable anew, because the click before it may have paused the
            // scene.
            if (!clickable || ScenePaused(Owner())) continue;
            clickable->Click(Vec3(0));
            clicked = true;
        }
    }
    // The press effects play only when something was really clicked.
    if (!clicked) return;
    if (buttonIcon_) buttonIcon_->OnButtonClick();
    if (!OverZone) return;
    if (const Ref<GamepadZoneIcon> zoneIcon = OverZone->GamepadIcon()) zoneIcon->OnButtonClick();
}

bool GamepadButtonBase::ZoneOver(Ref<GestureObjectBase> /*object*/, bool over) {
    // Hover is ignored while the gamepad is off; otherwise a leave would lock the interface
    // buttons for the mouse.
    if (!GamepadManager::IsEnabled()) return false;
    // Set before the calls below, so that OnButtonOver and the event's listeners already read the
    // new state from IsOver.
    isOver_ = over;
    OnActivate(over);
    OnButtonOver(over);
    OnButtonOverEvent.Raise(this, over);
    return false;
}

} // namespace VX
