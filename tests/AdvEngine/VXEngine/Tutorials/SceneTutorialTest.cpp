/*
 * Checks how components placed in a level start tutorials by themselves, and how actions, drags,
 * long touches and zoom windows then move those tutorials on. SetUp() starts the game and records
 * the name of each tutorial that starts, so a test can tell no start from a double one. Apart from
 * the replayed level, a test either answers the question panel or saves "InteractiveHelp"
 * beforehand, which keeps the question away. It then steps past the start delay and reads the
 * shown stage and the saved flags.
 */
#include "TutorialsFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Tutorials/SceneTutorial.h"
#include "AdvEngine/VXEngine/Tutorials/SceneTutorials.h"
#include "Engine/Input/InputInjection.h"
#include "support/InputDriver.h"

using namespace VX;
using testing::ElementsAre;

namespace {

// The buttons of the shipped question panel.
constexpr Vec2 kYes{510, 260};
constexpr Vec2 kNo{770, 260};

class SceneTutorialTest : public TutorialsFixture {
protected:
    void SetUp() override {
        Start();
        // Names are kept instead of a count, so that the order of starts and any repeat can be
        // seen.
        TutorialsManager::OnTutorialStart.Add(
            Callback<Ref<Tutorial>>([this](Ref<Tutorial> t) { starts.push_back(t->TutorialName()); }));
    }

    void LoadYard(std::string_view component) {
        // Doubled braces are fmt's way to write a literal brace; the lone pair takes the
        // component's text. The scene's name matters, since the "Drawer" action belongs to the
        // location "Gate_Yard".
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, {}}})", component), "Gate_Yard");
    }
    static bool QuestionShown() { return ScenesLoader::IsSceneLoaded("Question"); }

    /// Waits for the question, lets the new panel take input, and taps the answer.
    void Answer(Vec2 button) {
        ASSERT_TRUE(StepUntil(QuestionShown, 5));
        Step(5);
        InputDriver([this] { Step(); }).Click(button);
        ASSERT_TRUE(StepUntil([] { return !QuestionShown(); }, 5));
    }

    std::vector<std::string> starts;
};

TEST_F(SceneTutorialTest, AYesAnswerStartsTheLocationsTutorialOnceAfterItsDelay) {
    LoadYard(R"("SceneTutorial": {"TutorialName": "Gate", "StartDelay": 1})");
    Answer(kYes);
    EXPECT_TRUE(Flag("InteractiveHelp"));
    EXPECT_TRUE(game->IsGameplayLocked()) << "the delay holds the game";
    // With a delay of 1 second, 1.5 seconds are enough for the start and for the lock to be
    // released.
    StepSeconds(1.5);
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_EQ(Shown(), "Gate_Diary");
    // A second start would have ended the first run and marked its stage done, unseen.
    StepSeconds(2);
    EXPECT_THAT(starts, ElementsAre("Gate"));
    EXPECT_FALSE(Flag("Gate_Ended"));
    EXPECT_FALSE(Flag("Gate_Diary_done"));
}

TEST_F(SceneTutorialTest, ANoAnswerTurnsTutorialsOffAndIsNotAskedAgain) {
    LoadYard(R"("SceneTutorial": {"TutorialName": "Gate", "StartDelay": 0.5})");
    Answer(kNo);
    // A "no" is saved as false, and Flag() gives false for a missing variable too, so the test
    // asks whether the variable exists.
    EXPECT_TRUE(Profile::IsGlobalVarExist("InteractiveHelp", false));
    EXPECT_TRUE(TutorialsManager::IsTutorialsSkipped());
    StepSeconds(2);
    // This level uses the list component, so the saved answer must hold for both kinds of starter.
    LoadScene(R"({"RootObject": {"sceneType": "GameLevel"},
                  "SceneTutorials": {"TutorialNames": ["Lodging"], "StartDelay": 0.5}})",
              "Gate_Gate");
    StepSeconds(2);
    EXPECT_FALSE(QuestionShown());
    EXPECT_TRUE(starts.empty());
}

TEST_F(SceneTutorialTest, AReplayedLevelNeitherAsksNorStarts) {
    // No answer is saved here, so without this mode the question would come up as in the tests
    // above.
    game->SetIsSingleLevelMode(true);
    LoadYard(R"("SceneTutorial": {"TutorialName": "Gate", "StartDelay": 0.5})");
    StepSeconds(2);
    EXPECT_FALSE(QuestionShown());
    EXPECT_TRUE(starts.empty());
}

TEST_F(SceneTutorialTest, ActionsCloseTheStageTheyAnswerAndShowTheOneThatWaitsForThem) {
    Profile::SaveGlobalVar("InteractiveHelp", true, false);
    LoadYard(R"("SceneTutorial": {"TutorialName": "Yard", "StartDelay": 0.5})");
    StepSeconds(1);
    ASSERT_EQ(Shown(), "Yard_Open");
    // The action is run directly, and no frame is stepped before the checks: closing "Yard_Open",
    // which shows while the action is not executed, and opening "Yard_Opened", which waits for its
    // finish, both happen within this call.
    Adv::advActionsManager::GetInstance()->GetAction("Drawer")->OnExecuted();
    EXPECT_TRUE(Flag("Yard_Open_done"));
    EXPECT_EQ(Shown(), "Yard_Opened");
}

TEST_F(SceneTutorialTest, AListGoesOnToItsNextTutorialAndNeverRestartsTheOneJustEnded) {
    Profile::SaveGlobalVar("InteractiveHelp", true, false);
    // The empty name and the unknown one are passed over, so "Lodging" is the first to start.
    LoadYard(R"("SceneTutorials": {"TutorialNames": ["", "Nowhere", "Lodging", "Gate"], "StartDelay": 0.5})");
    StepSeconds(1);
    ASSERT_EQ(Shown(), "Lodging_Lamp");
    // Skipping ends the whole tutorial at its first stage; after another 0.5 seconds of delay the
    // list goes on to "Gate".
    manager->TutorialSkip();
    StepSeconds(1);
    EXPECT_THAT(starts, ElementsAre("Lodging", "Gate"));
    EXPECT_EQ(Shown(), "Gate_Diary");
    // The later stages were never shown, and skipping does not mark them done.
    EXPECT_FALSE(Flag("Lodging_Letter_done"));
}

TEST_F(SceneTutorialTest, AZoomWindowPutsTheListsTutorialAsideUntilItCloses) {
    Profile::SaveGlobalVar("InteractiveHelp", true, false);
    LoadYard(R"("SceneTutorials": {"TutorialNames": ["Lodging"], "StartDelay": 0.5})");
    StepSeconds(1);
    ASSERT_EQ(Shown(), "Lodging_Lamp");
    const Ref<SceneObject> zoom = LoadScene(R"({"RootObject": {"IsZoomWindow": true}})", "Gate_Yard_Box");
    game->ZoomLoaded(zoom);
    // The tutorial is closed, not ended: its current stage is marked done, and the rest is kept
    // for later.
    EXPECT_FALSE(manager->IsTutorialStarted());
    EXPECT_FALSE(Flag("Lodging_Ended"));
    EXPECT_TRUE(Flag("Lodging_Lamp_done"));
    StepSeconds(1);
    EXPECT_FALSE(manager->IsTutorialStarted()) << "nothing starts while the zoom is open";

    GameManager::OnZoomClose.Raise(zoom->GetComponent<RootObject>(), nullptr);
    StepSeconds(1);
    // "Lodging_Lamp" was marked done when the zoom opened, so the tutorial resumes at the second
    // stage.
    EXPECT_EQ(Shown(), "Lodging_Letter");
}

} // namespace

namespace {

TEST_F(SceneTutorialTest, DraggingTheItemAStageNamesClosesItUnlessTheStageWaitsForAnAction) {
    Profile::SaveGlobalVar("InteractiveHelp", true, false);
    const Ref<Adv::advInventoryManager> inventory = Adv::advInventoryManager::GetInstance();
    // The key has to be in the player's inventory, because the first stage of "Keys" is about
    // carrying it.
    Adv::advInventoryManager::AddPlayerItem(inventory->GetItem("Key", false));
    LoadScene(
        R"({"RootObject": {"sceneType": "GameLevel"}, "SceneTutorial": {"TutorialName": "Keys", "StartDelay": 0.5},
        "children": {"Camera": {"position": [640, 360, -10], "Camera": {}},
                     "Key": {"position": [200, 200], "BoxCollider2D": {"Size": [60, 60]}, "DragableObject": {}}}})",
        "Gate_Yard");
    GestureManager::Instance();
    TouchManager::Instance();
    vxApplication::Instance();
    StepSeconds(1);
    ASSERT_EQ(Shown(), "Keys_Carry");

    // Waiting for an action, the stage stays open whatever is carried.
    StageOf("Keys", 0)->StageTemplate()->UseAction.CloseByAction = "Drawer";
    InputDriver hand([this] { Step(); });
    // The drag begins at 200, 200, where the "Key" object lies; with the camera centred on 640,
    // 360, screen and world points agree.
    hand.MouseDrag({200, 200}, {600, 400});
    EXPECT_EQ(Shown(), "Keys_Carry");

    StageOf("Keys", 0)->StageTemplate()->UseAction.CloseByAction.clear();
    // The same drag is repeated, so the cleared field is the one thing that differs. It starts
    // from the same point, which needs the item back in its place after the first drag.
    hand.MouseDrag({200, 200}, {600, 400});
    EXPECT_TRUE(Flag("Keys_Carry_done"));
    EXPECT_EQ(Shown(), "Keys_Door");
}

} // namespace

namespace {

TEST_F(SceneTutorialTest, ALongTouchMovesAListsTutorialOnFromAStageThatAsksForOne) {
    Profile::SaveGlobalVar("InteractiveHelp", true, false);
    // Set before the level loads, so that the stage later made from this template already asks for
    // the long touch.
    StageOf("Lodging", 0)->StageTemplate()->CloseByLongTap = true;
    LoadYard(R"("SceneTutorials": {"TutorialNames": ["Lodging"], "StartDelay": 0.5})");
    GestureManager::Instance();
    TouchManager::Instance();
    StepSeconds(1);
    ASSERT_EQ(Shown(), "Lodging_Lamp");
    InputInjection::FingerDown(0, {640, 360});
    StepSeconds(1);
    // The finger is lifted where it came down, so the second in between counts as a hold and not
    // as a drag.
    InputInjection::FingerUp(0, {640, 360});
    Step();
    EXPECT_TRUE(Flag("Lodging_Lamp_done"));
    // One long touch moves on by one stage only.
    EXPECT_EQ(Shown(), "Lodging_Letter");
}

} // namespace
