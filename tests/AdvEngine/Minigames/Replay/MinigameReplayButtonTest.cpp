/*
 * Plays a won or unwon minigame again from a slot in the bonus panels and checks what the replay
 * does and what it leaves behind. The fixture writes the level and both panel scenes, starts the
 * game and loads the panels; the tests then press Play, wait for the level's minigame to become
 * active, win it and wait for the panels to return. The replay runs as a sequence over many steps,
 * so most checks follow a wait. The last two tests look at the difficulty selector and at badly
 * authored buttons without playing a replay.
 */
#include "../MinigameMenuFixture.h"

#include "AdvEngine/Minigames/Replay/MinigameReplayButton.h"
#include "AdvEngine/Minigames/Replay/MinigameReplayPlace.h"
#include "AdvEngine/Minigames/Replay/ReplayDifficultySelector.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "Engine/UI/Toggle.h"

using namespace Minigames;

namespace {

/// The bonus panels with one replay slot, for the lever box.
class MinigameReplay : public MinigameMenuFixture {
protected:
    /// The panels of a profile that has won the levers (`completed`) or not, with the game's own slot for them.
    void OpenBonusPanels(bool differentDifficulties = true, bool completed = false) {
        WriteScene("BonusMaterials", R"({"RootObject": {"sceneType": "Interface"}})");
        // The text goes through fmt, so literal braces are doubled; the single pair after Choose
        // takes the bool, which fmt writes as true or false and so as valid JSON.
        WriteScene("BonusMaterialsReplay", fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}},
          "children": {{
            "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}},
            "Levers": {{"template": "Interface/Minigames/ReplaySlot",
                        "with": {{"Scene": "Gate_Levers", "Observer": "Levers", "Title": "Minigame/Levers",
                                 "Needs": ["Actions#OpenBox"], "Choose": {}}}}}}}}})",
                                                       differentDifficulties));
        WriteScene(Level, LevelScene);
        Start();
        // The win has to be saved before the panels load, so that the slot can find it when it
        // sets up its Done mark.
        if (completed) VX::Profile::SaveLocalVar("Levers_Completed", true, std::string(Level));
        VX::GestureManager::Instance();
        VX::TouchManager::Instance();
        VX::GameScenesManager::Instance()->LoadPanel("BonusMaterialsReplay");
        // Both conditions matter because the tests tap at once: the Play button has to exist, and
        // interaction has to be enabled for the tap to count.
        StepUntil(
            [] { return GameTest::Find("BonusMaterialsReplay/Levers/Play") && VX::InteractionLocker::Enabled(); });
        Step(2);
    }
    // The level object is looked for first, so the observer is not asked for while the level is
    // still loading.
    static bool LeversPlayed() { return Find(std::string(Level) + "/Levers") && Observer("Levers")->IsGameActive(); }
    // Looked up anew at each call: the panels are loaded again after a replay, and a kept
    // reference would still name the button from before it.
    static Ref<MinigameReplayButton> Button() { return Find<MinigameReplayButton>("BonusMaterialsReplay/Levers/Play"); }
    static Ref<ReplayDifficultySelector> Selector() {
        return Find<ReplayDifficultySelector>("BonusMaterialsReplay/Levers/Selector");
    }
};

TEST_F(MinigameReplay, AReplayPlaysAtTheChosenDifficultyCountsItsWinAndLeavesTheRealProfileAlone) {
    OpenBonusPanels();
    EXPECT_TRUE(Find("BonusMaterialsReplay/Levers/Selector/Casual")->IsActiveSelf()) << "the player chooses";
    EXPECT_FALSE(Find("BonusMaterialsReplay/Levers/Done")->IsActiveSelf()) << "never won";
    Tap(Find("BonusMaterialsReplay/Levers/Selector/Casual"));
    ASSERT_EQ(Selector()->GetSelectedDifficulty(), 0);

    Tap(Find("BonusMaterialsReplay/Levers/Play"));
    ASSERT_TRUE(game->IsSingleLevelMode());
    ASSERT_TRUE(StepUntil(LeversPlayed));
    EXPECT_EQ(Observer("Levers")->CurrentDifficulty, 0) << "played at the chosen difficulty";
    EXPECT_TRUE(Board("Casual")->IsActive());
    // This action is the slot's Needs entry. No test step executes it, so the replay itself must
    // have.
    EXPECT_TRUE(Action("OpenBox")->IsExecuted()) << "what the start needs is done for the replay";

    Board("Casual")->Solve();
    // Solving the board ends the replay over several steps; both panel scenes have to be back
    // before the level's absence means anything.
    ASSERT_TRUE(StepUntil([] { return bool(Find("BonusMaterials")) && bool(Find("BonusMaterialsReplay")); }));
    EXPECT_FALSE(game->IsSingleLevelMode());
    EXPECT_FALSE(Find(Level)) << "one win was asked for";
    // The sequence may still run once the panels are back, so its end is awaited before the
    // gameplay lock is checked.
    EXPECT_TRUE(StepUntil([] { return VX::SequenceMB::ActiveSequences().empty(); }, 10)) << "the replay ends";
    Settle();
    EXPECT_FALSE(game->IsGameplayLocked());

    // None of the replay is in the real profile.
    EXPECT_FALSE(Action("OpenBox")->IsExecuted());
    EXPECT_FALSE(Action("Solved")->IsExecuted());
    EXPECT_EQ(game->GetDifficulty(), VX::GameManager::GameDifficulty::Hard);
    EXPECT_EQ(game->GetDifficultyMG(), VX::GameManager::GameDifficulty::Hard);
    EXPECT_FALSE(VX::Profile::IsLocalVarExist("Minigame_Levers_CurrentDifficulty", std::string(Level)));
    EXPECT_FALSE(Button()->bClicked) << "the panels came back fresh";
}

TEST_F(MinigameReplay, ASecondPressDoesNothingAndTheReplayEndsAfterItsCountOfWins) {
    OpenBonusPanels(/*differentDifficulties=*/false, /*completed=*/true);
    EXPECT_TRUE(Find("BonusMaterialsReplay/Levers/Done")->IsActiveSelf());
    EXPECT_FALSE(Find("BonusMaterialsReplay/Levers/Selector/Casual")->IsActiveSelf()) << "one way to play";
    EXPECT_FALSE(Find("BonusMaterialsReplay/Levers/Selector/Back")->IsActiveSelf());

    // Set before the press, so that the replay started by it asks for two wins.
    Button()->MinigamesWinsCount = 2;
    Tap(Find("BonusMaterialsReplay/Levers/Play"));
    ASSERT_EQ(VX::SequenceMB::ActiveSequences().size(), 1u);
    const Ref<VX::SequenceMB> runner = VX::SequenceMB::ActiveSequences().front();
    // The handler is called directly, so the second press arrives even if input would no longer
    // reach the button. Comparing the runner as well as the count rules out a new sequence having
    // replaced the first.
    Button()->OnButtonClick();
    ASSERT_EQ(VX::SequenceMB::ActiveSequences().size(), 1u);
    EXPECT_EQ(VX::SequenceMB::ActiveSequences().front(), runner);

    ASSERT_TRUE(StepUntil(LeversPlayed));
    EXPECT_EQ(Observer("Levers")->CurrentDifficulty, 1) << "the difficulties the replay took on entry";
    Observer("Levers")->Skip();
    // Waits until the first win has fully ended and gameplay is free again. The further second
    // gives a replay that stopped after one win time to leave the level, which the next check
    // would catch.
    ASSERT_TRUE(StepUntil([this] { return Observer("Levers")->bWinEnd && !game->IsGameplayLocked(); }));
    StepSeconds(1);
    EXPECT_TRUE(Find(Level)) << "two wins were asked for";
    // The second win comes from another minigame of the same level; the count is of wins, not of
    // wins at Levers.
    Observer("Dial")->Skip();
    ASSERT_TRUE(StepUntil([] { return bool(Find("BonusMaterialsReplay")) && !Find(Level); }));
    Settle();
}

TEST_F(MinigameReplay, TheSelectorChoosesHardUnlessAnotherToggleIsOn) {
    OpenBonusPanels();
    const Ref<ReplayDifficultySelector> selector = Selector();
    EXPECT_EQ(selector->GetSelectedDifficulty(), 1) << "Advanced is the choice at first";
    const Ref<UI::Toggle> casual = selector->CasualToggle;
    const Ref<UI::Toggle> advanced = selector->AdvancedToggle;
    const Ref<UI::Toggle> expert = selector->ExpertToggle;
    EXPECT_TRUE(casual->CheckMark) << "the slot's toggles keep the look of every panel's";
    // The last two rows need a group with no toggle on, which the group would not otherwise have
    // to permit.
    selector->Owner().GetComponent<UI::ToggleGroup>()->AllowSwitchOff = true;
    struct Case {
        bool casual, advanced, expert;
        bool expertMissing;
        int expected;
    };
    // The rows give casual, advanced, expert, whether the expert toggle is missing, and the
    // expected choice. With nothing on the answer is 1, with or without an expert toggle.
    for (const Case& row :
         {Case{true, false, false, false, 0}, Case{false, true, false, false, 1}, Case{false, false, true, false, 2},
          Case{false, false, false, false, 1}, Case{false, false, false, true, 1}}) {
        selector->ExpertToggle = row.expertMissing ? nullptr : expert;
        // Clearing all three first keeps a row from inheriting the toggle of the row before, and
        // setting them without notifying keeps listeners from changing the selection in between.
        for (const Ref<UI::Toggle>& toggle : {casual, advanced, expert}) toggle->SetIsOnWithoutNotify(false);
        casual->SetIsOnWithoutNotify(row.casual);
        advanced->SetIsOnWithoutNotify(row.advanced);
        expert->SetIsOnWithoutNotify(row.expert);
        EXPECT_EQ(selector->GetSelectedDifficulty(), row.expected)
            << row.casual << row.advanced << row.expert << row.expertMissing;
    }
    // The last row left the selector without its expert toggle and with nothing on. Disabling the
    // buttons is then expected to turn Advanced on as well as to block input.
    selector->ExpertToggle = expert;
    selector->SetButtonsEnabled(false);
    EXPECT_FALSE(casual->IsInteractable());
    EXPECT_TRUE(advanced->IsOn());
    EXPECT_FALSE(casual->IsOn() || expert->IsOn());
}

TEST_F(MinigameReplay, AButtonOutsideASlotOrWithoutItsObserverSaysSo) {
    Start();
    // Expected errors are announced before the scene loads, since they are logged while it loads
    // or in the steps after. Loose has no replay place above it; Play has one but names no
    // observer.
    ExpectError("Loose: MinigameReplayPlace is not founded in replay panel!");
    ExpectError("Play: MinigameReplayButton: MinigameObserverName is not selected!");
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "children": {
        "Loose": {"ButtonBase": {}, "MinigameReplayButton": {"PuzzleSceneName": "Gate_Levers"}},
        "Slot": {"MinigameReplayPlace": {"MinigameCompletedMark": "Done"}, "children": {
            "Done": {}, "Play": {"ButtonBase": {}, "MinigameReplayButton": {"PuzzleSceneName": "Gate_Levers"}}}}}})",
              "Bonus");
    Step(2);
    EXPECT_FALSE(Find("Bonus/Slot/Done")->IsActiveSelf());
}

} // namespace
