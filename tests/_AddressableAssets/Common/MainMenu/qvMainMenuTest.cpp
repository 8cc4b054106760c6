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

constexpr const char* kMenu = R"({"RootObject": {"sceneType": "Interface"}, "qvMainMenu": {}, "children": {
  "Events": {"EventSystem": {}, "PointerInputModule": {}, "EventSystemComponent": {}},
  "Canvas": {"Canvas": {}, "CanvasScaler": {}, "children": {
    "Start": {"template": "Interface/Controls/Button", "qvStartBtn": {}}}}}})";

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
        for (const char* panel : {"GameComplete", "RenameProfile"}) {
            WriteScene(panel, R"({"RootObject": {"sceneType": "Interface"}})");
        }
    }

    void Start() {
        Launch("Boot");
        StepUntil([] { return GameManager::Instance()->AchievementsWorker() != nullptr; });
        Step();
        // Each case on the same data begins with a fresh, named profile.
        Profile::Reset();
    }

    void OpenMenu(bool withStartButton = true) {
        WriteScene("MainMenu",
                   withStartButton ? kMenu : R"({"RootObject": {"sceneType": "Interface"}, "qvMainMenu": {}})");
        GameScenesManager::Instance()->LoadPanel("MainMenu");
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("MainMenu"); }, 5));
    }

    static void Finish(const char* scene, const char* action) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->OnExecuted();
    }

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
    CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, false);
    EXPECT_TRUE(TestsManager::Instance()->IsTestsStarted());
}

TEST_F(qvMainMenuTest, WithoutATestRunTheMenuStartsNothing) {
    Start();
    OpenMenu();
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
        if (test.error) ExpectError(test.error);
        StartTestRun();
        OpenMenu(test.button);
        ASSERT_TRUE(StepUntil([] { return !TestsManager::Instance()->IsTestsStarted(); }, 2));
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
    for (const Case& test :
         {Case{"finished", true, true, "GameComplete"}, Case{"unnamed", false, false, "RenameProfile"},
          Case{"named", false, true, "Main_Intro_Full_Part1"}}) {
        SCOPED_TRACE(test.name);
        Start();
        if (test.finished) Finish("Mothers_Table", "FinishMainGame");
        if (!test.named) Profile::DeleteGlobalVar(ProfileVars::PROFILE_NAMED_VAR, false);
        OpenMenu();
        StepUntil([] { return VX::InteractionLocker::Enabled(); }, 2);
        Find("MainMenu/Canvas/Start")->GetComponent<ButtonHandler>()->Click();
        EXPECT_TRUE(StepUntil([&] { return ScenesLoader::IsSceneLoaded(test.opens); }, 5));
        Quit();
    }
}

} // namespace
