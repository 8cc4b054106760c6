/*
 * Draws overlay buttons that hand the player the missing items and move the inventory strip
 * between the main manager and its additional ones. GiveAllItems, Step and the drawing itself
 * begin with Gather, which refreshes the cached managers and their count; Selected then turns the
 * current index into one of them. A level load puts the index back on the main inventory.
 */
#include "AdvEngine/VXEngine/Debug/DebugInfoObject_TestInventory.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/OverlayGui.h"

ENGINE_TYPE(VX::DebugInfoObject_TestInventory, VX::DebugInfoObject);

namespace VX {
namespace {

namespace Gui = UI::OverlayGui;
using Adv::advInventoryManager;
using Adv::advInventoryVisual_Base;

} // namespace

void DebugInfoObject_TestInventory::OnCreate() {
    ScenesLoader::OnGameLevelSceneLoad.Add(this, &DebugInfoObject_TestInventory::HandleLevelLoad);
}

void DebugInfoObject_TestInventory::OnDestroy() {
    ScenesLoader::OnGameLevelSceneLoad.Remove(this, &DebugInfoObject_TestInventory::HandleLevelLoad);
    DebugInfoObject::OnDestroy();
}

void DebugInfoObject_TestInventory::HandleLevelLoad(Ref<RootObject> /*level*/) { currInventoryIndex = -1; }

void DebugInfoObject_TestInventory::Gather() {
    // Quietly, since the panel asks every frame: a game without an inventory shows an empty one.
    const Ref<Adv::References> references = Adv::AdvGame::GetReferences();
    mainInventory = references ? references->inventoryManager() : nullptr;
    addinventories = mainInventory ? mainInventory->GetAddInventories() : std::vector<Ref<advInventoryManager>>{};
    addInventoryCount = static_cast<int32_t>(addinventories.size());
}

Ref<advInventoryManager> DebugInfoObject_TestInventory::Selected() const {
    // The index can outlive a list that has since shrunk: index 2 with two additional inventories
    // left falls back to the main one instead of reading past the end.
    if (currInventoryIndex < 0 || currInventoryIndex >= addInventoryCount) return mainInventory;
    return addinventories[static_cast<size_t>(currInventoryIndex)];
}

void DebugInfoObject_TestInventory::GiveAllItems() {
    Gather();
    if (!mainInventory) return;
    for (const Ref<Adv::advInventoryItem>& item : mainInventory->GetAllItems(/*alsoInAdditionalInventories=*/true)) {
        if (!advInventoryManager::LoadPlayerHaveItem(item)) advInventoryManager::AddPlayerItem(item);
    }
    if (const Ref<advInventoryVisual_Base> strip = advInventoryVisual_Base::GetAdvInventoryVisual()) {
        strip->ResetInventory();
    }
}

void DebugInfoObject_TestInventory::Step(int32_t offset) {
    Gather();
    // With two additional inventories the range is -1 to 1, so a step up from 1 stays at 1. With
    // none, the upper bound is -1 as well, which keeps the bounds in the order std::clamp
    // requires.
    currInventoryIndex = std::clamp(currInventoryIndex + offset, -1, std::max(addInventoryCount - 1, -1));
    const Ref<advInventoryVisual_Base> strip = advInventoryVisual_Base::GetAdvInventoryVisual();
    const Ref<advInventoryManager> shown = Selected();
    if (!strip || !shown) return;
    strip->SetNewInventory(shown);
    strip->ResetInventory();
}

void DebugInfoObject_TestInventory::OnOverlay() {
    Gather();
    // Step changes the index within this same pass, so the test for ">" below already works with
    // the new one.
    if (currInventoryIndex >= 0 && Gui::Button({525, 0, 20, 20}, "<")) Step(-1);
    if (Gui::Button({550, 0, 100, 20}, "Test inventory")) GiveAllItems();
    if (currInventoryIndex < addInventoryCount - 1 && Gui::Button({655, 0, 20, 20}, ">")) Step(+1);
}

} // namespace VX
