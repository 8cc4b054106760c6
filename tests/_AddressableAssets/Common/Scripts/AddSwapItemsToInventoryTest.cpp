/*
 * Checks which pieces go back to the inventory when a swap minigame is activated. The fixture
 * writes a small catalogue, launches the engine and waits for the profile; a test then loads the
 * scene, saves where pieces stand and activates the observer, which sets the refill going. The
 * results are read from the player's saved inventory.
 */
#include "_AddressableAssets/Common/Scripts/AddSwapItemsToInventory.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Swap/SwapObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "support/GameTest.h"

using Adv::advInventoryManager;

namespace {

// Two swap controllers that both list the coin (three to collect) and the key, and a controller of another kind.
constexpr std::string_view kMinigame = R"({"children": {
    "Game": {"MinigameObserver": {"Difficulties": [{"Controllers": ["../Left", "../Right", "../Other"]}],
                                  "MinigameAction": "../Win"}},
    "Win": {"advActionMB": {"Action": "Actions#SwapWin", "ManualExecute": true}},
    "Left": {"SwapObjectsController": {"Items": ["Coin", "Key"]}, "children": {"Coin": {"SwapObject": {}}, "Key": {"SwapObject": {}}}},
    "Right": {"SwapObjectsController": {"Items": ["Coin", "Key"]},
              "children": {"Coin": {"SwapObject": {}}, "Key": {"SwapObject": {}}, "Slot2": {"SwapObjectPlace": {}}}},
    "Other": {"MinigameController": {}, "children": {"Lamp": {}}},
    "Refill": {"AddSwapItemsToInventory": {"MyInventory": "Inventory", "Myobserver": "../Game"}}}})";

class AddSwapItemsToInventoryTest : public GameTest {
protected:
    // Resources come before Launch. No singletons are listed, so the profile is started by hand,
    // and its callback may come some frames later; a test that ran before it would have no records
    // to use.
    void SetUp() override {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvInventoryManager": "Inventory", "AdvCursorsManager": "Input/Cursors"})");
        // The coin needs three to be complete, so a count of 1 or 2 can be told apart. The lamp is
        // in the catalogue only to show that it is not handed out.
        WriteResource("Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Coin", "Name": "Coin", "totalCount": 3,
             "ItemPrefab": "@Adventure/Item"},
            {"$type": "Adv.advInventoryItem", "$name": "Key", "Name": "Key"},
            {"$type": "Adv.advInventoryItem", "$name": "Lamp", "Name": "Lamp"}]})");
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "SwapWin", "_name": "SwapWin", "_sceneName": "Swap"}]})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        Launch();
        bool ready = false;
        VX::Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    }

    static Engine::Ref<Adv::advInventoryItem> Item(const std::string& name) {
        return advInventoryManager::GetInstance()->GetItem(name, false);
    }
};

} // namespace

TEST_F(AddSwapItemsToInventoryTest, EachUnplacedPieceReturnsOnceAndAPiecePlacedInAnyControllerStaysPut) {
    LoadScene(kMinigame, "Swap");
    // The key stands on a place of the right-hand controller only; the left one has no record of it.
    VX::Profile::SaveLocalVar(Minigames::SwapObject::PlaceVarName("Right", "Key"), std::string("Slot2"), "Swap");
    Find<Minigames::MinigameObserver>("Swap/Game")->ActivateMinigame(true);
    Step();
    // Both controllers list the coin, so a refill that went controller by controller would leave 2
    // here.
    EXPECT_EQ(advInventoryManager::LoadPlayerItemTotalCount(Item("Coin")), 1) << "one coin, not one per controller";
    // The left controller alone would call the key unplaced and return it, so one record in either
    // controller has to be enough to keep it out.
    EXPECT_FALSE(advInventoryManager::LoadPlayerHaveItem(Item("Key")));
    EXPECT_FALSE(advInventoryManager::LoadPlayerHaveItem(Item("Lamp"))) << "not a piece of a swap controller";
}

TEST_F(AddSwapItemsToInventoryTest, WithoutAnObserverItSaysSo) {
    // The expectation is set first, because loading the scene is the only step that can bring the
    // message out. Refill is the name of the object that carries the component.
    ExpectError("Refill: AddSwapItemsToInventory: observer is not selected!");
    LoadScene(R"({"children": {"Refill": {"AddSwapItemsToInventory": {}}}})");
}
