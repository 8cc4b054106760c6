#include "AdvEngine/Minigames/AHO/advAHOController.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "Engine/Scenes/Scenes.h"

ENGINE_TYPE(Minigames::advAHOController, Adv::advHOControllerBase, LastActionInSequenceName, AHOLabel, ActionsToHint);

namespace Minigames {

void advAHOController::OnEnable() {
    advHOControllerBase::OnEnable();
    advActionsManager::OnActionExecute.Add(this, &advAHOController::OnActionExecute);
}

void advAHOController::OnDisable() {
    advHOControllerBase::OnDisable();
    advActionsManager::OnActionExecute.Remove(this, &advAHOController::OnActionExecute);
}

void advAHOController::OnFirstFrame() {
    if (!AHOLabel || PlaceLabel()) return;
    // The HUD of a first scene comes a frame after its stage: the label waits for it.
    advGameplayMenuManager::OnMenuShowHandler.Add(this, &advAHOController::HandleMenuShown);
}

bool advAHOController::PlaceLabel() {
    Ref<SceneObject> parent = Scenes::FindWithTag("HOLabelsParent");
    // The tag is found only on an active list; the menu's own list is there before its mode shows it.
    if (!parent) {
        const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
        const Ref<advGameplayMenu> menu = menus && menus->GetMenuComparer() ? menus->CurrentMenu() : nullptr;
        if (menu) parent = menu->HOLabelsParent;
    }
    if (!parent || !AHOLabel) return false;
    AHOLabel->SetParent(parent, Keep::LocalPose);
    return true;
}

void advAHOController::HandleMenuShown(bool /*reloaded*/) {
    if (PlaceLabel()) advGameplayMenuManager::OnMenuShowHandler.Remove(this, &advAHOController::HandleMenuShown);
}

void advAHOController::OnDestroy() {
    advGameplayMenuManager::OnMenuShowHandler.Remove(this, &advAHOController::HandleMenuShown);
    // The label lives in the HUD now; it goes with its stage.
    if (AHOLabel && !AHOLabel->IsWithin(&Owner())) Destroy(AHOLabel);
    advHOControllerBase::OnDestroy();
}

void advAHOController::OnActionExecute(Ref<advAction> action) {
    if (!action || state != HOState::Started) return;
    if (ActionsToHint.size() > 1) CheckHintChain(action);
    if (action->ActionName() == LastActionInSequenceName) ChangeState(HOState::Finished);
}

void advAHOController::CheckHintChain(Ref<advAction> action) {
    if (action->ActionName() != ActionsToHint.front()) {
        ActionsToHint.clear();
        return;
    }
    ActionsToHint.erase(ActionsToHint.begin());
    if (ActionsToHint.size() > 1) return;
    const Ref<advActionsManager> manager = advActionsManager::GetInstance();
    const Ref<advAction> last = manager ? manager->GetAction(SceneName(), ActionsToHint.front()) : nullptr;
    const Ref<advActionMB> zone = last ? advActionsManager::GetActionMB(last, /*bIncludeDisabled=*/false) : nullptr;
    ActionsToHint.clear();
    if (!zone) return;
    // A step that needs an item is pointed at only while the player drags that item.
    if (const Ref<advInventoryItem> item = last->UseItem()) {
        const Ref<GestureManager> gestures = GestureManager::IfExists();
        if (!gestures || !gestures->IsObjectCaptured(item->ItemName())) return;
    }
    HintEvent(&zone->Owner(), nullptr, false);
}

} // namespace Minigames
