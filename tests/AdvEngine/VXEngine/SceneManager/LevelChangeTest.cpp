/*
 * Runs whole level changes through the level loader, with and without a fade, as zooms, and
 * towards a scene that does not exist. Each test starts a change, steps frames until an event, a
 * root or the progress counter shows that it has ended, and then checks which scenes are left.
 * Recorded events pin the order that listeners may rely on. A change also locks the interface, so
 * the tests check that success and failure alike give the locks back.
 */
#include "SceneTest.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Effects/FadeSimple.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/SceneManager/LevelLoader.h"

using namespace Engine;
using namespace VX;
using testing::ElementsAre;

namespace {

class LevelChange : public SceneTest {
protected:
    // The only pointer held here is dropped when the call returns, so tests follow a change
    // through static events, the progress count and the roots, never through the loader itself.
    void Change(std::string name, bool fader, bool zoom = false, bool unloadAllPanels = false) {
        std::make_shared<LevelLoader>(std::move(name), fader, zoom, unloadAllPanels)->StartLoading();
    }
    // Inactive objects are included, so a fader that was merely hidden still counts as left over.
    static bool FadeShown() { return static_cast<bool>(FindComponent<FadeSimple>(Inactive::Include)); }
    /// Nothing holds the interface, the gameplay or the application.
    static void ExpectNothingLocked() {
        EXPECT_TRUE(InteractionLocker::Enabled());
        EXPECT_FALSE(GameManager::Instance()->IsGameplayLocked());
        EXPECT_FALSE(vxApplication::IsPaused());
    }
};

TEST_F(LevelChange, AFadedChangeRaisesTheSceneEventsInTheirOrder) {
    Start();
    LoadAndWait("Hall");
    // Recording begins after the first level is in, so its own load events stay out of the list.
    RecordEvents();

    Change("Library", /*fader=*/true);
    bool ended = false;
    // The handler can be added after the change has begun because the wait ends in a later frame,
    // not inside the call.
    LevelLoader::OnWaitEnd.Add([&ended] { ended = true; });
    StepUntil([&] { return ended; });

    // The new level's start events come before the old one's Unload, and its Load comes only after
    // PostUnload. A listener therefore cannot take LoadStart as a sign that the old level has
    // gone.
    EXPECT_THAT(events, ElementsAre("StartUnload Hall", "Created Hall", "LevelLoadStart Library", "LoadStart Library",
                                    "Unload Hall", "LevelUnload Hall", "PostUnload Hall", "Load Library",
                                    "LevelLoad Library", "PostLoad Library", "LoadEnd Library", "WaitBegin Library",
                                    "EndFadeLoad Library", "WaitEnd Library"));
    EXPECT_FALSE(FadeShown());
    EXPECT_EQ(LevelLoader::GetSceneCountProgress(), 0);
    EXPECT_EQ(Scenes::Active()->Name(), "Library");
    // The locks are checked two frames after the end of the wait, not in the same frame.
    Step(2);
    ExpectNothingLocked();
    EXPECT_EQ(GameManager::Instance()->LastLevelName(), "Library");
    EXPECT_TRUE(Root("Boot")) << "panels stay unless asked";
}

TEST_F(LevelChange, AChangeInTheFirstFramesOfANewSceneTakesOverItsInterfaceBlock) {
    Start();
    Manager()->Load("Hall", /*isAdditive=*/true, /*manualRun=*/false, SceneType::GameLevel, /*sync=*/false);
    // Waiting stops as soon as the root exists, while the new scene's own block is still on; a
    // longer wait would miss the overlap under test.
    StepUntil([] { return bool(Root("Hall")); });
    EXPECT_FALSE(InteractionLocker::Enabled()) << "a new scene ignores the interface at first";

    // The change's forced lock dropped the hall's hold; the hall lets go of nothing then, and logs nothing.
    Change("Library", /*fader=*/true);
    StepUntil([] { return bool(Root("Library")) && LevelLoader::GetSceneCountProgress() == 0; });
    Step(2);
    EXPECT_TRUE(InteractionLocker::Enabled());
}

TEST_F(LevelChange, AZoomLoadsOverItsLevelAndClosesWithItsOwnEvents) {
    Start();
    LoadAndWait("Hall");
    RecordEvents();

    Change("Hall_Desk", /*fader=*/false, /*zoom=*/true);
    StepUntil([&] { return !events.empty() && events.back() == "LoadEnd Hall_Desk"; });
    // There are no unload events in the list, since a zoom leaves the level below it loaded.
    EXPECT_THAT(events, ElementsAre("LevelLoadStart Hall_Desk", "LoadStart Hall_Desk", "Load Hall_Desk",
                                    "LevelLoad Hall_Desk", "PostLoad Hall_Desk", "LoadEnd Hall_Desk"));
    EXPECT_TRUE(Root("Hall"));
    EXPECT_EQ(Scenes::Active()->Name(), "Hall") << "the level under the zoom stays active";

    events.clear();
    // A plain unload by name closes the zoom, without any level loader, and the level's unload
    // events are still raised.
    Manager()->UnloadByName("Hall_Desk", /*force=*/false);
    StepUntil([] { return !Root("Hall_Desk"); });
    EXPECT_THAT(events, ElementsAre("StartUnload Hall_Desk", "Created Hall_Desk", "Unload Hall_Desk",
                                    "LevelUnload Hall_Desk", "PostUnload Hall_Desk"));
    EXPECT_TRUE(Root("Hall"));
}

TEST_F(LevelChange, AFailedFadedChangeClearsTheScreenAndFallsBackToTheMenu) {
    ExpectError("There is no scene \"Attic\"");
    ExpectError("Fail to SceneOperationLoad: Attic");
    Start();
    LoadAndWait("Hall");
    LoadAndWait("Pause", SceneType::Interface);

    Change("Attic", /*fader=*/true);
    // The lock is taken inside the call, before the load has had a chance to fail.
    EXPECT_FALSE(InteractionLocker::Enabled());
    StepUntil([] { return bool(Root("MainMenu")); });
    Step(2);
    ExpectNothingLocked();
    EXPECT_FALSE(FadeShown()) << "nor a black screen";
    EXPECT_NE(GameManager::Instance()->LastLevelName(), "Attic");
    EXPECT_FALSE(Root("Hall"));
    // This change did not ask for panels to be unloaded; it is the fallback to the menu that
    // removes them.
    EXPECT_FALSE(Root("Pause")) << "the menu comes alone";
    EXPECT_FALSE(Loader()->IsSceneToLoad("Attic"));
    EXPECT_EQ(LevelLoader::GetSceneCountProgress(), 0);
}

TEST_F(LevelChange, AFailedChangeWithoutFadeFallsBackToTheMenuOnlyWhenItUnloadedTheLevel) {
    // Both messages are expected twice because the test makes two failing changes.
    ExpectError("There is no scene \"Attic\"", 2);
    ExpectError("Fail to SceneOperationLoad: Attic", 2);
    Start();

    // No level is loaded yet, only the boot scene, so the failure has taken nothing away and needs
    // no fallback.
    Change("Attic", /*fader=*/false);
    Step(5);
    EXPECT_FALSE(Root("MainMenu")) << "nothing was unloaded";
    EXPECT_TRUE(InteractionLocker::Enabled());

    LoadAndWait("Hall");
    // This time the hall is unloaded for the change, so a failure would leave the player without a
    // level and the menu must come.
    Change("Attic", /*fader=*/false);
    StepUntil([] { return bool(Root("MainMenu")); });
    Step(2);
    EXPECT_FALSE(Root("Hall"));
    EXPECT_FALSE(Loader()->IsSceneToLoad("Attic"));
    ExpectNothingLocked();
    EXPECT_NE(GameManager::Instance()->LastLevelName(), "Attic");
}

TEST_F(LevelChange, WithoutTheFadeTemplateAFadedChangeStillArrives) {
    // The template still loads but lacks the fade component, so the change has to go on without
    // any fade to wait for.
    WriteResource("CameraFadeSimple.json", R"({"Camera": {}})");
    ExpectError("has no FadeSimple");
    Start();
    LoadAndWait("Hall");

    Change("Library", /*fader=*/true);
    StepUntil([] { return bool(Root("Library")) && LevelLoader::GetSceneCountProgress() == 0; });
    EXPECT_FALSE(Root("Hall"));
}

TEST_F(LevelChange, UnloadingAllPanelsTakesBackgroundNotificationsToo) {
    Start();
    LoadAndWait("Hall");
    LoadAndWait("Pause", SceneType::Interface);
    LoadAndWait("Notice", SceneType::Interface);

    // The last flag reaches the notification too, which UnloadAllScenes(false) leaves in place.
    Change("Library", /*fader=*/true, /*zoom=*/false, /*unloadAllPanels=*/true);
    StepUntil([] { return bool(Root("Library")) && LevelLoader::GetSceneCountProgress() == 0; });
    EXPECT_FALSE(Root("Pause"));
    EXPECT_FALSE(Root("Notice"));
    EXPECT_FALSE(Root("Boot"));
}

} // namespace
