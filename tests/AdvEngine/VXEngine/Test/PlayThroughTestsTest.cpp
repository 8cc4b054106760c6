/*
 * Checks how the play-through tests of the harness turn events of advAutoPlay and executed actions
 * into report failures, and which of them end the run. The tests raise those events by hand
 * instead of letting the game be played. StartRun has to come first, because it launches the game,
 * starts the run and fetches the advAutoPlay whose events are raised; the report is read once the
 * run has ended.
 */
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Test/TestsHarnessFixture.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"

using namespace VX;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlayThroughTestsTest : public TestsHarnessFixture {
protected:
    PlayThroughTestsTest() {
        // The run is finished by the action "Register". The exclusion names a location together
        // with an action, so it covers "Lamp" in "Hall" only.
        WriteResource("Tests/PlayThrough.json", R"({"TestsLauncher": {}, "children": {
          "Completion": {"TestGameCompletion": {"TestName": "Completion", "FinishActionName": "Register"}},
          "Actions": {"TestActions": {"TestName": "Actions", "Exclusions": [{"Location": "Hall", "Action": "Lamp"}]}},
          "Minigames": {"TestMinigames": {"TestName": "Minigames"}}}})");
    }

    void StartRun() {
        Start();
        manager->LoadTestsPrefab("Tests/PlayThrough");
        manager->StartTests();
        autoPlay = advAutoPlay::Instance();
    }

    Ref<advAutoPlay> autoPlay;
};

// Each way the play-through gives up fails the completion test once and ends the run with the report.
TEST_F(PlayThroughTestsTest, ADeadEndATimeOutOrARepeatedActionFailsTheRun) {
    // The three events share one type, so pointers to members let a single loop raise each of
    // them. Location and action are joined in the failure: "Hall" and "Key" give "Hall_Key".
    const std::vector<std::pair<Event<std::string, std::string> advAutoPlay::*, std::string>> cases{
        {&advAutoPlay::OnAutoPlayDeadEnd, "failure: DEAD END: Hall_Key"},
        {&advAutoPlay::OnAutoPlayTimeOut, "failure: Timeout!: Hall_Key"},
        {&advAutoPlay::OnAutoPlayRepeatAction, "failure: Cann't execute action: Hall_Key"}};
    for (const auto& [event, failure] : cases) {
        SCOPED_TRACE(failure);
        StartRun();
        ((*autoPlay).*event).Raise("Hall", "Key");
        // No frame is stepped and EndTests is not called: raising the event has itself ended the
        // run.
        EXPECT_FALSE(manager->IsTestsStarted());
        const std::optional<XmlNode> report = Report();
        ASSERT_TRUE(report);
        EXPECT_THAT(Failures(*report, "Completion"), ElementsAre(failure));
        // Once the run is over, nothing more is counted.
        ((*autoPlay).*event).Raise("Yard", "Gate");
        // Closes this case's game, so that StartRun launches a new one for the next event.
        Quit();
    }
}

TEST_F(PlayThroughTestsTest, TheFinishingActionEndsARunThatPasses) {
    WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
      {"$type": "Adv.advAction", "$name": "Key", "_name": "Key", "_sceneName": "Hall"},
      {"$type": "Adv.advAction", "$name": "Register", "_name": "Register", "_sceneName": "Hall"}]})");
    StartRun();
    Adv::advActionsManager::GetInstance()->GetAction("Hall", "Key")->OnExecuted();
    // "Key" is in the same scene but is not the FinishActionName, so the run goes on.
    EXPECT_TRUE(manager->IsTestsStarted());
    Adv::advActionsManager::GetInstance()->GetAction("Hall", "Register")->OnExecuted();
    EXPECT_FALSE(manager->IsTestsStarted());
    const std::optional<XmlNode> report = Report();
    ASSERT_TRUE(report);
    EXPECT_THAT(report->FindAll("failure"), IsEmpty());
}

TEST_F(PlayThroughTestsTest, ActionsAndMinigamesThatInputCouldNotPlayAreCounted) {
    StartRun();
    autoPlay->OnActionInputPlayFailed.Raise("Hall", "Lamp"); // excluded
    autoPlay->OnActionInputPlayFailed.Raise("Hall", "Casket");
    autoPlay->OnActionInputPlayFailed.Raise("Yard", "Lamp"); // the same action elsewhere is not excluded
    autoPlay->OnMinigameInputPlayFailed.Raise("Yard_Jigsaw");
    // Failed input does not end a run, and no finishing action is executed here, so the test ends
    // it by hand.
    manager->EndTests(true);
    const std::optional<XmlNode> report = Report();
    ASSERT_TRUE(report);
    // Three failures were raised and one was excluded, which leaves two, in the order they were
    // raised.
    EXPECT_THAT(Failures(*report, "Actions"),
                ElementsAre("failure: Cann't execute action, using Input simulation. Location: Hall. Action: Casket",
                            "failure: Cann't execute action, using Input simulation. Location: Yard. Action: Lamp"));
    EXPECT_THAT(Failures(*report, "Minigames"), ElementsAre("failure: Yard_Jigsaw"));
    // Neither failed input nor a run ended before "Register" counts against the completion test.
    EXPECT_THAT(Failures(*report, "Completion"), IsEmpty());
}

} // namespace
