/*
 * Asks the game manager for a hint when the item's drag starts, and to close it when the drag
 * ends, when the awaited action executes or when the component is destroyed. Handlers are added in
 * OnEnable and removed in OnDisable, and the two lists must stay matched.
 */
#include "AdvEngine/AdventureEngine/Tutorials/UseItemHint.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

ENGINE_TYPE(Adv::UseItemHint, Engine::Component, textID, count, isLoop, ActionToExecute, showAlways);

namespace Adv {

// Looked up once; without a DragableObject only the action event is subscribed.
void UseItemHint::OnCreate() { MyDragable = Owner().GetComponent<DragableObject>(); }

void UseItemHint::OnEnable() {
    if (MyDragable) {
        MyDragable->OnDragStart.Add(this, &UseItemHint::MyDragable_OnDragStart);
        MyDragable->OnDragEnd.Add(this, &UseItemHint::MyDragable_OnDragEnd);
    }
    advActionsManager::OnActionExecute.Add(this, &UseItemHint::AdvActionsManager_OnActionExecute);
}

void UseItemHint::OnDisable() {
    if (MyDragable) {
        MyDragable->OnDragStart.Remove(this, &UseItemHint::MyDragable_OnDragStart);
        MyDragable->OnDragEnd.Remove(this, &UseItemHint::MyDragable_OnDragEnd);
    }
    advActionsManager::OnActionExecute.Remove(this, &UseItemHint::AdvActionsManager_OnActionExecute);
}

void UseItemHint::OnDestroy() { CloseHint(); }

void UseItemHint::CloseHint() {
    // Also reached from OnDestroy, so the manager may be missing.
    if (const Ref<GameManager> game = GameManager::Instance()) game->CloseTutorialPanel();
}

void UseItemHint::MyDragable_OnDragStart(Ref<DragableObject> /*dragable*/) {
    if (!ActionToExecute || !ActionToExecute->Action()) {
        Log::Error("UseItemHint: ActionToExecute is not selected! gameobject = " + Owner().Name(), this);
        return;
    }
    // Checked only at the start of the drag: an action that becomes possible while the item is
    // held does not bring the hint up.
    if (!showAlways && !ActionToExecute->CanExecute()) return;
    if (textID.empty()) {
        Log::Error("UseItemHint: TextID is not selected! gameobject = " + Owner().Name(), this);
        return;
    }
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    // A count of 3 passes the variants and isLoop on; at 0 or below the plain text id is shown and
    // isLoop has no effect.
    if (count > 0) {
        game->ShowTutorialPanel(textID, count, isLoop, /*pendingHint=*/true);
    } else {
        game->ShowTutorialPanel(textID, /*pendingHint=*/true);
    }
}

void UseItemHint::MyDragable_OnDragEnd(Ref<DragableObject> /*dragable*/) { CloseHint(); }

void UseItemHint::AdvActionsManager_OnActionExecute(Ref<advAction> action) {
    if (ActionToExecute && ActionToExecute->Action() == action) CloseHint();
}

} // namespace Adv
