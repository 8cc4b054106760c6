#include "AdvEngine/VXEngine/Test/TestsLauncher.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "AdvEngine/VXEngine/Test/TestBase.h"
#include "AdvEngine/VXEngine/Test/TestsHarnessFixture.h"

using namespace VX;
using testing::DoubleNear;

namespace {

using TestsLauncherTest = TestsHarnessFixture;

TEST_F(TestsLauncherTest, AListOfScenesRunsEachAWaitAfterTheOneBeforeHasLoaded) {
    for (const char* level : {"A", "B", "Other"}) WriteScene(level, R"({"RootObject": {}})");
    WriteResource("Tests/Scenes.json", R"({"TestsLauncher": {"WaitTime": 2}})");
    working.Write("Tests.json", R"({"Prefab": "Tests/Scenes", "AutoWalkthrough": false, "Scenes": ["A", "B"]})");
    Start();
    std::vector<std::pair<std::string, double>> requests;
    std::vector<std::pair<std::string, double>> loads;
    GameManager::OnMoveToLevel.Add(Callback<std::string, bool, bool, bool>(
        [&requests](std::string level, bool, bool, bool) { requests.emplace_back(level, Time::Now()); }));
    ScenesLoader::OnSceneLoad.Add(Callback<Ref<RootObject>>(
        [&loads](Ref<RootObject> root) { loads.emplace_back(root->Owner().Name(), Time::Now()); }));

    // The main menu starts the armed run: four frames and five seconds later the first scene is asked for at once.
    GameScenesManager::Instance()->LoadPanel("MainMenu");
    ASSERT_TRUE(StepUntil([&] { return manager->IsTestsStarted(); }, 10));
    const double started = Time::Now();
    // A root that is not the one expected moves nothing on.
    GameScenesManager::Instance()->LoadPanel("Other");
    ASSERT_TRUE(StepUntil([&] { return !manager->IsTestsStarted(); }, 20));
    const double ended = Time::Now();

    ASSERT_THAT(requests, testing::SizeIs(2));
    auto loadOf = [&](std::string_view name) {
        const auto found = std::ranges::find(loads, name, &std::pair<std::string, double>::first);
        return found == loads.end() ? -1.0 : found->second;
    };
    EXPECT_EQ(requests[0].first, "A");
    EXPECT_THAT(requests[0].second - started, DoubleNear(0, 0.05));
    EXPECT_EQ(requests[1].first, "B");
    EXPECT_THAT(requests[1].second - loadOf("A"), DoubleNear(2, 0.1));
    EXPECT_THAT(ended - loadOf("B"), DoubleNear(2, 0.1));
    EXPECT_TRUE(Report());
}

// The common run mutes the game only when the debug cheat lets the launcher get the game ready; what it puts back
// at the end is what it recorded, so the player's volumes survive either way.
TEST_F(TestsLauncherTest, TheCommonRunPutsBackOnlyTheVolumesItRecorded) {
    WriteResource("Tests/Common.json", R"({"CommonTestsLauncher": {}})");
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug cheat on" : "debug cheat off");
        Start();
        const Ref<SoundManager> sound = SoundManager::Instance();
        sound->SetSoundVolume(0.7f);
        sound->SetMusicVolume(0.4f);
        CheatsManager::Instance()->SetCheatOn(CheatsManager::DebugCheat, debug);
        manager->LoadTestsPrefab("Tests/Common");
        manager->StartTesting();
        EXPECT_FLOAT_EQ(sound->GetSoundVolume(), debug ? 0 : 0.7f);
        EXPECT_FLOAT_EQ(sound->GetMusicVolume(), debug ? 0 : 0.4f);
        ASSERT_TRUE(StepUntil([&] { return manager->IsTestsStarted(); }, 10));
        manager->EndTests(true);
        EXPECT_TRUE(App::IsQuitRequested());

        Relaunch();
        StepUntil([] { return GameManager::Instance()->AchievementsWorker() != nullptr; });
        EXPECT_FLOAT_EQ(SoundManager::Instance()->GetSoundVolume(), 0.7f);
        EXPECT_FLOAT_EQ(SoundManager::Instance()->GetMusicVolume(), 0.4f);
        Quit();
    }
}

// A measured scene's screenshot stays in the report's folder whatever the scene's name holds.
TEST_F(TestsLauncherTest, AMeasuredScenesScreenshotIsNamedWithoutFolders) {
    options.picture = PictureMode::Offscreen;
    WriteScene("A", R"({"RootObject": {}})");
    WriteResource("Tests/Measured.json", R"({"ScenesTestsLauncher": {"SceneList": ["A", "../A"]}, "TestBase": {}})");
    Start();
    manager->LoadTestsPrefab("Tests/Measured");
    const Ref<ScenesTestsLauncher> launcher = manager->Launcher().As<ScenesTestsLauncher>();
    ASSERT_TRUE(launcher);
    launcher->Initialize();
    launcher->StartTests();
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->GetCurrentLevelName() == "A"; }, 10));
    EXPECT_EQ(launcher->GetCurrentSceneName(), "A");

    const Ref<TestBase> measure = launcher->Owner().GetComponent<TestBase>();
    measure->SetSceneMeasureCompleted();
    StepSeconds(1.2);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "PerfTest/scene_A.png"));
    // The second scene cannot load, but it is measured and pictured all the same.
    AllowErrors("../A");
    EXPECT_EQ(launcher->GetCurrentSceneName(), "../A");
    measure->SetSceneMeasureCompleted();
    StepSeconds(1.2);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "PerfTest/scene_.._A.png"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "A.png"));
}

} // namespace
