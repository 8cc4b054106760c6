#include "SwapBoard.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"

using namespace Engine;
using Adv::advInventoryManager;

namespace {

/// The tray with a placement: a gold spool lies beside it, off every peg, to be put in; the satchel below is the
/// inventory, where spools taken out go.
constexpr std::string_view kSpools = R"("Red", "Blue", "Green", "Gold")";
constexpr std::string_view kOutside = R"(, "Gold": {"position": [0, 220], "SpriteRenderer": {},
        "BoxCollider2D": {"Size": [80, 100]}, "ClickableObject": {"Priority": 2},
        "DragableObject": {"Priority": 3, "ReturnBack": true}, "mgSwapItem": {"TargetPlace": "../Spare"}},
    "Satchel": {"position": [0, -250], "BoxCollider2D": {"Size": [300, 80]}, "ClickableObject": {}, "DropZone": {},
                "MinigameInventoryZone": {}})";

class SwapPlacement : public SwapBoard {
protected:
    void OpenWith(std::string_view mode) {
        WriteResource("InventoryItems/Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Red", "Name": "Red", "ItemPrefab": "@Adventure/Item"},
            {"$type": "Adv.advInventoryItem", "$name": "Blue", "Name": "Blue", "ItemPrefab": "@Adventure/Item"},
            {"$type": "Adv.advInventoryItem", "$name": "Gold", "Name": "Gold", "ItemPrefab": "@Adventure/Item"}]})");
        placement = fmt::format(R"(, "mgSwapItemsPlacement": {{"Mode": "{}",
            "Items": ["Red", "Blue", "Green", "Gold"], "Places": ["PegA", "PegB", "PegC", "Spare"],
            "AllowMoveItemsFromGame": true}})",
                                mode);
        Open(SwapTray(Extras()), kSwapActions);
        Settle();
    }

    TrayExtras Extras() const { return {.board = placement, .children = kOutside, .spools = kSpools}; }

    static Ref<Adv::advInventoryItem> Definition(const char* name) {
        return advInventoryManager::GetInstance()->GetItem(name, false);
    }

    std::string placement;
};

TEST_F(SwapPlacement, AnOutsideSpoolDroppedOnATakenPegSendsTheOneThereToTheInventory) {
    OpenWith("Manual");
    LayAt(Find(Path("Box/Gold"))->Position2D(), At("PegA"));
    StepSeconds(0.7);
    EXPECT_EQ(Spool("Gold")->Place(), Peg("PegA"));
    EXPECT_EQ(Peg("PegA")->Item, Ref<Minigames::SwapObject>(Spool("Gold")));
    EXPECT_EQ(SavedPlace("Gold"), "PegA");
    // The red one is out: off the board, hidden, recorded without a place, and in the player's hands.
    EXPECT_FALSE(Spool("Red")->Place());
    EXPECT_FALSE(Spool("Red")->Owner().IsActiveSelf());
    EXPECT_EQ(SavedPlace("Red"), "_null_");
    EXPECT_TRUE(advInventoryManager::IsPlayerHaveItem(Definition("Red")));

    Reopen(Extras());
    EXPECT_FALSE(Spool("Red")->Place()) << "it stays out after a reload";
    EXPECT_EQ(Spool("Gold")->Place(), Peg("PegA"));
}

TEST_F(SwapPlacement, TheSatchelTakesTheChosenSpoolOutEvenWhenTheBoardIsNotPlaying) {
    OpenWith("Manual");
    TapPeg("PegB");
    ASSERT_TRUE(Spool("Blue")->IsSelected());
    Controller()->SetMinigameStarted(false);
    StepSeconds(0.2);
    hand.Click(Find(Path("Box/Satchel"))->Position2D());
    Step();
    EXPECT_FALSE(Spool("Blue")->Place());
    EXPECT_FALSE(Controller()->SelectedItem());
    EXPECT_FALSE(Peg("PegB")->Item);
    EXPECT_TRUE(advInventoryManager::IsPlayerHaveItem(Definition("Blue")));
}

TEST_F(SwapPlacement, FromTheInventoryAPictureNamedLikeASpoolPutsItInOnlyWhileTheBoardPlays) {
    ExpectError("SwapObjectsPlacement:: AddToInventory: pickUpItem Green is not founded in inventories!");
    OpenWith("ManualFromInventory");
    // Spools that stand on no peg are hidden; the stand-in for the strip's picture lies beside the tray.
    EXPECT_FALSE(Spool("Gold")->Owner().IsActiveSelf());
    LoadScene(R"({"children": {"Gold": {"position": [640, 160], "BoxCollider2D": {"Size": [60, 60]},
                                        "DragableObject": {"ReturnBack": true}}}})",
              "Strip");
    Step(2);
    Controller()->SetMinigameStarted(false);
    StepSeconds(0.2);
    LayAt({640, 160}, At("Spare"));
    EXPECT_FALSE(Spool("Gold")->Place()) << "refused while the board is not playing";
    Controller()->SetMinigameStarted(true);
    StepSeconds(0.2);
    LayAt({640, 160}, At("PegC"));
    EXPECT_EQ(Spool("Gold")->Place(), Peg("PegC"));
    EXPECT_TRUE(Spool("Gold")->Owner().IsActiveSelf());
    // The green spool it sent out has no item in the catalogue: it is said, and it is neither on the board nor held.
    EXPECT_FALSE(Spool("Green")->Place());
}

} // namespace
