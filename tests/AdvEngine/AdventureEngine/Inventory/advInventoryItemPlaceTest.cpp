/*
 * Exercises the views that stand for items and the places that hold them, mostly without a strip.
 * The shared container makes a view inside its own place, and the place carries the parts counter
 * and the name plate. The tests follow a view from creation to destruction, the counter from the
 * first piece to the last, and the choice between the plate and a label in the HUD. The last one
 * checks the name under which a strip saves its position.
 */
#include "InventoryFixture.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemLabel.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemPlace.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemsVisualContainer.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual.h"
#include "Engine/UI/Text.h"

using namespace Adv;

namespace {

class advInventoryItemPlaceTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        Start();
    }

    // Makes the view through the container, as the strip's views are looked up there by item. The
    // item has to be in the fixture's catalogue.
    Ref<advInventoryItemVisual> ViewOf(const std::string& name) {
        return advInventoryItemsVisualContainer::GetInstance()->CreateVisualItem(Item(name));
    }
};

TEST_F(advInventoryItemPlaceTest, AViewIsMadeOnceInItsPlaceAndBearsItsItemsName) {
    const Ref<advInventoryItemVisual> view = ViewOf("Key");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Owner().Name(), "Key") << "zones compare this name";
    EXPECT_EQ(view->InventoryItemPlace->Owner().Name(), "Place_Key");
    EXPECT_EQ(advInventoryItemsVisualContainer::GetVisualItem(Item("Key")), view);
    EXPECT_LT(advInventoryItemsVisualContainer::GetInstance()->Owner().Position().x, -9000) << "parked out of view";
    EXPECT_TRUE(view->GetDrag());
    // Destroying by item takes effect at once: with no frame in between, the Ref is empty and the
    // container lists nothing.
    advInventoryItemsVisualContainer::DestroyVisualItem(Item("Key"));
    EXPECT_FALSE(view);
    EXPECT_TRUE(advInventoryItemsVisualContainer::GetVisualItems().empty());
}

TEST_F(advInventoryItemPlaceTest, TheCounterShowsThePiecesFoundUntilTheLast) {
    // The item needs three pieces and is loaded on its own, outside the fixture's catalogue, so
    // its view is made from the item and not through ViewOf.
    WriteResource("Pieces.json", R"({"$type": "Adv.advInventoryItem", "Name": "Seal", "totalCount": 3,
                                     "ItemPrefab": "@Adventure/Item"})");
    const Ref<advInventoryItem> seal = Resources::Load<advInventoryItem>("Pieces");
    advInventoryManager::AddPlayerItem(seal);
    const Ref<advInventoryItemVisual> view = advInventoryItemsVisualContainer::GetInstance()->CreateVisualItem(seal);
    const Ref<advInventoryItemPlace> place = view->InventoryItemPlace;
    EXPECT_TRUE(place->FoundedPartsCountVisible);
    EXPECT_EQ(place->FoundedPartsCount->GetComponent<UI::Text>()->GetText(), "1/3");
    // Asking for the view to be enabled is not enough. With 1 of 3 pieces it stays off, and the
    // same call succeeds below once the count is 3.
    view->SetEnabled(true, true);
    EXPECT_FALSE(view->IsEnabled()) << "a seal in pieces cannot be used";
    advInventoryManager::AddPlayerItem(seal);
    advInventoryManager::AddPlayerItem(seal);
    // The place does not read the inventory here; the test hands it the new count. At 3 of 3 the
    // counter is turned off and its scale drops to 0.
    place->SetFoundedPartsCount(advInventoryManager::LoadPlayerItemTotalCount(seal), 3);
    EXPECT_FALSE(place->FoundedPartsCountVisible);
    EXPECT_FLOAT_EQ(place->FoundedPartsCount->LocalScale().x, 0);
    view->SetEnabled(true, true);
    EXPECT_TRUE(view->IsEnabled());
    EXPECT_FALSE(ViewOf("Key")->InventoryItemPlace->FoundedPartsCountVisible) << "a whole item has no counter";
}

TEST_F(advInventoryItemPlaceTest, AHudLabelNamesItemsInPlaceOfTheirPlates) {
    LoadScene(R"({"children": {"Bar": {"children": {
        "Label": {"advInventoryItemLabel": {}, "Localize": {}, "Text": {}}}}}})",
              "Hud");
    // The view is made after the label is loaded. The place then writes the name into the label
    // and leaves the text of its own plate empty.
    const Ref<advInventoryItemPlace> place = ViewOf("Key")->InventoryItemPlace;
    Step();
    place->ShowItemName();
    EXPECT_TRUE(Find("Hud/Bar/Label")->IsActiveSelf());
    EXPECT_EQ(Find<UI::Text>("Hud/Bar/Label")->GetText(), "Iron key");
    const Ref<UI::Text> plate = place->DisplayName->FindChild("Text")->GetComponent<UI::Text>();
    EXPECT_EQ(plate->GetText(), "") << "the plate is not used";
    place->HideItemName();
    // Hiding the name switches off the label's own object, so the label leaves no empty box in the
    // HUD.
    EXPECT_FALSE(Find("Hud/Bar/Label")->IsActiveSelf());

    // The label is now under an inactive parent. Whether it counts depends on the whole chain
    // above it and not on its own flag, so the place falls back to its plate.
    Find("Hud/Bar")->SetActive(false);
    place->ShowItemName();
    EXPECT_EQ(plate->GetText(), "Iron key") << "a label whose bar is hidden does not count";
}

TEST_F(advInventoryItemPlaceTest, AStripOfAnotherInventoryKeepsItsOwnPosition) {
    WriteResource("Chapter.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": []})");
    LoadStrip();
    const Ref<advInventoryVisual> strip = Find<advInventoryVisual>("Hud/Dock");
    EXPECT_EQ(strip->GetSaveLocationName(), "Inventory");
    // The saved position follows the inventory that is shown. With a different one the name is
    // built from the resource, Chapter giving Chapter_loc, so two inventories do not overwrite
    // each other's scroll.
    strip->SetNewInventory(Resources::Load<advInventoryManager>("Chapter"));
    EXPECT_EQ(strip->GetSaveLocationName(), "Chapter_loc");
}

} // namespace
