/*
 * Plays the strip in a test room with simulated clicks, drags and wheel turns. Items arrive from
 * clicks on the room's objects, fly into their slots, are dragged back onto the room and scroll
 * through a window of seven slots. The tests read the outcome from the strip, the inventory and
 * the room's actions. The fixture's room and strip have fixed positions, so the screen coordinates
 * used here depend on that layout. Flights take time, so most checks follow a wait in game
 * seconds.
 */
#include "InventoryFixture.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemPlace.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

using namespace Adv;
using testing::ElementsAre;

namespace {

/// Slot i of the strip, on the screen.
Vec2 Slot(int i) { return {310.0f + 110.0f * static_cast<float>(i), 70}; }

class advInventoryVisualTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        Start();
        StartInput();
    }

    // Kept apart from SetUp because a test that relaunches the game has to bring up the input
    // managers again before its next click.
    void StartInput() {
        GestureManager::Instance();
        TouchManager::Instance();
    }

    Ref<advInventoryVisual> Strip() { return Find<advInventoryVisual>("Hud/Dock"); }
    // Looks the view up anew on each call, so it follows a strip that was reloaded. It is empty
    // while the strip has no view for the item.
    Ref<advInventoryItemVisual> View(const std::string& name) { return Strip()->GetVisualItem(Item(name)); }
    /// Drawn, and inside the strip's window.
    bool Shown(const std::string& name) {
        const Ref<advInventoryItemVisual> view = View(name);
        return view && view->GetSprite()->IsEnabled() &&
               Strip()->GetItemLocation(view) == advInventoryVisual::ItemLocation::Center;
    }
    // Each running or spent flight has a vxEffect below the given object, so this tells whether
    // any is left over.
    static size_t Flights(const Ref<SceneObject>& place) { return place->GetComponentsInChildren<vxEffect>().size(); }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& view : Strip()->GetVisualItems()) names.push_back(view->InventoryItem->ItemName());
        return names;
    }
    bool InputMethodLocked() { return vxInputManager::Instance()->LockChangeState; }

    /// Holds ten items and shows the strip.
    void HoldTenItems() {
        // The items are held before the strip loads, so it builds them as its starting row and
        // none of them flies in. The wait covers that building, which is spread over frames.
        for (int i = 0; i < 10; ++i) advInventoryManager::AddPlayerItem(Item(fmt::format("Item{}", i)));
        LoadYardAndStrip();
        StepUntil([this] { return !Strip()->IsItemsCreation(); }, 2);
    }
};

TEST_F(advInventoryVisualTest, AReceivedItemFliesIntoItsSlotAndNamesItselfWhenTaken) {
    LoadYardAndStrip();
    Step(3);
    hand.Click({300, 500});
    ASSERT_TRUE(advInventoryManager::LoadPlayerHaveItem(Item("Key")));
    ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(View("Key")); }, 1));
    Step();
    // The view is made as soon as the item is received, but it stays undrawn until the copy lands.
    // Changing the input method is locked for the same time.
    EXPECT_FALSE(Shown("Key")) << "the slot stays empty while the copy flies";
    EXPECT_TRUE(InputMethodLocked());
    const Ref<SceneObject> dock = &Strip()->Owner();
    EXPECT_EQ(Flights(dock), 1u);
    StepSeconds(1.2);
    EXPECT_TRUE(Shown("Key"));
    EXPECT_FALSE(InputMethodLocked());
    EXPECT_NEAR(View("Key")->Owner().Position().x, Slot(0).x, 0.5);
    // The effect outlives the landing for a while, so the leftovers are counted only after a long
    // wait.
    StepSeconds(10);
    EXPECT_EQ(Flights(dock), 0u) << "the spent flight is gone";
    EXPECT_EQ(dock->ChildCount(), 3) << "and so is the stand-in of its slot";

    // A plain click on the slot, without a drag, takes the item and brings up its name.
    hand.Click(Slot(0));
    StepSeconds(0.3);
    const Ref<advInventoryItemPlace> slot = View("Key")->InventoryItemPlace;
    EXPECT_TRUE(slot->IsNameShown());
    EXPECT_EQ(slot->DisplayName->FindChild("Text")->GetComponent<UI::Text>()->GetText(), "Iron key");
}

TEST_F(advInventoryVisualTest, WithoutAFlightAReceivedItemIsStillBroughtIntoView) {
    for (int i = 0; i < 10; ++i) advInventoryManager::AddPlayerItem(Item(fmt::format("Item{}", i)));
    LoadYardAndStrip("Default", /*flyIn=*/false);
    StepUntil([this] { return !Strip()->IsItemsCreation(); }, 2);
    ASSERT_EQ(Strip()->Shift(), 0);
    hand.Click({300, 500});
    ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(View("Key")); }, 1));
    Step();
    // Eleven items in a window of seven give a last shift of 11 - 7 = 4. The key is at index 10,
    // the last slot of that window, and the row is there after one frame because there is no
    // flight to wait for.
    EXPECT_EQ(Strip()->Shift(), 4) << "the row moved to the new item, the last of eleven";
    EXPECT_TRUE(Shown("Key"));
    EXPECT_EQ(Flights(&Strip()->Owner()), 0u);
    EXPECT_FALSE(InputMethodLocked());
}

TEST_F(advInventoryVisualTest, AnItemInPiecesCountsThemAndCannotBeUsedUntilWhole) {
    LoadYardAndStrip();
    Step(3);
    // This spot in the room gives one piece of the map per click, so the first leaves it at 1/2.
    hand.Click({900, 500});
    StepSeconds(1.5);
    const Ref<advInventoryItemPlace> slot = View("Map")->InventoryItemPlace;
    EXPECT_TRUE(Shown("Map"));
    EXPECT_TRUE(slot->FoundedPartsCountVisible);
    EXPECT_EQ(slot->FoundedPartsCount->GetComponent<UI::Text>()->GetText(), "1/2");
    EXPECT_FALSE(View("Map")->IsEnabled()) << "half a map cannot be dragged";

    hand.Click({900, 500});
    StepSeconds(1.5);
    EXPECT_FALSE(slot->FoundedPartsCountVisible);
    EXPECT_TRUE(View("Map")->IsEnabled());
    // The second piece joined the view that was already there and did not add another to the row.
    EXPECT_THAT(Names(), ElementsAre("Map"));
}

TEST_F(advInventoryVisualTest, AnItemDraggedOntoTheRightPlaceIsUsedAndOntoAWrongOneComesBack) {
    // The drags can log an error about this panel, which has nothing to do with what is tested.
    AllowErrors("ShowTutorialPanel");
    advInventoryManager::AddPlayerItem(Item("Key"));
    LoadYardAndStrip();
    StepSeconds(0.5);
    // The first drop lands on the well, which does not want the key, so the key stays held and the
    // well's action does not run.
    hand.MouseDrag(Slot(0), {1000, 300}, 8);
    StepSeconds(1);
    EXPECT_TRUE(advInventoryManager::LoadPlayerHaveItem(Item("Key")));
    EXPECT_FALSE(Action("Well")->GetExecuted());
    ASSERT_TRUE(View("Key"));
    EXPECT_NEAR(View("Key")->Owner().Position().x, Slot(0).x, 0.5) << "back in its slot";
    // The view has to be back under its own place and not merely at the right position, or it
    // would not move with the row.
    EXPECT_EQ(View("Key")->Owner().Parent(), Ref<SceneObject>(&View("Key")->InventoryItemPlace->Owner()));

    // The same drag onto the door runs its action, which uses up the key, and the view leaves the
    // strip with it.
    hand.MouseDrag(Slot(0), {640, 450}, 8);
    StepSeconds(1);
    EXPECT_TRUE(Action("Door")->GetExecuted());
    EXPECT_FALSE(advInventoryManager::LoadPlayerHaveItem(Item("Key")));
    EXPECT_TRUE(Names().empty());
}

TEST_F(advInventoryVisualTest, TheRowScrollsByButtonsWheelAndDragAndReopensWhereItWasLeft) {
    HoldTenItems();
    const Ref<advInventoryVisual> strip = Strip();
    EXPECT_EQ(strip->Shift(), 0);
    EXPECT_FALSE(strip->IsPrevEnabled());
    EXPECT_TRUE(strip->IsNextEnabled());
    EXPECT_FALSE(Shown("Item7")) << "past the window";

    // The button to the right of the row asks for a page of 7, but ten items allow a shift of at
    // most 10 - 7 = 3. The window then holds Item3 to Item9.
    hand.Click({640 + 442, 70});
    EXPECT_TRUE(strip->IsScrollMoving());
    StepSeconds(0.6);
    EXPECT_EQ(strip->Shift(), 3) << "a page of seven, clamped to the last";
    EXPECT_TRUE(Shown("Item9"));
    EXPECT_FALSE(Shown("Item2"));
    EXPECT_FALSE(strip->IsNextEnabled());

    // The pointer is put over the row before the wheel turns. One notch is one slot, from 3 to 2.
    Engine::InputInjection::MouseMove({640, 70});
    Engine::InputInjection::Wheel({0, 1});
    StepSeconds(0.3);
    EXPECT_EQ(strip->Shift(), 2) << "a notch back";
    hand.Click({640 - 442, 70});
    StepSeconds(0.6);
    EXPECT_EQ(strip->Shift(), 0);
    Engine::InputInjection::Wheel({0, 1});
    StepSeconds(0.3);
    EXPECT_EQ(strip->Shift(), 0) << "nothing before the first";

    // A drag of 220 to the left is two slots of 110, so the shift goes from 0 to 2 and the window
    // holds Item2 to Item8.
    hand.MouseDrag({700, 100}, {700 - 2 * 110, 100}, 6);
    StepSeconds(1);
    EXPECT_EQ(strip->Shift(), 2) << "the row snaps to the slot the drag left it at";
    EXPECT_TRUE(Shown("Item8"));

    // The shift is saved with the game: the new strip opens at 2, with Item2 first in the window
    // and Item1 just before it.
    Start(/*relaunch=*/true);
    StartInput();
    LoadYardAndStrip();
    StepUntil([this] { return !Strip()->IsItemsCreation(); }, 2);
    EXPECT_EQ(Strip()->Shift(), 2);
    EXPECT_EQ(Names().size(), 10u);
    EXPECT_EQ(Names().front(), "Item0") << "in the order they came";
    EXPECT_TRUE(Shown("Item2"));
    EXPECT_FALSE(Shown("Item1"));
}

TEST_F(advInventoryVisualTest, AnItemTakenAwayLeavesNoGapAndTheShiftStaysInRange) {
    HoldTenItems();
    // Asks for a page of 7 and ends at the last shift, 3, so that the removal below leaves the row
    // too far along.
    Strip()->Next(7);
    StepSeconds(0.6);
    advInventoryManager::RemovePlayerItem(Item("Item4"));
    Step(2);
    EXPECT_EQ(Names().size(), 9u);
    // Nine items allow a shift of 9 - 7 = 2, so the strip has to step back or it would show an
    // empty slot at the end.
    EXPECT_EQ(Strip()->Shift(), 2) << "clamped to the new last page";
    // Item5 moves from index 5 to index 4, at -330 + 440 = 110 from the centre of the row, while
    // Item3, ahead of the gap, stays at 0.
    EXPECT_NEAR(View("Item5")->InventoryItemPlace->Owner().LocalPosition().x, -330 + 110 * 4, 0.5);
    EXPECT_NEAR(View("Item3")->InventoryItemPlace->Owner().LocalPosition().x, -330 + 110 * 3, 0.5);
}

TEST_F(advInventoryVisualTest, AnItemMissingFromTheCatalogueIsReportedAndLocksNothing) {
    LoadYardAndStrip();
    Step(3);
    // The error has to be announced before the click that causes it.
    ExpectError("Stray");
    hand.Click({640, 650});
    StepSeconds(1);
    EXPECT_TRUE(Strip()->GetVisualItems().empty());
    // Receiving an item normally takes locks until it has arrived. This one has no view that could
    // arrive, so both locks have to be free all the same.
    EXPECT_FALSE(InputMethodLocked());
    EXPECT_FALSE(GameManager::Instance()->IsGameplayLocked());
}

} // namespace
