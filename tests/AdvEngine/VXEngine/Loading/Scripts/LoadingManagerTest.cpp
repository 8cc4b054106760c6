/*
 * Runs start-up scripts written by the tests and checks how LoadingManager reads them, works
 * through their steps and moves its progress bar. A test writes loading.xml, launches a bare start
 * scene and calls StartLoading, which queues the steps without running them. Frames then take
 * steps off the queue, at most one a frame, and a step may hold up the rest while it waits.
 * PendingCount is therefore the main gauge of how far a script has got. Tests that launch more
 * than once quit in between.
 */
#include "support/GameTest.h"
#include "support/GameplayMenuContent.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Loading/Scripts/LoadingManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

using namespace VX;

namespace {

/// A run whose start-up script is the test's own.
class StartupScript : public GameTest {
protected:
    Ref<LoadingManager> Start(std::string_view steps) {
        WriteResource("loading.xml", fmt::format("<loading>{}</loading>", steps));
        return StartText();
    }
    // The script has to be in place before this call. Tests that need broken or oddly rooted text
    // write the file themselves and come here directly, past the root element that Start adds.
    Ref<LoadingManager> StartText() {
        WriteScene("Start", R"({"RootObject": {"sceneType": "Interface"}})");
        Launch("Start");
        const Ref<LoadingManager> manager = LoadingManager::Instance();
        manager->StartLoading();
        return manager;
    }
    /// A panel scene of that name.
    void WritePanel(std::string_view name) const { WriteScene(name, R"({"RootObject": {"sceneType": "Interface"}})"); }
    /// Steps until the manager has run everything, and answers the seconds that took.
    double SecondsUntilDone(const Ref<LoadingManager>& manager, double mostSeconds = 20) {
        const double start = Time::Now();
        // The result is not checked: on a timeout the answer is roughly `mostSeconds`, which a
        // caller has to tell from a real duration.
        StepUntil([&] { return manager->PendingCount() == 0; }, mostSeconds);
        return Time::Now() - start;
    }
};

TEST_F(StartupScript, RunsOneStepAFrame) {
    const Ref<LoadingManager> manager = Start(R"(
        <LoadingAction/><LoadingAction/><LoadingAction/><LoadingAction/><LoadingAction/>
        <LoadingAction/><LoadingAction/><LoadingAction/><LoadingAction/><LoadingAction/>)");
    ASSERT_EQ(manager->PendingCount(), 10u);
    // The loop stops at 1 because the unsigned count cannot go below zero; the tenth step is
    // checked after it.
    for (size_t left = 9; left > 0; --left) {
        Step();
        EXPECT_EQ(manager->PendingCount(), left);
    }
    Step();
    EXPECT_EQ(manager->PendingCount(), 0u);
}

TEST_F(StartupScript, OnlyAProgressOfOneMakesAProgressStepAndUnknownNamesAreSkipped) {
    const Ref<LoadingManager> manager = Start(R"(
        <LoadingAction progress="true"/><LoadingAction progress="yes"/><LoadingAction progress="1"/>
        <LoadingNothing progress="1"/><Lantern/>)");
    // The three LoadingAction steps count whatever their progress says. The unknown LoadingNothing
    // adds neither a step nor a share of the bar, in spite of its progress of 1.
    EXPECT_EQ(manager->PendingCount(), 3u);
    EXPECT_EQ(manager->ProgressSteps(), 1);
}

TEST_F(StartupScript, ANodeBeforeTheRootLeavesTheScriptEmpty) {
    for (const std::string_view before : {R"(<?xml version="1.0"?>)", "<!-- the start-up -->"}) {
        WriteResource("loading.xml", fmt::format("{}<loading><LoadingAction/></loading>", before));
        const Ref<LoadingManager> manager = StartText();
        EXPECT_EQ(manager->PendingCount(), 0u) << before;
        // The next round launches again with another script, so this run has to end first.
        Quit();
    }
}

TEST_F(StartupScript, BadTextStopsTheReadingAndNothingRuns) {
    // Two errors are expected, one for each of the two unreadable scripts below.
    ExpectError("The start-up script \"loading\" cannot be read", 2);
    // The root element is never closed, so not even the complete step inside it is queued.
    WriteResource("loading.xml", "<loading><LoadingAction/>");
    EXPECT_EQ(StartText()->PendingCount(), 0u);
    Quit();

    // The steps read before the bad one stay, and never run.
    WriteResource("loading.xml",
                  R"(<loading><LoadingAction/><LoadingClosePanel panel_name="A" wait_before="soon"/></loading>)");
    const Ref<LoadingManager> manager = StartText();
    // Five frames would be plenty to run the one queued step, so a count still at 1 shows that the
    // queue is not being worked.
    Step(5);
    EXPECT_EQ(manager->PendingCount(), 1u);
}

TEST_F(StartupScript, ClosesAPanelAfterItsWait) {
    struct Case {
        std::string_view waitBefore;
        double seconds;
    };
    // Without the attribute the wait is 0.1 s; an explicit 0 means no wait at all.
    for (const Case& wait : {Case{"", 0.1}, Case{R"(wait_before="0")", 0}, Case{R"(wait_before="2")", 2}}) {
        WritePanel("Note");
        const Ref<LoadingManager> manager = Start(fmt::format(
            R"(<LoadingStartPanel panel_name="Note"/><LoadingClosePanel panel_name="Note" {}/><LoadingAction/>)",
            wait.waitBefore));
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Note"); }, 5));
        const double seconds = SecondsUntilDone(manager);
        // Two frames of 1/30 s come on top of the wait. For a wait of 2 the expected time is about
        // 2.07 s, give or take 0.05.
        EXPECT_NEAR(seconds, wait.seconds + 2.0 / 30, 1.5 / 30) << wait.waitBefore;
        // Unloading may go on after the script has ended, so the panel's disappearance is awaited
        // separately.
        EXPECT_TRUE(StepUntil([] { return !Find("Note") && !ScenesLoader::Instance()->IsSceneToUnload("Note"); }, 5));
        Quit();
    }
}

TEST_F(StartupScript, APreloadSharesTheBarAndWaitsForItsLoad) {
    WritePanel("Note");
    // Three of the four steps have a progress of 1, so each owns a third of the bar, and the
    // preload's share runs from 1/3 to 2/3.
    const Ref<LoadingManager> manager = Start(R"(
        <LoadingAction progress="1"/>
        <LoadingPreloadScene panel_name="Note" wait_load="1" progress="1"/>
        <LoadingAction progress="1"/><LoadingAction/>)");
    // The first progress step reports nothing; the load reports from 1/3 on.
    Step(2);
    EXPECT_EQ(manager->progress(), 0);
    ASSERT_TRUE(StepUntil([&] { return manager->progress() > 0; }, 5));
    EXPECT_GE(manager->progress(), 1.0f / 3 - 1e-5);
    // Two steps follow the preload, so a count below two means that it has let the script go on,
    // which it may do only once the scene is loaded.
    ASSERT_TRUE(StepUntil([&] { return manager->PendingCount() < 2; }, 5));
    EXPECT_TRUE(ScenesLoader::IsSceneLoaded("Note"));
    EXPECT_NEAR(manager->progress(), 2.0 / 3, 1e-5);
    // The last progress step reports nothing either: the bar stays where the load left it.
    SecondsUntilDone(manager);
    EXPECT_NEAR(manager->progress(), 2.0 / 3, 1e-5);
}

TEST_F(StartupScript, APreloadThatDoesNotWaitGoesOnAtOnce) {
    WritePanel("Note");
    const Ref<LoadingManager> manager = Start(R"(<LoadingPreloadScene panel_name="Note"/><LoadingAction/>)");
    Step(2);
    // Both steps are gone after two frames, while the scene may still be loading; its arrival is
    // awaited on its own.
    EXPECT_EQ(manager->PendingCount(), 0u);
    EXPECT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Note"); }, 5));
}

TEST_F(StartupScript, APreloadThatTheGameplayMenuTakesGoesOn) {
    WriteResource("Menus/Hud.json", R"({"children": {"Hint": {}}})");
    WriteResource("Interface/Nativeui/Root.json", GameplayMenuContent::kHudRoot);
    // The comparer lists Menus/Hud, so a preload of "Hud" belongs to the gameplay menu and no
    // scene of that name is loaded, even though the step asks to wait for one.
    WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Root", {"Menus/Hud"}));
    const Ref<LoadingManager> manager =
        Start(R"(<LoadingPreloadScene panel_name="Hud" wait_load="1" progress="1"/><LoadingAction/>)");
    // The menu has to be loaded before the first frame, because the preload step runs in it.
    Adv::advGameplayMenuManager::Instance()->LoadComparerMenu();

    Step(2);
    EXPECT_EQ(manager->PendingCount(), 0u);
    // This makes sure that there is a menu which could take the panel.
    ASSERT_TRUE(Adv::MenuComparer_v2::CurrentMenu());
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Hud"));
}

TEST_F(StartupScript, AStartedPanelIsAwaitedByName) {
    WritePanel("Note");
    WritePanel("Other");
    const Ref<LoadingManager> manager = Start(R"(
        <LoadingPreloadScene2 panel_name="Other"/><LoadingStartPanel panel_name="Note"/><LoadingAction/>)");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Other"); }, 5));
    // The script can end only after the started panel is there, so Note needs no wait of its own
    // below.
    EXPECT_TRUE(StepUntil([&] { return manager->PendingCount() == 0; }, 5));
    EXPECT_TRUE(ScenesLoader::IsSceneLoaded("Note"));
}

TEST_F(StartupScript, WaitsForTheContentPacksAndFillsTheirShare) {
    const Ref<LoadingManager> manager = Start(R"(<LoadingAddressableItems progress="1"/><LoadingAction/>)");
    Step();
    // As the sole progress step it owns the whole bar, and it shows a tenth of it after one frame.
    EXPECT_NEAR(manager->progress(), 0.1f, 1e-5);
    // The shipped game lists no pack: they are ready as soon as they are asked, after 0.3 s, and the step ends a
    // second later.
    StepSeconds(0.3);
    EXPECT_NEAR(manager->progress(), 1, 1e-5);
    const double seconds = SecondsUntilDone(manager);
    // The frame and the 0.3 s stepped before the measurement are added back, giving 0.3 s for the
    // packs plus the closing second, within three frames.
    EXPECT_NEAR(seconds + 0.3 + 1.0 / 30, 1.3, 3.0 / 30);
}

TEST_F(StartupScript, WithoutALoadingVideoTheVideoStepGoesOn) {
    const Ref<LoadingManager> manager = Start("<LoadingWaitForVideo/><LoadingAction/>");
    // Two frames for two steps: the video step takes no longer than an empty one.
    Step(2);
    EXPECT_EQ(manager->PendingCount(), 0u);
}

} // namespace
