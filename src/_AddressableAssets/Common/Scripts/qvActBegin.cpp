/*
 * Holds the game paused from creation to destruction when a title action is still to run, and
 * otherwise shows the menu at once. OnCreate decides which in bAnimation; OnFirstFrame records the
 * act, subscribes to finished actions and asks for the menu, which MenuLoaded keeps hidden. When
 * the title action finishes, OnActionExecuteFinish shows the menu and destroys the component, a
 * frame later on wide screens, and OnDestroy then lifts the pause.
 */
#include "_AddressableAssets/Common/Scripts/qvActBegin.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "_AddressableAssets/Common/Scripts/Achievements/qvAchievementsChecker.h"

ENGINE_TYPE(QV1::qvActBegin, Engine::Component, Act, ActAnimationAction, bAnimation, counter);

namespace QV1 {
namespace {

constexpr const char* kMenuName = "AdventureMenu";

// The number only goes up: with act 3 recorded, entering a room of act 2 leaves it at 3.
void RaiseCurrentAct(int act) {
    const Ref<qvAchievementsChecker> checker = qvAchievementsChecker::Instance();
    if (checker && checker->CurrentAct() < act) checker->SetCurrentAct(act);
}

} // namespace

void qvActBegin::OnCreate() {
    const Ref<advAction> action = ActAnimationAction ? ActAnimationAction->Action() : nullptr;
    // An action that has already run counts as no title, since waiting for it to finish could hold
    // the pause for good.
    bAnimation = action && !action->IsExecuted();
    // Taken in this component's name and given back in OnDestroy, so destroying the component
    // early also ends the pause.
    if (bAnimation) vxApplication::SetPause(this, true);
}

void qvActBegin::OnFirstFrame() {
    RaiseCurrentAct(Act);
    // Subscribed before the menu manager is looked for, so that the title's end still destroys
    // this component and lifts the pause when there is no manager.
    advActionsManager::OnActionExecuteFinish.Add(this, &qvActBegin::OnActionExecuteFinish);
    subscribed_ = true;
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    if (!menus) return;
    if (!bAnimation) {
        menus->ShowGameplayMenu(kMenuName, ScenesLoader::GetSceneRoot(&Owner()), /*forceReload=*/false,
                                /*visible=*/true, nullptr, /*bHideInventory=*/false,
                                advGameplayMenuManager::MenuMode::Adventure);
        return;
    }
    // The room's own menu selector may show the menu too; each showing is taken back while the title plays.
    advGameplayMenuManager::OnMenuShowHandler.Add(this, &qvActBegin::MenuLoaded);
    menus->ShowGameplayMenu(kMenuName, nullptr, /*forceReload=*/false, /*visible=*/false, nullptr,
                            /*bHideInventory=*/false, advGameplayMenuManager::MenuMode::Adventure);
    // Hides the menu at once as well, without waiting for the next showing to be announced.
    MenuLoaded();
}

void qvActBegin::OnFrame() {
    // Runs on the first few frames of a title only, five by default; the icons are searched for
    // anew each time, so late ones are caught too.
    if (!bAnimation || counter <= 0) return;
    --counter;
    for (const Ref<GamepadZoneIcon>& icon : FindComponents<GamepadZoneIcon>()) Destroy(&icon->Owner());
}

void qvActBegin::MenuLoaded() {
    if (!bAnimation) return;
    if (const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance()) menus->SetMenuVisible(false);
}

void qvActBegin::OnActionExecuteFinish(Ref<advAction> action) {
    // The event is shared by all actions, so any but the title's own is ignored.
    if (!action || !ActAnimationAction || action != ActAnimationAction->Action()) return;
    // Must go before the menu is shown: bAnimation is still true, so MenuLoaded would hide the
    // menu again.
    advGameplayMenuManager::OnMenuShowHandler.Remove(this, &qvActBegin::MenuLoaded);
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    const Ref<SceneObject> menu = menus ? menus->GetGameplayMenuRoot() : nullptr;
    if (menu) menus->SetMenuVisible(true);
    // On a wide screen the menu slides in; it is given a frame before the game goes on.
    if (vxApplication::IsWideScreen() && menu && menu->IsActiveInHierarchy()) {
        StartRoutine(PlayGameplayMenuAnim(menu));
        return;
    }
    Destroy(this);
}

Routine qvActBegin::PlayGameplayMenuAnim(Ref<SceneObject> menu) {
    co_await NextFrame();
    MenuAnimEnd(menu);
}

void qvActBegin::MenuAnimEnd(Ref<SceneObject> /*menu*/) { Destroy(this); }

void qvActBegin::OnDestroy() {
    // The component may be destroyed before its first frame, when this subscription has not been
    // made yet.
    if (subscribed_) advActionsManager::OnActionExecuteFinish.Remove(this, &qvActBegin::OnActionExecuteFinish);
    advGameplayMenuManager::OnMenuShowHandler.Remove(this, &qvActBegin::MenuLoaded);
    if (bAnimation) vxApplication::SetPause(this, false);
}

} // namespace QV1
