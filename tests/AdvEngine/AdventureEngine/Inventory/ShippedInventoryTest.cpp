/*
 * Runs the inventory through the shipped gameplay menu: a room with one drawer is loaded, the menu
 * brings up its own strip, and clicks from the simulated hand do the rest. Eight items are held
 * before the room loads, so the ninth, the drawer's key, falls outside the strip's window and has
 * to be scrolled into view. The strip is reached through advInventoryVisual_Base, because the menu
 * and not the test creates it.
 */
#include "InventoryFixture.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "Engine/UI/Image.h"

using namespace Adv;

namespace {

class ShippedInventory : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": [
            "VX.GameManager", "Adv.advGameplayMenuManager", "Adv.advInventoryVisualActionManager"]})");
        // The singletons list is written before this call so that it is in place when the game
        // launches; the two input managers are touched only afterwards.
        Start();
        GestureManager::Instance();
        TouchManager::Instance();
    }
};

TEST_F(ShippedInventory, TheGameplayMenusStripTakesWhatTheRoomGivesAndPagesWithItsArrows) {
    for (int i = 0; i < 8; ++i) advInventoryManager::AddPlayerItem(Item(fmt::format("Item{}", i)));
    LoadScene(R"({"RootObject": {}, "advMenuSelector": {"MenuName": "AdventureMenu"}, "children": {
        "Camera": {"position": [640, 360, -10], "Camera": {"CullingMask": ["Default"]}},
        "Drawer": {"position": [300, 500], "advActionMB": {"Action": "Actions#Drawer"}, "ClickableObject": {},
                   "BoxCollider2D": {"Size": [120, 80]}}}})",
              "Gate_Yard");
    // The menu comes up some frames after the room, so the strip is polled for up to two seconds;
    // everything below needs it.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(advInventoryVisual_Base::GetAdvInventoryVisual()); }, 2));
    const Ref<advInventoryVisual> strip = advInventoryVisual_Base::GetAdvInventoryVisual().As<advInventoryVisual>();
    ASSERT_TRUE(strip);
    StepUntil([&] { return !strip->IsItemsCreation() && strip->GetVisualItems().size() == 8; }, 2);

    hand.Click({300, 500});
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(strip->GetVisualItem(Item("Key"))); }, 1));
    StepSeconds(1.5);
    const Ref<advInventoryItemVisual> key = strip->GetVisualItem(Item("Key"));
    EXPECT_TRUE(key->GetSprite()->IsEnabled());
    EXPECT_EQ(strip->GetItemLocation(key), advInventoryVisual::ItemLocation::Center) << "brought into view";
    // Nine items in a window of seven give a last shift of 9 - 7 = 2, which puts the key, at index
    // 8, in the last visible slot.
    EXPECT_EQ(strip->Shift(), 2);

    // Clicking where the button really stands keeps the test free of the menu's layout. A page
    // back from 2 would pass the start, so it stops at 0.
    hand.Click(Vec2(strip->PrevBtn->Position()));
    StepSeconds(0.6);
    EXPECT_EQ(strip->Shift(), 0);
    EXPECT_NEAR(strip->GetVisualItem(Item("Item0"))->Owner().Position().y, strip->Owner().Position().y, 1);
}

} // namespace
