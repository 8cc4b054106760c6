/*
 * Gathers stateless helpers for hidden-object play: variable names, item counters, handling of
 * scene objects, and searches for what a hint or a cheat can act on. The zone searches share
 * ZonesOfCurrentLevel, which starts from the level GameManager calls current, so without a manager
 * or a level they find nothing. Missing labels, managers or observers are tolerated and lead to a
 * neutral result.
 */
#include "AdvEngine/AdventureEngine/HO/HOHelpers.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/HO/advHOLabel.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "Engine/Motion/ParticleSystem.h"

#include <fmt/format.h>

namespace Adv::HOHelpers {

std::string FirstLaunchVar(const std::string& controllerName, int stage) {
    // Controller "Attic" at stage 2 gives "_HOFirstLaunch_Attic_stage_2", so each stage of each
    // controller has a variable of its own.
    return fmt::format("_HOFirstLaunch_{}_stage_{}", controllerName, stage);
}

bool IsCheatOn(const char* name) {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    return cheats && cheats->GetCheatOn(name);
}

int StageIndex(SceneObject& controllerObject, Ref<advHOObserver>& observer) {
    // The result is written into the caller's reference, so the search through the whole tree from
    // the root is made only while none has been found. Without an observer the stage is 0.
    if (!observer) observer = controllerObject.Root()->GetComponentInChildren<advHOObserver>(Inactive::Include);
    return observer ? observer->CurrentStage() : 0;
}

void ShowItemsCount(int total, int left) {
    if (const Ref<advHOLabel_NumAllItems> all = advHOLabel_NumAllItems::Get()) all->SetNumtems(total);
    ShowLeftCount(left);
}

void ShowLeftCount(int left) {
    if (const Ref<advHOLabel_NumLeftItems> label = advHOLabel_NumLeftItems::Get()) label->SetNumtems(left);
}

bool SetLockMove(bool locked) {
    const Ref<GameManager> manager = GameManager::Instance();
    // False tells the caller that no lock was set or released, because there was no manager to do
    // it.
    if (!manager) return false;
    manager->SetLockMove(locked);
    return true;
}

void Reparent(SceneObject& object, SceneObject& parent, bool keepScale) {
    const Vec3 scale = object.LocalScale();
    object.SetParent(&parent, Keep::WorldPose);
    // Keeping the world pose may change the local scale. Moved from a parent of scale 1 to one of
    // scale 2, a local scale of 1 would become 0.5; putting 1 back makes the object grow with its
    // new parent.
    if (keepScale) object.SetLocalScale(scale);
}

void StopAndDestroy(Ref<SceneObject> effect, float afterSeconds) {
    if (!effect) return;
    // Emission stops first and the object goes later, which gives particles already in the air up
    // to afterSeconds to run out.
    for (const Ref<ParticleSystem>& particles : effect->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        particles->Stop();
    }
    Destroy(effect, afterSeconds);
}

Ref<SceneObject> GetUseItem(Ref<advInventoryItem> item, bool draggableOnlyWhenNotHeld) {
    if (!item) return nullptr;
    const bool held = advInventoryManager::LoadPlayerHaveItem(item);
    if (held) {
        for (const Ref<advInventoryItemVisual>& view : FindComponents<advInventoryItemVisual>()) {
            if (view->IsActiveAndEnabled() && view->InventoryItem == item) return &view->Owner();
        }
        // A held item without an active view ends the search here if the flag is set; otherwise it
        // is looked for among the draggable objects, like an item not held.
        if (draggableOnlyWhenNotHeld) return nullptr;
    }
    for (const Ref<DragableObject>& drag : DragableObject::mDragableList()) {
        // Draggable objects carry no link to the item, so the match is by object name.
        if (drag && drag->IsActiveAndEnabled() && drag->Owner().Name() == item->ItemName()) return &drag->Owner();
    }
    return nullptr;
}

bool IsHintableZone(Ref<advActionMB> zone) {
    if (!zone || !zone->Action() || !zone->Action()->CanExecute()) return false;
    // Any one of these flags rules the zone out; a hint is meant for zones that wait for the
    // player.
    return !zone->ExecuteAtStartup && !zone->AutoExecute && !zone->ManualExecute;
}

std::vector<Ref<advActionMB>> ZonesOfCurrentLevel() {
    const Ref<GameManager> manager = GameManager::Instance();
    const Ref<RootObject> level = manager ? manager->GetCurrentLevel() : nullptr;
    if (!level) return {};
    return level->Owner().GetComponentsInChildren<advActionMB>();
}

Ref<advActionMB> FirstImportantZoneOfLevel() {
    for (const Ref<advActionMB>& zone : ZonesOfCurrentLevel()) {
        const Ref<advAction> action = zone->Action();
        if (!action || !(action->IsImportant() || action->IsLowImportant()) || !action->CanExecute()) continue;
        // The first match in the order of ZonesOfCurrentLevel wins; important and low-important
        // actions are not ranked against each other.
        if (!zone->AutoExecute && !zone->ManualExecute) return zone;
    }
    return nullptr;
}

void CheatMoveTowards(Ref<RootObject> stageRoot, const std::string& sceneName) {
    const Ref<GameManager> manager = GameManager::Instance();
    const Ref<RootObject> level = manager ? manager->GetCurrentLevel() : nullptr;
    if (!level || !stageRoot) return;
    // Gathered once up front, so the loops below keep their list even if an executed action
    // changes the current level.
    const std::vector<Ref<advActionMB>> zones = ZonesOfCurrentLevel();
    // One call makes one step. Away from the stage, only zones leading straight to it are
    // executed, with no search for a longer route; once the stage is the current level, a further
    // call opens the zoom named sceneName.
    if (level != stageRoot) {
        for (const Ref<advActionMB>& zone : zones) {
            const Ref<advAction> action = zone->Action();
            if (action && action->bMove() && action->MoveToSceneName() == stageRoot->Owner().Name()) zone->Execute();
        }
        return;
    }
    for (const Ref<advActionMB>& zone : zones) {
        const Ref<advAction> action = zone->Action();
        if (action && action->bMoveZoom() && action->MoveToSceneName() == sceneName) action->OnExecuted();
    }
}

} // namespace Adv::HOHelpers
