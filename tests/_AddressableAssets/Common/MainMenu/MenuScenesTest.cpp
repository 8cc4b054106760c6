/*
 * Runs the scenes around the main menu: the legal terms, the loading close-up, the intro letter
 * and the repair of a game resumed in a close-up. The constructor writes the actions and plain
 * scenes they share, and a test that needs a richer scene writes its own before the game starts.
 * Tests then open panels or load scenes, let time pass and look at which scenes are loaded.
 * Relaunches keep the written data, which is how the terms test sees what is remembered from one
 * start to the next.
 */
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "_AddressableAssets/Common/MainMenu/LastLevelChecker.h"
#include "_AddressableAssets/Common/MainMenu/TermsAndConditions.h"

using namespace VX;

namespace {

class MenuScenesTest : public GameManagerFixture {
protected:
    // An action is looked up by its _sceneName and _name, while scene text refers to it by $name,
    // as in "Actions#Hall". Hall and Study both belong to Casket_Zoom and lead to different
    // levels, which gives that close-up two ways out.
    MenuScenesTest() {
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
          {"$type": "Adv.advAction", "$name": "Hall", "_name": "ToHall", "_sceneName": "Casket_Zoom",
           "_moveToSceneName": "Hall", "_bImportant": false, "_bOnce": false},
          {"$type": "Adv.advAction", "$name": "Study", "_name": "ToStudy", "_sceneName": "Casket_Zoom",
           "_moveToSceneName": "Study", "_bImportant": false, "_bOnce": false},
          {"$type": "Adv.advAction", "$name": "Read", "_name": "Read", "_sceneName": "Letter"}]})");
        for (const char* level : {"Hall", "Study"}) WriteScene(level, R"({"RootObject": {"sceneType": "GameLevel"}})");
        WriteScene("Terms_Conditions", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteScene("Menu", R"({"RootObject": {"sceneType": "Interface"}, "TermAndConditionsActivator": {}})");
    }

    // Runs the base start and then one frame more, so tests begin after a first update.
    void Start() {
        GameManagerFixture::Start();
        Step();
    }
    void Open(const char* scene) { OpenPanel(scene); }
    void Close(const char* scene) { ClosePanel(scene); }
};

// The terms come up at every start until they are accepted, then never again on this machine, whoever plays.
TEST_F(MenuScenesTest, TheTermsComeUpUntilAcceptedAndThenNeverAgain) {
    // Replaces the constructor's empty terms panel with one that has a button to accept them.
    WriteScene("Terms_Conditions", R"({"RootObject": {"sceneType": "Interface"}, "children": {
        "Agree": {"Button": {}, "ButtonBase": {}, "qvAcceptLegal": {}}}})");
    Start();
    Open("Menu");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Terms_Conditions"); }, 5));
    // Closed without pressing Agree, so the next start has to show the terms again.
    Close("Terms_Conditions");
    Close("Menu");
    Relaunch();
    Start();
    Open("Menu");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Terms_Conditions"); }, 5));
    // The click waits until interaction is unlocked, because a panel that has just opened may
    // still be holding input.
    ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 2));
    Find<ButtonHandler>("Terms_Conditions/Agree")->Click();
    Close("Terms_Conditions");

    // Another profile on the same machine.
    Profile::CreateProfile("ANNA");
    // The second profile is selected before the relaunch, so an acceptance kept only in the first
    // profile would bring the terms back and fail the test.
    Profile::SelectProfile("ANNA");
    Relaunch();
    Start();
    Open("Menu");
    // An absence has no event to wait for, so the menu gets a full second in which the terms could
    // appear.
    StepSeconds(1);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Terms_Conditions"));
}

// The opening close-up goes by itself, and the menu's idle life comes back when it has gone.
TEST_F(MenuScenesTest, TheLoadingCloseUpGoesAfterItsTimeAndGivesTheMenuItsAnimationsBack) {
    WriteScene("Main_Loading_zoom", R"({"RootObject": {"sceneType": "Interface"},
        "qvMainLoadingZoom": {"FixedDuration": true, "Duration": 3},
        "GfxAdjustLoadingZoom": {"MyVideo": "Clip", "MyCamera": "Camera"},
        "children": {"Clip": {"Video": {}}, "Camera": {"Camera": {}}}})");
    WriteScene("MainMenu", R"({"RootObject": {"sceneType": "Interface"}, "qvMainMenu": {"Animations": "Dust"},
        "children": {"Dust": {}}})");
    Start();
    Open("Main_Loading_zoom");
    Open("MainMenu");
    Step(2);
    EXPECT_FALSE(Find("MainMenu/Dust")->IsActiveSelf());
    // Together with the two frames above this stays just short of the 3 second duration, so the
    // close-up must still be there; the next wait allows it half a second to go.
    StepSeconds(2.8);
    EXPECT_TRUE(ScenesLoader::IsSceneLoaded("Main_Loading_zoom"));
    EXPECT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Main_Loading_zoom"); }, 0.5));
    EXPECT_TRUE(Find("MainMenu/Dust")->IsActiveSelf());
}

// Beyond 20:9 the close-up is pillar-boxed to 20:9; narrower screens keep the camera whole.
TEST_F(MenuScenesTest, TheLoadingCloseUpIsPillarBoxedOnlyBeyondItsWidestShape) {
    struct Case {
        Vec2i screen;
        Rect viewport;
    };
    // 20:9 is about 2.222. A 2400x1000 screen is 2.4 wide for its height, so the picture takes
    // 2.222 / 2.4 = 0.9259 of the width and (1 - 0.9259) / 2 = 0.0370 is left on each side.
    // 2000x1000 is 2.0, below the limit, and keeps the full viewport.
    for (const Case& test : {Case{{2400, 1000}, {0.0370f, 0, 0.9259f, 1}}, Case{{2000, 1000}, {0, 0, 1, 1}}}) {
        SCOPED_TRACE(test.screen.x);
        Start();
        // The resolution is set before the scene loads, so the fit is worked out for this screen.
        Screen::SetResolution(test.screen, false);
        LoadScene(R"({"children": {"Clip": {"Video": {}}, "Camera": {"Camera": {}},
            "Fit": {"GfxAdjustLoadingZoom": {"MyVideo": "../Clip", "MyCamera": "../Camera"}}}})");
        const Rect viewport = Find<Camera>("Test/Camera")->Viewport();
        EXPECT_NEAR(viewport.x, test.viewport.x, 1e-3);
        EXPECT_NEAR(viewport.width, test.viewport.width, 1e-3);
        EXPECT_EQ(viewport.height, 1);
        Quit();
    }
}

TEST_F(MenuScenesTest, TheLoadingCloseUpNamesWhatItLacks) {
    Start();
    // Both errors are expected from one component: a missing video does not keep it from reporting
    // the missing camera.
    ExpectError("Fit: GfxAdjustVideo: MyVideo is not selected!");
    ExpectError("Fit: GfxAdjustVideo: MyCamera is not selected!");
    LoadScene(R"({"children": {"Fit": {"GfxAdjustLoadingZoom": {}}}})");
}

TEST_F(MenuScenesTest, TheIntroLetterRunsItsActionOnTheFirstTapOnly) {
    Start();
    // The scene must be called Letter, the scene name under which the Read action is listed.
    // ManualExecute leaves it to the letter's tap to run the action.
    LoadScene(R"({"children": {"Zone": {"advActionMB": {"Action": "Actions#Read", "ManualExecute": true}},
        "Letter": {"Button": {}, "ButtonBase": {}, "IntroLetter": {"actionTap": "../Zone"}}}})",
              "Letter");
    const Ref<Adv::advAction> read = Adv::advActionsManager::GetInstance()->GetAction("Letter", "Read");
    int runs = 0;
    // Counts executions of Read alone, so another action running meanwhile would not change the
    // result.
    Adv::advActionsManager::OnActionExecute.Add([&](Ref<Adv::advAction> action) { runs += action == read ? 1 : 0; });
    const Ref<ButtonHandler> letter = Find<ButtonHandler>("Letter/Letter");
    letter->Click();
    Step();
    letter->Click();
    Step();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(read->IsExecuted());
}

// A game resumed in a close-up with no location under it goes on at the close-up's first way out: one level change,
// and the level to resume is that way out's, not the last one listed.
TEST_F(MenuScenesTest, ABareCloseUpSendsThePlayerThroughItsFirstWayOutOnly) {
    Start();
    const Ref<SceneObject> zoom = LoadScene(R"({"children": {
        "Hall": {"advActionMB": {"Action": "Actions#Hall", "ManualExecute": true}},
        "Study": {"advActionMB": {"Action": "Actions#Study", "ManualExecute": true}}}})",
                                            "Casket_Zoom");
    EXPECT_FALSE(QV1::LastLevelChecker::IsMainLocation(zoom));
    QV1::LastLevelChecker::RepairMainLocation(zoom);
    // The level to resume is already changed here, before the Hall scene has loaded.
    EXPECT_EQ(GameManager::Instance()->LastLevelName(), "Hall");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Hall"); }, 5));
    // Gives a second level change time to show itself; if both ways out had run, Study would be
    // loaded or named as the last level by now.
    StepSeconds(1);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Study"));
    EXPECT_EQ(GameManager::Instance()->LastLevelName(), "Hall");
}

} // namespace
