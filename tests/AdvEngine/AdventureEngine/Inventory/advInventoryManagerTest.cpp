/*
 * Tests the player's inventory as data, with no strip on screen: which items count as the same,
 * how pieces add up, in what order items are held, and how actions give and take them.
 * AddPlayerItem and RemovePlayerItem change the saved counts, and the tests read them back through
 * the static queries or through the list of held items. A second inventory, Spares, supplies items
 * with clashing hashes and an item whose save name differs from its name.
 */
#include "InventoryFixture.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"

using namespace Adv;
using testing::ElementsAre;

namespace {

class advInventoryManagerTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        WriteResource("Spares.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "KeyA", "Name": "Key26514"},
            {"$type": "Adv.advInventoryItem", "$name": "KeyB", "Name": "Key44480"},
            {"$type": "Adv.advInventoryItem", "$name": "Worn", "Name": "Key", "SaveName": "Key_Worn"}]})");
        Start();
        inventory = advInventoryManager::GetInstance();
    }

    // Lists held items by ItemName, in the order the manager returns them, so a test can check
    // content and order at once.
    std::vector<std::string> Held() {
        std::vector<std::string> names;
        for (const auto& item : inventory->GetAllPlayerItems()) names.push_back(item->ItemName());
        return names;
    }

    Ref<advInventoryManager> inventory;
};

TEST_F(advInventoryManagerTest, ItemsWhoseNamesHashAlikeAreStillTwoItems) {
    const Ref<advInventoryItem> a = Resources::Load<advInventoryItem>("Spares#KeyA");
    const Ref<advInventoryItem> b = Resources::Load<advInventoryItem>("Spares#KeyB");
    // This has to hold for the test to mean anything: with different hashes, a comparison by hash
    // alone would pass too.
    ASSERT_EQ(a->GetHashCode(), b->GetHashCode()) << "the two names are chosen to collide";
    EXPECT_FALSE(a->Equals(b));
    EXPECT_FALSE(SameItem(a, b));
    // Two nulls count as the same item and a null never equals a real one, so callers may compare
    // without checking first.
    EXPECT_TRUE(SameItem(nullptr, nullptr));
    EXPECT_FALSE(SameItem(a, nullptr));
}

TEST_F(advInventoryManagerTest, AnItemInPiecesIsShownFromTheFirstAndHeldFromTheLast) {
    const Ref<advInventoryItem> map = Item("Map");
    // The map has two pieces. The first add gives a count of 1, which lists the map but does not
    // yet make it held; the second gives 2 and completes it; a third is refused with false.
    EXPECT_TRUE(advInventoryManager::AddPlayerItem(map));
    EXPECT_FALSE(advInventoryManager::LoadPlayerHaveItem(map));
    EXPECT_THAT(Held(), ElementsAre("Map")) << "a piece found shows in the strip";
    advInventoryManager::RemovePlayerItem(map);
    EXPECT_EQ(advInventoryManager::LoadPlayerItemTotalCount(map), 1) << "a piece is not taken away";
    EXPECT_TRUE(advInventoryManager::AddPlayerItem(map));
    EXPECT_TRUE(advInventoryManager::LoadPlayerHaveItem(map));
    EXPECT_FALSE(advInventoryManager::AddPlayerItem(map));
    // Once whole, one removal takes the count from 2 to 0, not down to 1.
    advInventoryManager::RemovePlayerItem(map);
    EXPECT_EQ(advInventoryManager::LoadPlayerItemTotalCount(map), 0);
    EXPECT_TRUE(Held().empty());
}

TEST_F(advInventoryManagerTest, ItemsKeepTheOrderTheyCameInAcrossARelaunch) {
    advInventoryManager::AddPlayerItem(Item("Key"));
    advInventoryManager::AddPlayerItem(Item("Item3"));
    advInventoryManager::AddPlayerItem(Item("Item1"));
    advInventoryManager::RemovePlayerItem(Item("Key"));
    advInventoryManager::AddPlayerItem(Item("Key"));
    EXPECT_THAT(Held(), ElementsAre("Item3", "Item1", "Key")) << "given again, it goes to the end";
    // After the relaunch the manager is fetched again, so the order compared below comes from the
    // saved profile and not from the old object.
    Start(/*relaunch=*/true);
    inventory = advInventoryManager::GetInstance();
    EXPECT_THAT(Held(), ElementsAre("Item3", "Item1", "Key"));
}

TEST_F(advInventoryManagerTest, ASaveNameHoldsAnItemApartThatAnswersForItsName) {
    const Ref<advInventoryItem> worn = Resources::Load<advInventoryItem>("Spares#Worn");
    // Adds the second inventory as a source for lookups by name. GetItem reaches it only when its
    // second argument is true.
    inventory->AdditionalInventories.push_back(Resources::Load<advInventoryManager>("Spares"));
    advInventoryManager::AddPlayerItem(Item("Key"));
    // The two queries differ on purpose. LoadPlayerHaveItem looks under the save name Key_Worn,
    // where nothing is stored, while IsPlayerHaveItem goes by the name Key, which the player does
    // hold.
    EXPECT_FALSE(advInventoryManager::LoadPlayerHaveItem(worn));
    EXPECT_TRUE(advInventoryManager::IsPlayerHaveItem(worn));
    EXPECT_EQ(inventory->GetItem("Key26514", true), Resources::Load<advInventoryItem>("Spares#KeyA"));
    EXPECT_FALSE(inventory->GetItem("Key26514", false));
}

TEST_F(advInventoryManagerTest, ActionsGiveAndTakeItemsButKeepWhatAPendingImportantActionNeeds) {
    // Running the action is enough to receive its item; no room or click is involved.
    Action("Drawer")->OnExecuted();
    EXPECT_TRUE(advInventoryManager::LoadPlayerHaveItem(Item("Key")));
    // Once-only and unimportant: using the key here leaves it for the door, which still needs it.
    const Ref<advAction> peek = Action("Chest");
    peek->SetIsOnce(true);
    peek->UsedItem = Item("Key");
    peek->OnExecuted();
    EXPECT_TRUE(advInventoryManager::LoadPlayerHaveItem(Item("Key")));
    Action("Door")->UsedItem = Item("Key");
    // Once the door itself has run, no pending action needs the key any more, so this use takes it
    // away.
    Action("Door")->OnExecuted();
    EXPECT_FALSE(advInventoryManager::LoadPlayerHaveItem(Item("Key"))) << "nothing else needs it";
}

TEST_F(advInventoryManagerTest, AResetProfileHoldsNothing) {
    advInventoryManager::AddPlayerItem(Item("Key"));
    // Checked before the reset so that the empty list afterwards is the work of the reset.
    EXPECT_THAT(Held(), ElementsAre("Key"));
    Profile::Reset();
    Step();
    EXPECT_TRUE(Held().empty());
}

} // namespace
