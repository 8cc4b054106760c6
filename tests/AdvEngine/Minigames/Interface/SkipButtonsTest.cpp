/*
 * Runs the two skip buttons side by side: the HUD's, which fills from a counter shared with the
 * level, and a panel's, which keeps a charge of its own. Tests let the charge fill, tap, and read
 * bSkipped on the observers of the levers and the dial; Settle() must run before the level's
 * Solved action is checked. The difficulty decides both how long a charge takes and whether a
 * press counts at all, while a replay, switched on through single level mode, skips every board at
 * once.
 */
#include "../MinigameMenuFixture.h"

#include "AdvEngine/Minigames/Interface/BtnSkip.h"
#include "AdvEngine/Minigames/Interface/SkipButtonNew.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Interface/MainMenu.h"

using namespace Minigames;
using Charge = VX::BtnCharge::ButtonChargeStates;
using Visual = VX::ButtonChargeVisual::ButtonChargeStates;
using Difficulty = VX::GameManager::GameDifficulty;

namespace {

/// The lever box with, over it, a panel of its own holding a skip button on its own saved charge.
class SkipButtons : public MinigameMenuFixture {
protected:
    // Opens the level and then loads the panel over it. The three charge times are those of
    // Casual, Hard and Expert in that order. With boxOpen false the box stays shut, so there is no
    // board to skip yet.
    void OpenWithOwnSkip(bool boxOpen = true) {
        WriteScene("SkipPanel", R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
            "Events": {"EventSystem": {}, "PointerInputModule": {}},
            "Skip": {"RectTransform": {"SizeDelta": [120, 120]}, "Image": {}, "Button": {}, "ButtonBase": {},
                     "BtnSkip": {"DifficultyChargeTimeInSeconds": [30, 60, 90]}}}})");
        Open(boxOpen);
        VX::GameScenesManager::Instance()->LoadPanel("SkipPanel");
        // The button existing is not enough: input may still be locked while the panel loads, and
        // a tap made then would be lost.
        StepUntil([] { return GameTest::Find("SkipPanel/Skip") && VX::InteractionLocker::Enabled(); }, 5);
        Step(2);
    }
    static Ref<BtnSkip> Own() { return Find<BtnSkip>("SkipPanel/Skip"); }
    static void DebugCheat(bool on) {
        const Ref<CheatsManager> cheats = CheatsManager::Instance();
        cheats->SetCheatOn(MainMenu::DebugCheat, on);
    }
};

TEST_F(SkipButtons, TheHudsSkipChargesOnTheLevelsCounterAndSkipsTheFirstBoard) {
    Open();
    // The HUD's button follows the minigame difficulty set here, whereas the tests of the own
    // charge set the game's difficulty with SetDifficulty.
    game->SetDifficultyMG(Difficulty::Casual);
    const Ref<SkipButtonNew> skip = Hud("Skip")->GetComponent<SkipButtonNew>();
    ASSERT_TRUE(skip && skip->Owner().IsActiveInHierarchy());
    EXPECT_EQ(skip->ChargeType, VX::ChargeType::Minigame);
    EXPECT_EQ(skip->CurrentState, Visual::Charge);
    StepSeconds(31);
    ASSERT_EQ(skip->CurrentState, Visual::Enable);

    // The shared counter does not care for the pointer; a hidden pointer never skips.
    const Ref<SceneObject> hider = Find(Level);
    VX::PlayerCursor::SetVisible(false, hider);
    ASSERT_TRUE(VX::PlayerCursor::IsHided());
    Tap(Hud("Skip"));
    EXPECT_FALSE(Observer("Levers")->bSkipped);
    VX::PlayerCursor::SetVisible(true, hider);
    StepSeconds(4);
    // With the 4 seconds before, this is longer than the 31 that filled the counter at first, so
    // the button is ready again even if the refused press used up its charge.
    StepSeconds(31);
    ASSERT_EQ(skip->CurrentState, Visual::Enable);

    Tap(Hud("Skip"));
    EXPECT_TRUE(Observer("Levers")->bSkipped);
    EXPECT_FALSE(Observer("Dial")->bSkipped) << "outside a replay one board at a time";
    Settle();
    EXPECT_TRUE(Action("Solved")->IsExecuted());
    // The button does not return to charging at once after a skip, so its state is read a few
    // seconds later.
    StepSeconds(3.5);
    EXPECT_EQ(skip->CurrentState, Visual::Charge) << "the charge is spent";
}

TEST_F(SkipButtons, AtExpertOnlyAReplaySkipsAndItSkipsEveryBoardAtOnce) {
    Open();
    // With the counter filled by the cheat, a tap that skips nothing must have been refused for
    // the difficulty, not for want of charge.
    DebugCheat(true);
    game->SetDifficultyMG(Difficulty::Expert);
    const Ref<SkipButtonNew> skip = Hud("Skip")->GetComponent<SkipButtonNew>();
    StepSeconds(0.5);
    ASSERT_EQ(skip->CurrentState, Visual::Enable) << "the debug cheat fills every counter";
    Tap(Hud("Skip"));
    EXPECT_FALSE(Observer("Levers")->bSkipped);
    EXPECT_FALSE(Observer("Dial")->bSkipped);

    StepSeconds(4);
    // Only the mode changes; the difficulty stays Expert, so the same tap now goes through because
    // of the replay alone.
    game->SetIsSingleLevelMode(true);
    ASSERT_EQ(skip->CurrentState, Visual::Enable);
    Tap(Hud("Skip"));
    EXPECT_TRUE(Observer("Levers")->bSkipped);
    EXPECT_TRUE(Observer("Dial")->bSkipped);
    Settle();
    game->SetIsSingleLevelMode(false);
}

TEST_F(SkipButtons, TheOwnChargeRunsAtTheDifficultysPaceOnlyOnceABoardCanBeSkipped) {
    OpenWithOwnSkip(/*boxOpen=*/false);
    const Ref<BtnSkip> skip = Own();
    EXPECT_FALSE(skip->IsAvailable);
    // 36000 seconds is ten hours: the charge is in effect parked until a board can be skipped.
    EXPECT_EQ(skip->ChargeTimeInSeconds, 36000) << "nothing to skip yet";

    Find<Adv::advActionMB>(std::string(Level) + "/OpenBox")->Execute();
    Step(2);
    ASSERT_TRUE(Observer("Levers")->IsGameActive());
    EXPECT_TRUE(skip->IsAvailable);
    EXPECT_EQ(skip->ChargeTimeInSeconds, 60) << "Hard";
    // One second more than the 60 of Hard, so the charge is surely full.
    StepSeconds(61);
    ASSERT_EQ(skip->CurrentState, Charge::Enable);

    // Its own gate only holds a hidden pointer while gameplay is held.
    const Ref<SceneObject> hider = Find(Level);
    // Gameplay is not held here, so unlike on the HUD's button the press below skips although the
    // pointer is hidden.
    VX::PlayerCursor::SetVisible(false, hider);
    ASSERT_TRUE(VX::PlayerCursor::IsHided());
    Tap(Find("SkipPanel/Skip"));
    VX::PlayerCursor::SetVisible(true, hider);
    EXPECT_TRUE(Observer("Levers")->bSkipped);
    EXPECT_FALSE(Observer("Dial")->bSkipped);
    EXPECT_EQ(skip->CurrentState, Charge::Enable) << "the press itself spends nothing";
    Settle();
    EXPECT_TRUE(Action("Solved")->IsExecuted());
    // The dial can still be played at this point, yet the charge is lost; only a board won by play
    // passes it on.
    EXPECT_NE(skip->CurrentState, Charge::Enable) << "a skipped board always starts the charge over";
}

TEST_F(SkipButtons, ABoardWonByPlayHandsTheOwnChargeToTheNextOne) {
    OpenWithOwnSkip();
    const Ref<BtnSkip> skip = Own();
    StepSeconds(61);
    ASSERT_EQ(skip->CurrentState, Charge::Enable);
    // Won by play, not skipped: the full charge survives the levers, because the dial is left, but
    // not the dial, the last board.
    Board("Hard")->Solve();
    Settle();
    ASSERT_TRUE(Action("Solved")->IsExecuted());
    EXPECT_EQ(skip->CurrentState, Charge::Enable) << "the dial can still be played";
    Board("DialBoard")->Solve();
    Settle();
    EXPECT_NE(skip->CurrentState, Charge::Enable) << "nothing left to carry the charge over to";
}

TEST_F(SkipButtons, TheOwnChargeTimeFollowsTheGameDifficultyAndTheDebugCheat) {
    OpenWithOwnSkip();
    const Ref<BtnSkip> skip = Own();
    struct Case {
        std::vector<int32_t> times;
        Difficulty difficulty;
        int32_t expected;
    };
    // A list shorter than the difficulties falls back on its last time: Expert would be the third
    // entry, so {30, 60} gives 60, and {45} gives 45 at either end.
    for (const Case& row : {Case{{30, 60, 90}, Difficulty::Casual, 30}, Case{{30, 60, 90}, Difficulty::Expert, 90},
                            Case{{45}, Difficulty::Expert, 45}, Case{{45}, Difficulty::Casual, 45},
                            Case{{30, 60}, Difficulty::Expert, 60}}) {
        skip->DifficultyChargeTimeInSeconds = row.times;
        game->SetDifficulty(row.difficulty);
        // The list and the difficulty were changed on a live button, so the time has to be worked
        // out again before it is read.
        skip->Initialize();
        EXPECT_EQ(skip->ChargeTimeInSeconds, row.expected)
            << row.times.size() << " times, difficulty " << static_cast<int>(row.difficulty);
    }
    DebugCheat(true);
    // No Initialize() and no step comes between, so the button must react to the cheat's change
    // itself.
    EXPECT_EQ(skip->ChargeTimeInSeconds, 1);
    DebugCheat(false);

    ExpectError("Skip: BtnSkip: DifficultyChargeTimeInSeconds is empty!");
    skip->DifficultyChargeTimeInSeconds.clear();
    skip->Initialize();
    EXPECT_EQ(skip->ChargeTimeInSeconds, 36000) << "no time is made up: it keeps the time of nothing to skip";
}

TEST_F(SkipButtons, TheOwnSkipIgnoresPressesAtExpertOutsideAReplay) {
    OpenWithOwnSkip();
    game->SetDifficulty(Difficulty::Expert);
    DebugCheat(true);
    // Under the cheat a charge takes 1 second, so 2 are enough to fill it.
    StepSeconds(2);
    const Ref<BtnSkip> skip = Own();
    ASSERT_EQ(skip->CurrentState, Charge::Enable);
    Tap(Find("SkipPanel/Skip"));
    EXPECT_FALSE(Observer("Levers")->bSkipped);

    game->SetIsSingleLevelMode(true);
    // No wait separates this tap from the refused one, so the refusal must have left the charge
    // usable.
    Tap(Find("SkipPanel/Skip"));
    EXPECT_TRUE(Observer("Levers")->bSkipped);
    EXPECT_TRUE(Observer("Dial")->bSkipped) << "a replay skips every board of its level";
    Settle();
    // The mode is switched back only after the skips have settled, so they finish under the replay
    // they began in.
    game->SetIsSingleLevelMode(false);
}

} // namespace
