/*
 * Presses the doll's hint button with simulated clicks and checks who answers, which locks a hint
 * takes, and how the charge is spent and regained. A click goes through the button to the hint
 * broadcasts; the fixture notes the target names in `answers`, `State()` reads the button and
 * `game` reports the locks. Difficulty is set after Play() and before the press, because it picks
 * the recharge time. The waits are chosen to end shortly before or after a known duration.
 */
#include "HintFixture.h"

#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

using namespace Adv;
using State = VX::BtnCharge::ButtonChargeStates;
using Difficulty = VX::GameManager::GameDifficulty;

namespace {

/// A stage that points at its own object when asked, or declines.
class PointingStage : public advHOControllerBase {
public:
    // The test clears this on the live stage, so one and the same object first answers and then
    // declines.
    bool Answers = true;
    bool Hint() override {
        if (!Answers) return false;
        HintEvent(&Owner(), nullptr, false);
        return true;
    }
};

} // namespace

// Registration lets the scene JSON below create the component by this name.
ENGINE_TYPE(PointingStage, Adv::advHOControllerBase, Answers);

namespace {

using HintButtonTest = HintFixture;

TEST_F(HintButtonTest, APressAsksTheScenesScriptsThenTheLiveStageThenTheMap) {
    // The stage looks for tutorials, which this story has none of.
    AllowErrors("Tutorial Manager");
    Play();
    game->SetDifficulty(Difficulty::Casual);
    int asked = 0;
    // Returning false declines the request and lets it pass on to the stage; the counter still
    // proves that the script was consulted.
    advHintController::OnHintRequest.Add([&asked] {
        ++asked;
        return false;
    });
    LoadScene(R"({"children": {"Shelf": {"PointingStage": {}}}})", "Stage");
    Step();

    input.Click(Doll);
    EXPECT_EQ(asked, 1) << "the scene's own script was asked first";
    EXPECT_TRUE(answers.empty()) << "a stage answers through its own broadcast";
    // `State()` is the fixture's function and `State::` the alias above. A name before `::` is
    // looked up among types and namespaces alone, so the two don't clash.
    EXPECT_EQ(State(), State::Click);
    // Casual recharges in 30 s: 31 s cover that, and 3 s more the click state that comes before
    // it.
    StepSeconds(31 + 3);
    ASSERT_EQ(State(), State::Enable);

    Find<PointingStage>("Stage/Shelf")->Answers = false;
    std::vector<std::string> zones;
    advHintController::OnHint2.Add([&zones](Ref<advActionMB> zone, Ref<advAction>) { zones.push_back(zone->Name()); });
    input.Click(Doll);
    EXPECT_EQ(asked, 2);
    EXPECT_THAT(answers, testing::ElementsAre("TakeCoin")) << "a stage that declines leaves it to the map";
    EXPECT_THAT(zones, testing::ElementsAre("TakeCoin"));
}

TEST_F(HintButtonTest, AHintThatOnlyPointsTheWayLeavesTheDollChargedAndLocksForAWhile) {
    Play();
    game->SetDifficulty(Difficulty::Hard);
    // With the coin taken, the key becomes the next thing to do, and it lies in another scene.
    Zone("TakeCoin")->Execute();
    Settle();

    // The key lies in the drawer: the hint points at the drawer, a passage.
    input.Click(Doll);
    ASSERT_THAT(answers, testing::ElementsAre("OpenDrawer"));
    EXPECT_TRUE(game->IsGameplayLocked());
    EXPECT_TRUE(game->IsButtonsLocked());
    StepSeconds(1.6);
    EXPECT_FALSE(game->IsGameplayLocked()) << "1.5 s, held by time alone";
    EXPECT_TRUE(game->IsButtonsLocked());
    StepSeconds(0.5);
    EXPECT_FALSE(game->IsButtonsLocked());
    Settle();
    EXPECT_EQ(State(), State::Enable) << "nothing spent";

    // In the drawer the key itself is important: that hint spends the charge.
    GoTo("Hall_Drawer", /*window=*/true);
    // The close-up takes the pointer from the scenes loaded before it: the HUD is loaded again over it.
    GameScenesManager::Instance()->UnloadByName("Hud", /*force=*/true);
    Step(2);
    OpenHud();
    input.Click(Doll);
    ASSERT_THAT(answers, testing::ElementsAre("OpenDrawer", "TakeKey"));
    Settle();
    EXPECT_EQ(State(), State::Charge);
}

TEST_F(HintButtonTest, AHintAtAZoneThatNeedsAnItemLocksLongerAndUnloadingTheHudLeavesNoLock) {
    Play();
    game->SetDifficulty(Difficulty::Casual);
    // Owning the key, with the coin and the key's zone marked as done, leaves the gate as the
    // hint's target.
    advInventoryManager::AddPlayerItem(Item("Key"));
    Action("Hall", "TakeCoin")->SetExecuted(true);
    Action("Hall_Drawer", "TakeKey")->SetExecuted(true);
    GoTo("Yard");
    input.Click(Doll);
    ASSERT_THAT(answers, testing::ElementsAre("OpenGate"));
    // The HUD goes while the hint holds its locks.
    GameScenesManager::Instance()->UnloadByName("Hud", /*force=*/true);
    // 2.3 s is still inside the 2.5 s lock and 2.3 + 0.4 = 2.7 s is past it; the buttons are
    // checked later, at 3.2 s.
    StepSeconds(2.3);
    EXPECT_TRUE(game->IsGameplayLocked()) << "2.5 s for a drag";
    StepSeconds(0.4);
    EXPECT_FALSE(game->IsGameplayLocked());
    StepSeconds(0.5);
    EXPECT_FALSE(game->IsButtonsLocked());
}

TEST_F(HintButtonTest, TheChargeRechargesByDifficultyAcrossARelaunch) {
    Play();
    game->SetDifficulty(Difficulty::Hard);
    input.Click(Doll);
    ASSERT_THAT(answers, testing::ElementsAre("TakeCoin"));
    // Half of Hard's 120 s. After the relaunch 60 + 50 = 110 s is still short, and 15 s more make
    // 125 s.
    StepSeconds(60);
    ASSERT_EQ(State(), State::Charge);

    answers.clear();
    Play(/*relaunch=*/true);
    EXPECT_EQ(State(), State::Charge) << "the doll comes back tired";
    StepSeconds(50);
    EXPECT_EQ(State(), State::Charge) << "half of Hard's two minutes was left";
    StepSeconds(15);
    EXPECT_EQ(State(), State::Enable);

    game->SetDifficulty(Difficulty::Casual);
    Settle();
    input.Click(Doll);
    // Brackets Casual's 30 s: 26 s is too early, 26 + 8 = 34 s is enough.
    StepSeconds(26);
    EXPECT_EQ(State(), State::Charge);
    StepSeconds(8);
    EXPECT_EQ(State(), State::Enable) << "half a minute on Casual";
}

TEST_F(HintButtonTest, OnExpertThePressIsIgnoredAndNothingIsSaved) {
    Play();
    game->SetDifficulty(Difficulty::Expert);
    StepSeconds(125);
    ASSERT_EQ(State(), State::Enable) << "it still recharges, with the Expert entry";
    // The saved state is removed first, so finding the variable again after the press would mean
    // that the press had written it.
    Profile::DeleteLocalVar("Doll_BtnChargeState", "Hud");
    input.Click(Doll);
    StepSeconds(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(Profile::IsLocalVarExist("Doll_BtnChargeState", "Hud"));
    EXPECT_FALSE(game->IsGameplayLocked());
}

} // namespace
