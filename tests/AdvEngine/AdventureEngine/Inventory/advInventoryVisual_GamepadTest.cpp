/*
 * Gives the player five items, loads the gamepad strip's scene and steps along the row, checking
 * that the slot, the row's shift, the static events and the saved shift agree.
 */
#include "InventoryFixture.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Gamepad.h"

using namespace Adv;

namespace {

class GamepadStrip : public InventoryFixture {
protected:
    Ref<advInventoryVisual_Gamepad> LoadGamepadStrip() {
        LoadScene(kGamepadStrip, "Hud");
        Step(3);
        return Find<advInventoryVisual_Gamepad>("Hud/Dock");
    }

    static std::string Selected(const advInventoryVisual_Gamepad& strip) {
        // An empty slot, or a view without an item, reads as "(none)", so a comparison fails with
        // a readable name instead of following a null reference.
        const Ref<advInventoryItemVisual> view = strip.SelectedItem();
        return view && view->InventoryItem ? view->InventoryItem->ItemName() : "(none)";
    }
};

TEST_F(GamepadStrip, TheRowStepsUnderTheSelectionSlotFromTheFirstItemToTheLast) {
    AllowErrors(R"(There is no term "Items/Item)");
    Start();
    for (int i = 0; i < 5; ++i) advInventoryManager::AddPlayerItem(Item(fmt::format("Item{}", i)));
    const Ref<advInventoryVisual_Gamepad> strip = LoadGamepadStrip();
    int requests = 0;
    advInventoryVisual_Gamepad::OnInventoryScrollGamepad.Add(Callback<>([&] { ++requests; }));
    std::vector<std::string> selected;
    // Subscribed after the strip has loaded, so the first placement of Item0 is not in the list.
    advInventoryVisual_Gamepad::OnItemSelected.Add(Callback<Ref<advInventoryItemVisual>>(
        [&](Ref<advInventoryItemVisual> view) { selected.push_back(view->InventoryItem->ItemName()); }));

    EXPECT_EQ(Selected(*strip), "Item0") << "a fresh profile starts with the first item in the slot";
    EXPECT_EQ(strip->Shift(), -3);
    strip->OnGamepadPrev();
    EXPECT_EQ(strip->Shift(), -3) << "nothing before the first item";
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(strip->OnGamepadNext(), 0) << "no pane to wait for";
        StepSeconds(0.2);
    }
    EXPECT_EQ(Selected(*strip), "Item4");
    // The shift is the selected item's index minus 3: -3 for Item0, 1 for Item4. Four steps cover
    // that distance; the fifth finds no further item and leaves the row where it is.
    EXPECT_EQ(strip->Shift(), 1);
    // One step back and five forward make 6, so the steps refused at both ends count as requests
    // too.
    EXPECT_EQ(requests, 6);
    // Each step announces its item; so does the row's placement after the slide.
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    EXPECT_THAT(selected, testing::ElementsAre("Item1", "Item2", "Item3", "Item4"));
    EXPECT_EQ(Profile::LoadLocalVar<int32_t>("Shift", "Inventory_gamepad"), 1);
    EXPECT_FALSE(Profile::IsLocalVarExist("Shift", "Inventory")) << "the mouse strip keeps its own place";
}

} // namespace
