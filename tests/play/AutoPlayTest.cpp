/*
 * Runs the automatic play-through over the small story and checks three endings: a full run, a
 * story with no way on, and a stop by the player. A test enters the hall, calls `Listen` so that
 * the run's events land in the fixture's counter and two lists, and only then turns the cheat on.
 * From there the play-through acts on its own while `StepUntil` moves the game forward. The tests
 * then compare what was heard with what the story's actions say was executed.
 */
#include "play/StoryTest.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "Engine/Input/InputInjection.h"

using namespace Engine;
using VX::advAutoPlay;
using VX::CheatsManager;

namespace {

/// Plays the small story with the automatic play-through and hears how each run ends.
class AutoPlay : public StoryTest {
protected:
    void Listen() {
        // The callbacks write into this fixture, so they have to be in place before the cheat goes
        // on; an ending that came earlier would not be counted.
        autoPlay = advAutoPlay::Instance();
        ASSERT_TRUE(autoPlay);
        autoPlay->OnAutoPlayCompleted.Add(Callback<>([this] { ++completed; }));
        // Both names are joined with a colon into one string, so a dead end at the gate in the
        // yard is kept as "Sisters_Yard:Gate".
        autoPlay->OnAutoPlayDeadEnd.Add(Callback<std::string, std::string>(
            [this](std::string scene, std::string action) { deadEnds.push_back(scene + ":" + action); }));
        autoPlay->OnAutoPlayTimeOut.Add(Callback<std::string, std::string>(
            [this](std::string level, std::string reason) { timeOuts.push_back(level + ":" + reason); }));
    }
    static void SwitchAutoPlay(bool on) { CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, on); }
    // Only the executed flag is set; nothing is tapped or played here.
    static void MarkExecuted(const std::string& scene, const std::string& action) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }

    Ref<advAutoPlay> autoPlay;
    int completed = 0;
    std::vector<std::string> deadEnds;
    std::vector<std::string> timeOuts;
};

TEST_F(AutoPlay, TheStoryIsPlayedToItsEndByItself) {
    Enter("Sisters_Hall");
    Listen();
    EXPECT_FALSE(autoPlay->IsEnabled);
    // Even a successful run logs this error, because it goes on asking for a hint until none is
    // left.
    ExpectError("advMap::GetHint(): Can't find next action");
    SwitchAutoPlay(true);
    EXPECT_TRUE(autoPlay->IsEnabled);
    ASSERT_TRUE(StepUntil([this] { return completed > 0; }, 900)) << "stuck in " << CurrentRoom();

    // Items were taken and used, a close-up and the yard were visited, the memory's cutscene and the three searches
    // were skipped, and the gate opened.
    for (const auto& [scene, action] : std::vector<std::pair<std::string, std::string>>{{"Sisters_Desk", "Matches"},
                                                                                        {"Sisters_Hall", "Casket"},
                                                                                        {"Sisters_Hall", "Lamp"},
                                                                                        {"Sisters_Yard", "Memory"},
                                                                                        {"Sisters_Shelf", "Done"},
                                                                                        {"Sisters_Frames", "Done"},
                                                                                        {"Sisters_Chest", "Done"},
                                                                                        {"Sisters_Yard", "Gate"}}) {
        EXPECT_TRUE(Executed(scene, action)) << scene << ":" << action;
    }
    // A full run also ends through the dead-end event, and the event names the gate, the story's
    // last action.
    EXPECT_THAT(deadEnds, testing::ElementsAre("Sisters_Yard:Gate")) << "nothing is left after the gate";
    EXPECT_TRUE(timeOuts.empty());
    EXPECT_EQ(CountLogged("!!! AUTOPLAY Completed! !!!"), 1);

    // A finished run leaves the cheat on; switching it off ends the play-through and tells once more.
    EXPECT_TRUE(autoPlay->IsEnabled);
    SwitchAutoPlay(false);
    EXPECT_FALSE(autoPlay->IsEnabled);
    // The story's end counted one, and switching the cheat off counted the second.
    EXPECT_EQ(completed, 2);
}

TEST_F(AutoPlay, AStoryWithNoWayOnEndsAtADeadEnd) {
    Enter("Sisters_Hall");
    Listen();
    // The key and the matches were taken, and lost: nothing opens the casket or lights the lamp.
    MarkExecuted("Sisters_Hall", "Key");
    MarkExecuted("Sisters_Desk", "Matches");
    ExpectError("advMap::GetHint(): Can't find next action");
    SwitchAutoPlay(true);
    ASSERT_TRUE(StepUntil([this] { return completed > 0; }, 60));
    // The run found nothing to do from the start, so there is no earlier action to name and the
    // same placeholder stands for both scene and action.
    EXPECT_THAT(deadEnds, testing::ElementsAre("[oldAction == null]:[oldAction == null]"));
    EXPECT_FALSE(Executed("Sisters_Hall", "Casket"));
}

TEST_F(AutoPlay, EscapeStopsIt) {
    Enter("Sisters_Hall");
    Listen();
    SwitchAutoPlay(true);
    Step();
    input.PressKey(Key::Escape);
    EXPECT_FALSE(CheatsManager::Instance()->GetCheatOn(CheatsManager::AutoPlayCheat));
    EXPECT_FALSE(autoPlay->IsEnabled);
    // A stop by the player arrives through the time-out event, with the level first and the reason
    // after the colon.
    EXPECT_THAT(timeOuts, testing::ElementsAre("Sisters_Hall:Terminated by User"));
    EXPECT_EQ(completed, 2) << "once for the cheat going off, once for the user";
    // The gate's state is taken after the stop and compared with itself five seconds later, so the
    // check holds whether or not the gate had opened.
    const bool gateWas = Executed("Sisters_Yard", "Gate");
    StepSeconds(5);
    EXPECT_EQ(Executed("Sisters_Yard", "Gate"), gateWas);
    EXPECT_EQ(completed, 2) << "nothing runs after the stop";
}

} // namespace
