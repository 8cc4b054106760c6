/*
 * Checks that a developer can jump to a place in the story and find the progress that leads there
 * already made. The replay starts from a scene or from actions, or from a click on a zone in
 * rewind mode. PlaySomeOfTheirOwn leaves a mark in the profile that no replay can produce, so
 * StillMarked tells whether the profile was kept or started afresh. The actions are checked right
 * after the rewind call returns, while the target level is waited for, as it loads over later
 * frames.
 */
#include "../../AdventureEngine/Map/MapFixture.h"

#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "support/InputDriver.h"

using namespace Adv;
using Difficulty = VX::GameManager::GameDifficulty;

namespace {

/// The developer rewinds over the map's small story: a coin in the hall, a key in its drawer, a gate in the yard.
class Rewind : public MapFixture {
protected:
    Rewind() {
        // The scenes are written in the constructor so that they exist before a test calls Start.
        // A bare root is enough, because the replay works on the map's logic and not on objects in
        // the scene.
        for (const char* scene : {"Hall", "Hall_Drawer", "Yard"}) WriteScene(scene, R"({"RootObject": {}})");
    }

    /// Progress of the player's own that no replay makes, and the difficulties they chose.
    void PlaySomeOfTheirOwn() const {
        VX::Profile::SaveLocalVar("Marked", true, "Hall");
        game->SetDifficulty(Difficulty::Expert);
        game->SetDifficultyMG(Difficulty::Casual);
    }
    static bool StillMarked() { return VX::Profile::LoadLocalVar<bool>("Marked", "Hall"); }
    /// In the yard, whose gate needs the key from the hall's drawer.
    void ClickTheGateInRewindMode(bool force) {
        // Doubled braces are literal ones for the formatter; the single pair takes the zone.
        // Camera and gate share the position 640, 360, so a click at the screen's centre hits the
        // gate.
        WriteScene("Yard", fmt::format(R"({{"RootObject": {{}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{}}}},
            "Gate": {{"position": [640, 360], "children": {{{}}}}}}}}})",
                                       Zone("OpenGate", /*takesItem=*/true)));
        Start();
        game->StartLevel("Yard", /*bFader=*/false, false, false, /*bUnloadAllPanels=*/true, false, false);
        ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == "Yard"; }, 5));
        Step(3);
        const Ref<VX::CheatsManager> cheats = VX::CheatsManager::Instance();
        // The force flag is set before the click because the click is what reads it and uses it
        // up.
        cheats->bForceAction = force;
        cheats->RewindButtonPressed();
        EXPECT_TRUE(cheats->bRewindToActionMode);
        input.Click({640, 360});
        EXPECT_FALSE(cheats->bRewindToActionMode);
    }

    InputDriver input{[this] { Step(); }};

    static bool Executed(const std::string& scene, const std::string& action) {
        return Action(scene, action)->GetExecuted();
    }
};

TEST_F(Rewind, ToASceneReplaysTheLogicUpToItOnAFreshProfileThatKeepsBothDifficulties) {
    Start();
    // The fresh start depends on there being no stored level, so this is made sure of first.
    ASSERT_FALSE(game->LastLevelName());
    PlaySomeOfTheirOwn();
    advGamePlayTest::RewindToScene("Yard");
    EXPECT_FALSE(StillMarked()) << "with no level stored the profile starts afresh";
    EXPECT_EQ(game->GetDifficulty(), Difficulty::Expert);
    EXPECT_EQ(game->GetDifficultyMG(), Difficulty::Casual);
    EXPECT_TRUE(VX::TutorialsManager::IsTutorialsSkipped());

    EXPECT_TRUE(Executed("Hall", "TakeCoin"));
    EXPECT_TRUE(Executed("Hall_Drawer", "TakeKey"));
    EXPECT_FALSE(Executed("Yard", "OpenGate")) << "the replay stops on reaching the yard";
    EXPECT_TRUE(Holds("Key"));
    ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == "Yard"; }, 5));
}

TEST_F(Rewind, ToActionsStopsBeforeThemAndKeepsAGameInProgress) {
    Start();
    // A stored level is what marks a game in progress. With it this form of rewind keeps the
    // profile, mark included.
    game->SetLastLevelName("Hall");
    PlaySomeOfTheirOwn();
    advGamePlayTest::Rewind("Hall_Drawer", std::vector<std::string>{"TakeKey"});
    EXPECT_TRUE(StillMarked());
    EXPECT_TRUE(Executed("Hall", "TakeCoin"));
    EXPECT_FALSE(Executed("Hall_Drawer", "TakeKey"));
    // The drawer belongs to the hall, so the level that opens is the hall.
    ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == "Hall"; }, 5));
}

TEST_F(Rewind, ToOneActionAlwaysStartsAfresh) {
    Start();
    game->SetLastLevelName("Hall");
    PlaySomeOfTheirOwn();
    // A single action passed as a string differs from the list form above: the stored level does
    // not save the profile, though the difficulty is carried over.
    advGamePlayTest::Rewind("Yard", "OpenGate");
    EXPECT_FALSE(StillMarked());
    EXPECT_EQ(game->GetDifficulty(), Difficulty::Expert);
    EXPECT_TRUE(Executed("Hall_Drawer", "TakeKey"));
    EXPECT_FALSE(Executed("Yard", "OpenGate"));
}

TEST_F(Rewind, AClickInRewindModeRewindsToTheZoneThatCannotRunYet) {
    ClickTheGateInRewindMode(/*force=*/false);
    EXPECT_FALSE(Executed("Yard", "OpenGate"));
    EXPECT_TRUE(Executed("Hall_Drawer", "TakeKey")) << "the replay did what the gate needs";
    EXPECT_TRUE(Holds("Key"));
}

TEST_F(Rewind, AForcedClickRunsTheZonesActionAtOnce) {
    // Forcing skips the replay as well as the need for the key: the gate opens although the drawer
    // was never searched.
    ClickTheGateInRewindMode(/*force=*/true);
    EXPECT_TRUE(Executed("Yard", "OpenGate"));
    EXPECT_FALSE(Executed("Hall_Drawer", "TakeKey"));
    EXPECT_FALSE(VX::CheatsManager::Instance()->bForceAction) << "forcing is good for one click";
}

} // namespace
