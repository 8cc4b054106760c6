/*
 * Opens the main menu in different states of progress and checks where it leads. A test starts the
 * game, sets the state through finished actions, profile variables or the last level name, and
 * only then opens the menu, because the menu acts on that state as it comes up. From there either
 * a running test run drives the menu by itself or the test clicks Start or Bonus, and the result
 * is read from which scene gets loaded. Tests with several cases quit and start the game anew for
 * each one.
 */
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"
#include "support/GameTest.h"

using namespace VX;

namespace {

// The object names matter: tests reach the buttons as "MainMenu/Canvas/Start" and
// "MainMenu/Canvas/Bonus", and the player's plate as "MainMenu/Player".
constexpr const char* kMenu = R"({"RootObject": {"sceneType": "Interface"}, "qvMainMenu": {}, "MainMenu": {},
  "children": {
  "Events": {"EventSystem": {}, "PointerInputModule": {}, "EventSystemComponent": {}},
  "Player": {"qvPlayer": {}},
  "Canvas": {"Canvas": {}, "CanvasScaler": {}, "children": {
    "Start": {"template": "Interface/Controls/Button", "qvStartBtn": {}},
    "Bonus": {"template": "Interface/Controls/Button", "qvStartBonus": {}}}}}})";

class qvMainMenuTest : public GameTest {
protected:
    qvMainMenuTest() {
        WriteScene("Boot", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
            "Singletons": ["VX.GameManager", "VX.TestsManager"]})");
        WriteResource("CameraFadeSimple.json", R"({"FadeSimple": {"FadeInTime": 0.2, "FadeOutTime": 0.2}})");
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
          {"$type": "Adv.advAction", "$name": "Main", "_name": "FinishMainGame", "_sceneName": "Mothers_Table"},
          {"$type": "Adv.advAction", "$name": "Bonus", "_name": "FinishBonusChapter",
           "_sceneName": "Admissions_Left_Corridor"}]})");
        WriteResource("Tests/Bare.json", R"({"TestsLauncher": {}})");
        for (const char* cutscene : {"Main_Intro_Full_Part1", "Main_Intro_Full_Part2"}) {
            WriteScene(cutscene, R"({"RootObject": {"sceneType": "Cutscene"},
                                     "advCutscene": {"FixedDuration": true, "Duration": 0.5, "InterfaceSceneName": ""}})");
        }
        for (const char* level : {"Admissions_Entrance", "Admissions_Left_Corridor"})
            WriteScene(level, R"({"RootObject": {"sceneType": "GameLevel"}})");
        for (const char* panel : {"GameComplete", "RenameProfile", "BonusConten_NotAvaible"}) {
            WriteScene(panel, R"({"RootObject": {"sceneType": "Interface"}})");
        }
    }

    void Start() {
        Launch("Boot");
        // Reset comes after this wait, so the profile is renewed once the GameManager has its
        // achievements worker and not in the middle of its setup.
        StepUntil([] { return GameManager::Instance()->AchievementsWorker() != nullptr; });
        Step();
        // Each case on the same data begins with a fresh, named profile.
        Profile::Reset();
    }

    // Without the start button the menu has its qvMainMenu component and no children at all. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    void OpenMenu(bool withStartButton = true) {
        WriteScene("MainMenu",
                   withStartButton ? kMenu : R"({"RootObject": {"sceneType": "Interface"}, "qvMainMenu": {}})");
        GameScenesManager::Instance()->LoadPanel("MainMenu");
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("MainMenu"); }, 5));
    }

    // Marks an action as done without playing its room. The scene and action names must match a
    // pair in the constructor's Actions.json.
    static void Finish(const char* scene, const char* action) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->OnExecuted();
    }

    // Call this before OpenMenu, so that the menu finds the run already going when it comes up.
    static void StartTestRun() {
        const Ref<TestsManager> tests = TestsManager::Instance();
        tests->LoadTestsPrefab("Tests/Bare");
        tests->StartTests();
    }

    static bool AutoPlayOn() { return CheatsManager::Instance()->GetCheatOn(CheatsManager::AutoPlayCheat); }
};

TEST_F(qvMainMenuTest, ARunningTestRunStartsANewGameFromTheMenuWithTheAutomaticPlayThrough) {
    Start();
    StartTestRun();
    OpenMenu();
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Main_Intro_Full_Part1"); }, 5));
    EXPECT_TRUE(AutoPlayOn());
    // Switching the automatic play off does not end the run, as the next check shows.
    CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, false);
    EXPECT_TRUE(TestsManager::Instance()->IsTestsStarted());
}

TEST_F(qvMainMenuTest, WithoutATestRunTheMenuStartsNothing) {
    Start();
    OpenMenu();
    // A second is allowed for a start that should not happen.
    StepSeconds(1);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Main_Intro_Full_Part1"));
    EXPECT_FALSE(AutoPlayOn());
}

// The run ends at the menu when there is nothing left to play, or nothing to start it with.
TEST_F(qvMainMenuTest, TheMenuEndsTheRunWhenTheStoryIsOverOrCannotStart) {
    struct Case {
        const char* name;
        bool finished;
        bool button;
        const char* error;
    };
    // In the first case the button is there but both chapters are over; in the second there is a
    // story to play but no button to start it with. A null error means that no message is
    // expected.
    for (const Case& test : {Case{"both chapters finished", true, true, nullptr},
                             Case{"no start button", false, false,
                                  "qvMainMenu:: Start button with qvStartBtn component not find! Can't start game "
                                  "for test!"}}) {
        SCOPED_TRACE(test.name);
        Start();
        if (test.finished) {
            Finish("Mothers_Table", "FinishMainGame");
            Finish("Admissions_Left_Corridor", "FinishBonusChapter");
        }
        // Has to come before the menu opens, since the message is raised while the menu looks for
        // its button.
        if (test.error) ExpectError(test.error);
        StartTestRun();
        OpenMenu(test.button);
        ASSERT_TRUE(StepUntil([] { return !TestsManager::Instance()->IsTestsStarted(); }, 2));
        // Ending the run also writes the report, so it can be read as soon as the run has stopped.
        EXPECT_TRUE(data.Read(TestsManager::ReportPath).find("testsuite") != std::string::npos);
        EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Main_Intro_Full_Part1"));
        Quit();
    }
}

TEST_F(qvMainMenuTest, TheStartButtonOpensThePanelThatComesBeforePlaying) {
    struct Case {
        const char* name;
        bool finished;
        bool named;
        const char* opens;
    };
    // The cases follow the order of the decision: a finished story leads to GameComplete, an
    // unnamed player is asked for a name first, and a named one with the story still open goes
    // straight to the intro.
    for (const Case& test :
         {Case{"finished", true, true, "GameComplete"}, Case{"unnamed", false, false, "RenameProfile"},
          Case{"named", false, true, "Main_Intro_Full_Part1"}}) {
        SCOPED_TRACE(test.name);
        Start();
        if (test.finished) Finish("Mothers_Table", "FinishMainGame");
        // Reset leaves the profile named, so the unnamed case has to take the mark away again.
        if (!test.named) Profile::DeleteGlobalVar(ProfileVars::PROFILE_NAMED_VAR, false);
        OpenMenu();
        // Clicking waits for interaction to be unlocked after the menu's arrival.
        StepUntil([] { return VX::InteractionLocker::Enabled(); }, 2);
        Find("MainMenu/Canvas/Start")->GetComponent<ButtonHandler>()->Click();
        EXPECT_TRUE(StepUntil([&] { return ScenesLoader::IsSceneLoaded(test.opens); }, 5));
        Quit();
    }
}

// The bonus chapter opens only after the story; a player who ended the story at its last room goes on at the bonus
// chapter's entrance, and one who was already in the bonus chapter goes on where they were.
TEST_F(qvMainMenuTest, TheBonusButtonFollowsTheStorysProgress) {
    struct Case {
        const char* name;
        bool mainFinished;
        bool bonusFinished;
        const char* lastLevel;
        const char* lastLevelAtMenu;
        const char* opens;
    };
    // Two cases show the two places where progress is corrected. From Mothers_Table the menu
    // itself moves the last level to Admissions_Entrance as it opens. From Sisters_Kitchen the
    // name stays as it was, and it is the button that leads to Admissions_Entrance.
    for (const Case& test :
         {Case{"story unfinished", false, false, "Sisters_Kitchen", "Sisters_Kitchen", "BonusConten_NotAvaible"},
          Case{"bonus finished", true, true, "Admissions_Left_Corridor", "Admissions_Left_Corridor", "GameComplete"},
          Case{"ended at the last room", true, false, "Mothers_Table", "Admissions_Entrance", "Admissions_Entrance"},
          Case{"inside the bonus chapter", true, false, "Admissions_Left_Corridor", "Admissions_Left_Corridor",
               "Admissions_Left_Corridor"},
          Case{"elsewhere in the story", true, false, "Sisters_Kitchen", "Sisters_Kitchen", "Admissions_Entrance"}}) {
        SCOPED_TRACE(test.name);
        Start();
        if (test.mainFinished) Finish("Mothers_Table", "FinishMainGame");
        if (test.bonusFinished) Finish("Admissions_Left_Corridor", "FinishBonusChapter");
        GameManager::Instance()->SetLastLevelName(test.lastLevel);
        OpenMenu();
        StepUntil([] { return VX::InteractionLocker::Enabled(); }, 2);
        // Read before the click, so a changed name can only come from opening the menu and not
        // from the button.
        EXPECT_EQ(GameManager::Instance()->LastLevelName(), test.lastLevelAtMenu);
        Find("MainMenu/Canvas/Bonus")->GetComponent<ButtonHandler>()->Click();
        EXPECT_TRUE(StepUntil([&] { return ScenesLoader::IsSceneLoaded(test.opens); }, 5));
        Quit();
    }
}

// The player's name shows only once there is one to show, or a choice of profiles.
TEST_F(qvMainMenuTest, ThePlayerShowsOnceThereIsAPlayerToShow) {
    Start();
    // Takes away the name that Start's Reset gave the profile, leaving the menu no player to show.
    Profile::DeleteGlobalVar(ProfileVars::PROFILE_NAMED_VAR, false);
    OpenMenu();
    Step(3);
    EXPECT_FALSE(Find("MainMenu/Player")->IsActiveSelf());

    Profile::SetProfileNamed();
    GameScenesManager::Instance()->UnloadByName("MainMenu", false);
    // The old menu must be gone first; otherwise OpenMenu would see MainMenu as loaded at once and
    // the check below could read the old player object.
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("MainMenu"); }, 5));
    OpenMenu();
    Step(3);
    EXPECT_TRUE(Find("MainMenu/Player")->IsActiveSelf());
}

} // namespace
