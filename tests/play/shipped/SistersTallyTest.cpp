// The tally box in the linen chest, played as a player plays it: its blocks go between the lid and the inventory.

#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/Grid/GridControllerWithInventory.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "Engine/Motion/Tween.h"

#include <utility>

using namespace Engine;
using Minigames::GridItem;

namespace {

Ref<Minigames::GridControllerWithInventory> PlayedBox() {
    for (const Ref<Minigames::GridControllerWithInventory>& box :
         FindComponents<Minigames::GridControllerWithInventory>()) {
        if (box->IsActive()) return box;
    }
    return nullptr;
}

/// The first block not in its hole, none when all are.
Ref<GridItem> NextBlock(const Ref<Minigames::GridControllerWithInventory>& box) {
    for (const Ref<GridItem>& block : box->Items) {
        if (!block->bInGrid || block->X != block->TargetPositionX || block->Y != block->TargetPositionY) return block;
    }
    return nullptr;
}

/// The marker of the hole the block belongs in.
Ref<SceneObject> HoleOf(const Ref<GridItem>& block) {
    const Ref<SceneObject> holes = block->controller->Owner().FindChild("Holes");
    const Vec2 middle{(static_cast<float>(block->TargetPositionX) + 0.5f) * block->controller->CellSizeX,
                      (static_cast<float>(block->TargetPositionY) + 0.5f) * block->controller->CellSizeY};
    for (int i = 0; i < holes->ChildCount(); ++i) {
        if (holes->Child(i)->LocalPosition2D() == middle) return holes->Child(i);
    }
    return nullptr;
}

} // namespace

void ShippedGame::SetTheTallyBlocks() {
    for (int moves = 0; moves < 10 && !Executed("Sisters_TallyBox", "Win"); ++moves) {
        At("Sisters_TallyBox");
        const Ref<Minigames::GridControllerWithInventory> box = PlayedBox();
        ASSERT_TRUE(box) << "the tally box does not play";
        const Ref<GridItem> block = NextBlock(box);
        ASSERT_TRUE(block) << "every block is home, and the box is not won";
        const Ref<SceneObject> hole = HoleOf(block);
        ASSERT_TRUE(hole) << block->Owner().Name() << " has no hole";
        // The block glides into its hole, and the box answers then: relaunch once it has, and not during its win.
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        if (block->bInGrid) {
            Drag(ScreenOf(&block->Owner()), ScreenOf(hole), 12);
        } else {
            DragItemTo(block->Owner().Name(), hole);
        }
        ASSERT_TRUE(StepUntil([&] { return !block || !Tweens::IsTweening(Ref<SceneObject>(&block->Owner())); }, 5));
        Settle();
        relaunchAfterEachAction = relaunching;
        if (relaunchAfterEachAction && !Executed("Sisters_TallyBox", "Win")) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20)) << "the tally box was not set";
    Settle();
}

namespace {

/// The press with the linen lifted: the tally box lies over the key.
class TallyTest : public ShippedGame {
protected:
    void LiftTheLinen() {
        Enter("Sisters_Livingroom");
        for (const auto& [scene, action] : {std::pair{"Sisters_Livingroom", "Cord"},
                                            {"Sisters_Corridor_02", "Map"},
                                            {"Sisters_BellBoard", "Win"},
                                            {"Sisters_LinenChest", "Win"}}) {
            Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
        }
        StartRoom("Sisters_Corridor_02");
        TapAt("Sisters_Locker_Zoom", "Window/Linen");
    }
};

// Under the linen the key waits for the tally box: the hint points at the box, and once its blocks are home, at the
// key. The blocks handed out as the box opened are all back in it, and none is left in the player's hands.
TEST_F(TallyTest, TheKeyWaitsForTheTallyBoxAndTheHintLeadsThere) {
    LiftTheLinen();
    At("Sisters_Locker_Zoom");
    EXPECT_FALSE(Find<Adv::advActionMB>("Sisters_Locker_Zoom/Window/Key")->CanExecute());
    EXPECT_EQ(Hinted(), "Tally");
    Settle();
    SetTheTallyBlocks();
    for (const char* block : {"Sisters_TallyCross", "Sisters_TallyCrescent", "Sisters_TallyLeaf", "Sisters_TallyRing"})
        EXPECT_FALSE(Holds(block)) << block;
    At("Sisters_Locker_Zoom");
    EXPECT_EQ(Hinted(), "Key");
    Settle();
    TapAt("Sisters_Locker_Zoom", "Window/Key");
    EXPECT_TRUE(Holds("Sisters_Key"));
}

// A block taken back out onto the strip goes into the inventory, and is there after a relaunch.
TEST_F(TallyTest, ABlockLaidOnTheStripStaysInTheInventory) {
    LiftTheLinen();
    At("Sisters_TallyBox");
    const Ref<SceneObject> cross = Find("Sisters_TallyBox/Box/Sisters_TallyCross");
    ASSERT_TRUE(cross && cross->IsActiveSelf());
    EXPECT_TRUE(Holds("Sisters_TallyRing")) << "the loose blocks are gathered as the box opens";
    const Ref<Adv::advInventoryVisual_Base> strip = Adv::advInventoryVisual_Base::GetAdvInventoryVisual();
    ASSERT_TRUE(strip);
    Drag(ScreenOf(cross), ScreenOf(&strip->Owner()), 12);
    Settle();
    EXPECT_TRUE(Holds("Sisters_TallyCross"));
    EXPECT_FALSE(cross->IsActiveSelf());
    RelaunchAndContinue();
    At("Sisters_TallyBox");
    EXPECT_TRUE(Holds("Sisters_TallyCross"));
    EXPECT_FALSE(Find("Sisters_TallyBox/Box/Sisters_TallyCross")->IsActiveSelf());
}

// The whole box with the pad alone.
TEST_F(TallyTest, TheTallyBoxIsSetWithThePadAlone) {
    LiftTheLinen();
    PlugInPad();
    hands = {Hand::Pad};
    SetTheTallyBlocks();
    EXPECT_TRUE(Executed("Sisters_TallyBox", "Win"));
}

} // namespace
