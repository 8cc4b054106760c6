/*
 * Hands the unplaced pieces of a swap minigame to the player when that minigame is activated. The
 * activation event leads to Observer_OnMinigameActivated, which takes the controllers of the
 * current difficulty, gathers their piece names and adds the matching items from MyInventory.
 * IsPlaced reads the same controller list, so the list must be filled before it is asked.
 */
#include "_AddressableAssets/Common/Scripts/AddSwapItemsToInventory.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Swap/SwapObject.h"
#include "AdvEngine/Minigames/Swap/SwapObjectsController.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(RH2::AddSwapItemsToInventory, Engine::Component, MyInventory, Myobserver);

namespace RH2 {

using namespace QV1;

void AddSwapItemsToInventory::OnCreate() {
    if (!Myobserver) {
        Log::Error(Owner().Name() + ": AddSwapItemsToInventory: observer is not selected!", this);
        return;
    }
    Myobserver->OnMinigameActivated.Add(this, &AddSwapItemsToInventory::Observer_OnMinigameActivated);
}

void AddSwapItemsToInventory::OnDestroy() {
    // Mirrors the subscription in OnCreate, which is skipped when no observer is set.
    if (Myobserver)
        Myobserver->OnMinigameActivated.Remove(this, &AddSwapItemsToInventory::Observer_OnMinigameActivated);
}

bool AddSwapItemsToInventory::IsPlaced(const std::string& itemName) {
    if (SceneName.empty()) SceneName = ScenesLoader::GetSceneName(&Owner());
    return std::ranges::any_of(mControllers, [&](const Ref<MinigameController>& controller) {
        const Ref<SwapObjectsController> swap = controller.As<SwapObjectsController>();
        // Placement is stored per controller and item, so each swap controller has to be asked.
        // The record's existence decides, not its value.
        return swap && Profile::IsLocalVarExist(SwapObject::PlaceVarName(swap->Owner().Name(), itemName), SceneName);
    });
}

void AddSwapItemsToInventory::Observer_OnMinigameActivated(Ref<MinigameObserver> observer) {
    // Cleared before the early returns, so a failed activation leaves no controllers from an
    // earlier difficulty.
    mControllers.clear();
    if (!observer || !MyInventory) return;
    const int32_t difficulty = observer->CurrentDifficulty;
    // The difficulty is used as an index below: with three entries only 0 to 2 pass.
    if (difficulty < 0 || difficulty >= static_cast<int32_t>(observer->Difficulties.size())) return;
    mControllers = observer->Difficulties[difficulty].Controllers;

    std::vector<std::string> pieces;
    for (const Ref<MinigameController>& controller : mControllers) {
        const Ref<SwapObjectsController> swap = controller.As<SwapObjectsController>();
        if (!swap) continue;
        for (const Ref<SwapObject>& item : swap->Items) {
            if (item) pieces.push_back(item->Owner().Name());
        }
    }
    // Each piece once, and only when no controller has it placed: a piece listed by several controllers must not be
    // handed over once per controller.
    const Ref<advInventoryVisual_Base> view = advInventoryVisual_Base::GetAdvInventoryVisual();
    // The loop runs over inventory items, not pieces, so a name gathered twice still matches an
    // item once.
    for (const Ref<advInventoryItem>& item : MyInventory->GetAllItems(/*alsoInAdditionalInventories=*/false)) {
        if (!item || std::ranges::find(pieces, item->ItemName()) == pieces.end() || IsPlaced(item->ItemName()))
            continue;
        advInventoryManager::AddPlayerItem(item);
        // The view is told separately, after the manager has the item; without a view the item is
        // still added.
        if (view) view->OnItemAdded(item, std::nullopt, /*bShowPanel=*/false, nullptr, nullptr);
    }
}

} // namespace RH2
