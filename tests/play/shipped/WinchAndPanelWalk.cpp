// The two swap minigames of the later chapters, played by whichever hand the walk has: the shutter's winch of the
// admissions corridor and the panel of dominoes on the Mothers' door.
#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

#include "AdvEngine/Minigames/DominoSwap/DominoController.h"
#include "AdvEngine/Minigames/DominoSwap/DominoItem.h"
#include "AdvEngine/Minigames/DominoSwap/DominoPlace.h"
#include "AdvEngine/Minigames/DominoSwap/DominoRotateButton.h"
#include "AdvEngine/Minigames/Gears/Gear.h"
#include "AdvEngine/Minigames/Gears/GearPlace.h"

#include <utility>

using namespace Engine;
using Minigames::DominoSwap::DominoController;
using Minigames::DominoSwap::DominoItem;
using Minigames::DominoSwap::DominoPlace;

namespace {

/// A spare wheel of the winch in play that is not on the peg it belongs on.
Ref<Minigames::Gear> NextLooseWheel() {
    for (const Ref<Minigames::Gear>& wheel : FindComponents<Minigames::Gear>()) {
        if (!wheel->Owner().IsActiveInHierarchy() || !wheel->TargetPlace) continue;
        if (wheel->Place() != Ref<Minigames::SwapObjectPlace>(wheel->TargetPlace)) return wheel;
    }
    return nullptr;
}

Ref<DominoController> PanelInPlay() {
    for (const Ref<DominoController>& panel : FindComponents<DominoController>()) {
        if (panel->IsActive()) return panel;
    }
    return nullptr;
}

/// The domino of a place that holds another's; none when each is on its own.
Ref<DominoItem> NextStrayDomino(const Ref<DominoController>& panel) {
    for (const Ref<Minigames::SwapObjectPlace>& entry : panel->Places) {
        const Ref<DominoPlace> place = entry.As<DominoPlace>();
        if (place && place->Item != place->TargetItem) return place->Item.As<DominoItem>();
    }
    return nullptr;
}

/// A domino on its own place but turned round.
Ref<DominoItem> NextTurnedDomino(const Ref<DominoController>& panel) {
    for (const Ref<Minigames::SwapObjectPlace>& entry : panel->Places) {
        const Ref<DominoItem> domino = entry->Item.As<DominoItem>();
        if (domino && domino->Owner().LocalAngle() != 0) return domino;
    }
    return nullptr;
}

} // namespace

void ShippedGame::SetTheWinch() {
    for (int moves = 0; moves < 16 && !Executed("Admissions_Winch", "Win"); ++moves) {
        At("Admissions_Winch");
        const Ref<Minigames::Gear> wheel = NextLooseWheel();
        if (!wheel) break;
        // The wheel keeps behind the hand by the drag's first step: the hand goes that much farther.
        const Vec2 from = ScreenOf(&wheel->Owner());
        const Vec2 to = ScreenOf(&wheel->TargetPlace->Owner());
        constexpr int kFrames = 12;
        Drag(from, to + (to - from) / static_cast<float>(kFrames), kFrames);
        // The wheel glides onto its peg, and the train is walked a frame later.
        StepSeconds(0.7);
        Settle();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Left_Corridor"; }, 20)) << "the winch was not set";
    Settle();
}

void ShippedGame::SetTheDominoes() {
    for (int moves = 0; moves < 24 && !Executed("Mothers_Dominoes", "Win"); ++moves) {
        At("Mothers_Dominoes");
        const Ref<DominoController> panel = PanelInPlay();
        ASSERT_TRUE(panel) << "no panel of dominoes plays";
        // A drag of each domino onto the place it belongs on exchanges the two.
        if (const Ref<DominoItem> stray = NextStrayDomino(panel)) {
            const Ref<DominoPlace> place = stray->Place().As<DominoPlace>();
            const Ref<Minigames::SwapObjectPlace> home = place->TargetItem->Place();
            // It keeps behind the hand by the drag's first step: the hand goes that much farther.
            const Vec2 from = ScreenOf(&stray->Owner());
            const Vec2 to = ScreenOf(&home->Owner());
            constexpr int kFrames = 12;
            Drag(from, to + (to - from) / static_cast<float>(kFrames), kFrames);
            StepSeconds(0.7);
            Settle();
            continue;
        }
        const Ref<DominoItem> turned = NextTurnedDomino(panel);
        if (!turned) break;
        // Chosen, then turned by its knob: a choice is not kept over a relaunch, nor is a turn, so none comes between;
        // the panel's last turn wins it, and the win is kept.
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        if (panel->SelectedItem() != Ref<Minigames::SwapObject>(turned)) {
            if (panel->SelectedItem()) Tap(&panel->SelectedItem()->Owner());
            Tap(&turned->Owner());
            Settle();
        }
        Tap(&turned->RotateButtonClockwise->Owner());
        StepSeconds(0.5);
        Settle();
        // Let go of it, so that the next tap chooses afresh rather than exchanges.
        if (!Executed("Mothers_Dominoes", "Win") && panel->SelectedItem()) Tap(&panel->SelectedItem()->Owner());
        Settle();
        relaunchAfterEachAction = relaunching;
        if (relaunching && !Executed("Mothers_Dominoes", "Win")) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Hall"; }, 20)) << "the dominoes were not set";
    Settle();
}

namespace {

// The key hangs behind the shutter: the hint sends the player to the winch first, and once the drum turns, the
// shutter is up and the hint points at the key.
TEST_F(ShippedGame, TheHintLeadsToTheWinchAndThenToTheKeyBehindTheShutter) {
    Enter("Admissions_Left_Corridor");
    // The cabinet's levers and the bed board are other minigames': solved already, they leave the winch the one way on.
    Adv::advActionsManager::GetInstance()->GetAction("Admissions_CardLock", "Win")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Admissions_BedBoard", "Win")->SetExecuted(true);
    StartRoom("Admissions_Left_Corridor");
    TapAt("Admissions_Left_Corridor", "List");
    EXPECT_FALSE(Find<Adv::advActionMB>("Admissions_Left_Corridor/Key")->CanExecute());
    EXPECT_EQ(Hinted(), "Winch");
    Settle();
    SetTheWinch();
    EXPECT_TRUE(Executed("Admissions_Winch", "Win"));
    EXPECT_FALSE(Find("Admissions_Left_Corridor/Shutter")->IsActiveInHierarchy());
    EXPECT_TRUE(Find("Admissions_Left_Corridor/ShutterUp")->IsActiveInHierarchy()) << "the shutter is wound up";
    EXPECT_FALSE(Find("Admissions_Left_Corridor/Winch")->IsActiveInHierarchy());
    EXPECT_EQ(Hinted(), "Key");
    Settle();
    TapAt("Admissions_Left_Corridor", "Key");
    EXPECT_TRUE(Holds("Admissions_Key"));
}

// The Mothers' door is bolted from its panel: the hint points at the dominoes; once they are set the door still shows
// shut, held by its seals; melted, the door is open and the way into the room with it.
TEST_F(ShippedGame, TheHintLeadsToTheDoorsDominoesAndTheirWinOpensTheMothersRoom) {
    Enter("Mothers_Hall");
    RingTheChime();
    TapAt("Mothers_Hall", "Portraits");
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Hall/Table")->CanExecute());
    EXPECT_EQ(Hinted(), "Dominoes");
    Settle();
    SetTheDominoes();
    EXPECT_TRUE(Executed("Mothers_Dominoes", "Win"));
    EXPECT_FALSE(Find("Mothers_Hall/DoorShut")->IsActiveInHierarchy());
    EXPECT_FALSE(Find("Mothers_Hall/Dominoes")->IsActiveInHierarchy());
    EXPECT_TRUE(Find("Mothers_Hall/SealedDoor")->IsActiveInHierarchy());
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Hall/Table")->CanExecute()) << "the seals hold the door";
    MeltTheSeals();
    EXPECT_TRUE(Executed("Mothers_Seals", "Win"));
    EXPECT_FALSE(Find("Mothers_Hall/SealedDoor")->IsActiveInHierarchy());
    EXPECT_FALSE(Find("Mothers_Hall/Seals")->IsActiveInHierarchy());
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Hall/Table")->CanExecute()) << "the vault's bolt holds the door";
    SetTheVault();
    EXPECT_TRUE(Find<Adv::advActionMB>("Mothers_Hall/Table")->CanExecute());
    At("Mothers_Table");
    EXPECT_EQ(CurrentRoom(), "Mothers_Table");
}

// Both, with the gamepad's cursor alone: the stick steers to each wheel and A holds it to its peg; A holds each domino
// onto the place it belongs on, then chooses the one turned round, and its knob; A holds the candle to the seals.
TEST_F(ShippedGame, TheWinchAndTheDominoesAreSetWithThePadAlone) {
    Enter("Admissions_Left_Corridor");
    PlugInPad();
    hands = {Hand::Pad};
    SetTheWinch();
    EXPECT_TRUE(Executed("Admissions_Winch", "Win"));
    StartRoom("Mothers_Hall");
    SetTheDominoes();
    EXPECT_TRUE(Executed("Mothers_Dominoes", "Win"));
    // And the door's seals, the candle held on A and steered round each.
    MeltTheSeals();
    EXPECT_TRUE(Executed("Mothers_Seals", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive()) << "the pad was the input to the end";
}

} // namespace
