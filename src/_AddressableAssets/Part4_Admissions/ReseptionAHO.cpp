/*
 * While enabled, listens to the actions reported by advActionsManager and hides the shaver when
 * the box opens. Dragging and zooming stay with DragZoomAHO.
 */
#include "_AddressableAssets/Part4_Admissions/ReseptionAHO.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"

ENGINE_TYPE(QV1::ReseptionAHO, QV1::DragZoomAHO, Move_Box, drag_AR_shaver, BoxOpenActionName);

namespace QV1 {

void ReseptionAHO::OnEnable() {
    DragZoomAHO::OnEnable();
    advActionsManager::OnActionExecute.Add(this, &ReseptionAHO::HandleBoxAction);
}

void ReseptionAHO::OnDisable() {
    DragZoomAHO::OnDisable();
    advActionsManager::OnActionExecute.Remove(this, &ReseptionAHO::HandleBoxAction);
}

void ReseptionAHO::HandleBoxAction(Ref<advAction> action) {
    // The event reports other actions too, so the name picks out the box's; a scene without the
    // shaver object is left alone.
    if (action && action->ActionName() == "BoxOpen" && drag_AR_shaver) drag_AR_shaver->SetActive(false);
}

} // namespace QV1
