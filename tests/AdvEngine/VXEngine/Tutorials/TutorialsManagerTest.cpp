/*
 * Drives the tutorials manager by its own calls and by taps on stage buttons, and checks the order
 * of stages, the saved progress and the events it raises. Follow() turns four of the manager's
 * events into lines of text, so that a whole course can be compared as one list; after a relaunch
 * it is called again where events still matter. Progress is kept in the profile as flags for
 * stages and tutorials, which is why a relaunch can pick up where the last session stopped.
 * Closing a tutorial and ending it differ: only ending marks the tutorial itself as ended.
 */
#include "TutorialsFixture.h"

#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "support/InputDriver.h"

using namespace VX;
using testing::ElementsAre;

namespace {

class TutorialsManagerTest : public TutorialsFixture {
protected:
    void SetUp() override {
        Start();
        Follow();
    }

    /// Records the manager's events as "Start Lodging", "Stage Lodging 1 0" and so on.
    void Follow() {
        // A repeated call starts with an empty record, without the events of the session before.
        events.clear();
        // Each callback gets its own copy of this helper, so it stays usable after Follow()
        // returns, while the lines still go to the test's list.
        const auto note = [this](std::string what) { events.push_back(std::move(what)); };
        TutorialsManager::OnTutorialStart.Add(
            Callback<Ref<Tutorial>>([note](Ref<Tutorial> t) { note("Start " + t->TutorialName()); }));
        TutorialsManager::OnTutorialClose.Add(
            Callback<Ref<Tutorial>>([note](Ref<Tutorial> t) { note("Close " + t->TutorialName()); }));
        TutorialsManager::OnTutorialEnd.Add(
            Callback<Ref<Tutorial>>([note](Ref<Tutorial> t) { note("End " + t->TutorialName()); }));
        // The new index comes first and the previous one second, with -1 for no stage: "Stage
        // Lodging 0 -1" is the report of a start.
        TutorialsManager::OnTutorialStageChanged.Add(
            Callback<Ref<Tutorial>, int, int>([note](Ref<Tutorial> t, int now, int before) {
                note(fmt::format("Stage {} {} {}", t->TutorialName(), now, before));
            }));
    }

    std::vector<std::string> events;
};

TEST_F(TutorialsManagerTest, ATutorialGoesThroughItsStagesByTapsAndKeepsItsPlaceAcrossARelaunch) {
    InputDriver input([this] { Step(); });
    // Taps reach the stage's buttons through the event system and the pointer module, so the scene
    // has to bring both.
    LoadScene(R"({"EventSystem": {}, "PointerInputModule": {}})", "Lodging_Room");
    // Button offsets count from the screen's middle at 640, 360: Next at 400, -280 gives 1040, 80.
    // Close and Skip are worked out in the same way.
    constexpr Vec2 kNext{1040, 80};
    constexpr Vec2 kClose{1180, 660};
    constexpr Vec2 kSkip{140, 80};

    ASSERT_TRUE(manager->TutorialStart("Lodging"));
    EXPECT_EQ(Shown(), "Lodging_Lamp");
    Step();
    input.Click(kNext);
    EXPECT_EQ(Shown(), "Lodging_Letter");
    // A stage that has been left is hidden, not destroyed.
    EXPECT_FALSE(StageOf("Lodging", 0)->tutorialObject->Owner().IsActiveSelf());
    EXPECT_TRUE(Flag("Lodging_Lamp_done"));
    EXPECT_TRUE(Flag("Lodging_Shown"));

    // A new session finds the first stage done and picks up at the second.
    Start(/*relaunch=*/true);
    Follow();
    LoadScene(R"({"EventSystem": {}, "PointerInputModule": {}})", "Lodging_Room");
    // Only the progress is saved; the tutorial that was running has to be started again.
    EXPECT_FALSE(manager->IsTutorialStarted());
    ASSERT_TRUE(manager->TutorialStart("Lodging"));
    EXPECT_EQ(Shown(), "Lodging_Letter");
    Step();
    input.Click(kClose);
    EXPECT_FALSE(manager->IsTutorialStarted());
    EXPECT_TRUE(Flag("Lodging_Letter_done"));
    // Closing marks the current stage done, but the tutorial is not ended and can go on at
    // "Lodging_Door".
    EXPECT_FALSE(Flag("Lodging_Ended"));

    ASSERT_TRUE(manager->TutorialStart("Lodging"));
    EXPECT_EQ(Shown(), "Lodging_Door");
    Step();
    input.Click(kSkip);
    EXPECT_FALSE(manager->IsTutorialStarted());
    Step();
    // Ending removes the stage objects, hidden ones included, once a frame has passed.
    EXPECT_EQ(StageObjects(), 0);
    // The record begins at the relaunch. The Close button raises only a close, while Skip raises a
    // close and then an end. Both starts report index 0, although they show the second and third
    // stages.
    EXPECT_THAT(events, ElementsAre("Start Lodging", "Stage Lodging 0 -1", "Close Lodging", "Start Lodging",
                                    "Stage Lodging 0 -1", "Close Lodging", "End Lodging"));

    Start(/*relaunch=*/true);
    EXPECT_TRUE(manager->IsTutorialEnded("Lodging"));
    EXPECT_TRUE(StageOf("Lodging", 2)->Done());
    // Every stage is done: the start fails, yet the tutorial counts as running, with nothing on screen.
    EXPECT_FALSE(manager->TutorialStart("Lodging"));
    EXPECT_TRUE(manager->IsTutorialStarted("Lodging"));
    EXPECT_EQ(manager->TutorialCurrentStage(), -1);
    EXPECT_EQ(StageObjects(), 0);
}

TEST_F(TutorialsManagerTest, StartingAnotherTutorialEndsTheRunningOneButStartingAtAStageOnlyClosesIt) {
    ASSERT_TRUE(manager->TutorialStart("Lodging"));
    ASSERT_TRUE(manager->TutorialStart("Gate"));
    // The running tutorial is ended as a whole, even though only its first stage was shown and
    // marked done.
    EXPECT_TRUE(manager->IsTutorialEnded("Lodging"));
    EXPECT_TRUE(Flag("Lodging_Lamp_done"));
    EXPECT_EQ(Shown(), "Gate_Diary");

    ASSERT_TRUE(manager->TutorialStartAtStage("Lodging", 2));
    // Starting at a stage leaves the interrupted tutorial's progress as it was, so "Gate" can be
    // shown again from its diary stage.
    EXPECT_FALSE(manager->IsTutorialEnded("Gate"));
    EXPECT_FALSE(Flag("Gate_Diary_done"));
    EXPECT_EQ(Shown(), "Lodging_Door");

    // Restarting the running tutorial ends it first, so it goes on at its next stage.
    ASSERT_TRUE(manager->TutorialStart("Lodging"));
    EXPECT_TRUE(Flag("Lodging_Door_done"));
    // The first and third stages are done by now, so the second is the only one left.
    EXPECT_EQ(Shown(), "Lodging_Letter");

    // An unknown name still ends the running tutorial; an index out of range leaves none running.
    EXPECT_FALSE(manager->TutorialStart("Nowhere"));
    EXPECT_TRUE(Flag("Lodging_Letter_done"));
    EXPECT_FALSE(manager->IsTutorialStarted());
    EXPECT_FALSE(manager->TutorialStartAtStage("Gate", 5));
    EXPECT_FALSE(manager->IsTutorialStarted());
    // A stage that belongs to another tutorial is refused, just like an index out of range.
    EXPECT_FALSE(manager->TutorialStartAtStage("Gate", StageOf("Lodging", 0)));
    EXPECT_FALSE(manager->IsTutorialEnded("Nowhere"));
    EXPECT_FALSE(manager->SetTutorialEnded("Nowhere", true));
}

TEST_F(TutorialsManagerTest, StageChangesReportTheirIndices) {
    StageOf("Lodging", 0)->SetDone(true);
    ASSERT_TRUE(manager->TutorialStart("Lodging"));
    // The first stage is marked done by hand, so the start goes to index 1.
    EXPECT_EQ(manager->TutorialCurrentStage(), 1);
    // With false, the stage being left is not marked done.
    manager->TutorialPrevStage(false);
    manager->TutorialShowStage(true, StageOf("Lodging", 2));
    manager->TutorialShowStage(true, StageOf("Gate", 0)); // not of this tutorial: ignored
    // With true, the stage being left is marked done, which sets "Lodging_Door_done"; after the
    // last stage there is none to show, yet the tutorial keeps running.
    manager->TutorialNextStage(true);
    EXPECT_EQ(Shown(), "-");
    EXPECT_TRUE(manager->IsTutorialStarted("Lodging"));
    // Going back left the second stage undone, so the first-available search finds it again.
    manager->TutorialFirstEvailableStage(true, nullptr);
    EXPECT_EQ(Shown(), "Lodging_Letter");
    // The first report says 0 even though stage 1 is current at that point, so a listener cannot
    // take the shown stage from it. The ignored stage of "Gate" adds no line of its own.
    EXPECT_THAT(events, ElementsAre("Start Lodging", "Stage Lodging 0 -1", "Stage Lodging 0 1", "Stage Lodging 2 0",
                                    "Stage Lodging 2 2", "Stage Lodging -1 -2", "Stage Lodging 1 2"));
    EXPECT_TRUE(Flag("Lodging_Lamp_done"));
    EXPECT_TRUE(Flag("Lodging_Door_done"));
}

TEST_F(TutorialsManagerTest, AHiddenStageShownAgainLeavesNoCopyBehind) {
    ASSERT_TRUE(manager->TutorialStartAtStage("Lodging", 0));
    manager->TutorialClose(false);
    Step();
    EXPECT_EQ(StageObjects(), 1) << "a closed tutorial keeps its stage hidden";
    EXPECT_FALSE(StageOf("Lodging", 0)->tutorialObject->Owner().IsActiveSelf());

    ASSERT_TRUE(manager->TutorialStartAtStage("Lodging", 0));
    Step();
    // Still one object: showing the stage again must not leave the hidden one beside a new one.
    EXPECT_EQ(StageObjects(), 1);
    // Unlike closing, ending does not keep the stage's object for later.
    manager->TutorialEnd();
    Step();
    EXPECT_EQ(StageObjects(), 0);
}

TEST_F(TutorialsManagerTest, WithTutorialsSkippedOnlyDoNotSkipTutorialsAndStagesAreOffered) {
    TutorialsManager::SetIsTutorialsSkipped(true);
    EXPECT_EQ(CountLogged("Tutorials skipped = True"), 1);
    EXPECT_FALSE(manager->TutorialStart("Lodging"));
    EXPECT_FALSE(manager->TutorialStartAtStage("Lodging", 0));
    // A refused start raises no event, not even the one for the start.
    EXPECT_TRUE(events.empty());

    Named("Lodging")->SetDoNotSkip(true);
    StageOf("Lodging", 2)->SetDoNotSkip(true);
    ASSERT_TRUE(manager->TutorialStart("Lodging"));
    // The tutorial's mark lets it start, but the search for a stage passes over the two unmarked
    // ones and takes the third.
    EXPECT_EQ(Shown(), "Lodging_Door");
    ASSERT_TRUE(manager->TutorialStartAtStage("Lodging", 0));
    // Asking for a stage by index shows it even though the stage has no mark of its own; the
    // tutorial's mark is enough.
    EXPECT_EQ(Shown(), "Lodging_Lamp");

    Start(/*relaunch=*/true);
    // The setting is saved, so it holds in the next session too.
    EXPECT_TRUE(TutorialsManager::IsTutorialsSkipped());
}

TEST_F(TutorialsManagerTest, StagesShowOnlyForTheInputMethodsTheyAreMeantFor) {
    const Ref<TutorialObject> stage = StageOf("Gate", 0)->StageTemplate();
    // The restriction is set on the template, so it is known before any stage object is made from
    // it.
    stage->inputRestriction = Restrictions::InputRestriction{Restrictions::InputTypes::Touch};
    vxInputManager::Instance()->SetIsMouseActive(true);
    EXPECT_FALSE(manager->TutorialStart("Gate"));
    // The mouse is still active, so the wider restriction alone lets the stage show.
    stage->inputRestriction->Inputs = Restrictions::InputTypes::All;
    EXPECT_TRUE(manager->TutorialStart("Gate"));
}

TEST_F(TutorialsManagerTest, TurningAllTutorialsOffMarksTheOpeningStepsDone) {
    TutorialsManager::DisableAllTutorials();
    EXPECT_TRUE(TutorialsManager::IsTutorialsSkipped());
    // The variable is saved as false, which Flag() cannot tell from a missing one, so its
    // existence is checked as well.
    EXPECT_TRUE(Profile::IsGlobalVarExist("InteractiveHelp", false));
    EXPECT_FALSE(Flag("InteractiveHelp"));
    EXPECT_TRUE(Profile::IsGlobalVarExist("MapFounded", false));
    // These are local variables, looked up together with the name of the location they belong to.
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("Take_Diary_executed", "Prologue_Start_Bag"));
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("Take_Doll_executed", "Prologue_Start_Bag"));
}

// Built on GameTest because the constructor of TutorialsFixture writes references that name a
// manager, which is just what must be absent here.
class TutorialsWithoutReferences : public GameTest {};

TEST_F(TutorialsWithoutReferences, AGameWithoutAManagerSaysSoAndStartsNothing) {
    WriteResource("References.json", R"({"$type": "References"})");
    Launch();
    // The message is due twice, once for each of the two calls below; both give back an empty
    // reference.
    ExpectError("Не задан Tutorial Manager", 2);
    EXPECT_FALSE(TutorialsManager::GetInstance());
    EXPECT_FALSE(TutorialsManager::GetTutorial("Lodging"));
}

} // namespace
