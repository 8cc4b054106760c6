#include "AdvEngine/VXEngine/Test/PerformanceTests.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/Test/TestsHarnessFixture.h"

#include <fstream>

using namespace VX;
using testing::ElementsAre;

namespace {

/// A result file: its header, and its lines split at tabs with the padding of the scene name taken off.
struct Table {
    std::string header;
    std::vector<std::vector<std::string>> rows;

    /// The rows of one scene.
    std::vector<std::vector<std::string>> Of(std::string_view scene) const {
        std::vector<std::vector<std::string>> found;
        std::ranges::copy_if(rows, std::back_inserter(found), [&](const auto& row) { return row[0] == scene; });
        return found;
    }
};

std::optional<Table> ReadTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    Table table;
    std::getline(in, table.header);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> columns;
        for (size_t begin = 0;;) {
            const size_t tab = line.find('\t', begin);
            columns.push_back(line.substr(begin, tab - begin));
            if (tab == std::string::npos) break;
            begin = tab + 1;
        }
        EXPECT_EQ(columns[0].size(), 35u) << "scene names are padded: " << line;
        columns[0].erase(columns[0].find_last_not_of(' ') + 1);
        table.rows.push_back(std::move(columns));
    }
    return table;
}

class PerformanceTestsTest : public TestsHarnessFixture {
protected:
    PerformanceTestsTest() {
        for (const char* level : {"Hall", "Yard"}) WriteScene(level, R"({"RootObject": {}})");
        WriteScene("Hall_Desk", R"({"RootObject": {"IsZoomWindow": true}})");
        // A fade long enough that each change of scene is a slow one.
        WriteResource("CameraFadeSimple.json", R"({"FadeSimple": {"FadeInTime": 0.2, "FadeOutTime": 0.5}})");
        WriteResource("Tests/Perf.json", R"({"TestsLauncher": {"WaitTime": 2}, "children": {
          "Fps": {"FPSMeasure": {"TestName": "Fps", "ClassName": "Perf"}},
          "Frames": {"MissingFrames": {"TestName": "Frames", "ClassName": "Perf"}},
          "Transitions": {"SceneTransition": {"TestName": "Transitions", "ClassName": "Perf"}}}})");
    }

    /// Arms the template with "Tests.json", lets the main menu start the run and waits for its end.
    void RunScenes(std::string_view scenes) {
        working.Write("Tests.json", fmt::format(R"({{"Prefab": "Tests/Perf", "Scenes": {}}})", scenes));
        Start();
        GameScenesManager::Instance()->LoadPanel("MainMenu");
        ASSERT_TRUE(StepUntil([&] { return manager->IsTestsStarted(); }, 10));
        ASSERT_TRUE(StepUntil([&] { return !manager->IsTestsStarted(); }, 30));
    }

    /// Arms the template by hand, with no run.
    void Arm() {
        Start();
        manager->LoadTestsPrefab("Tests/Perf");
    }

    template <class T> Ref<T> Measure(std::string_view name) const {
        const auto found =
            std::ranges::find(manager->Tests, name, [](const Ref<TestBase>& test) { return test->TestName; });
        return found == manager->Tests.end() ? nullptr : found->template As<T>();
    }

    std::optional<Table> Result(std::string_view file) const { return ReadTable(data.Path() / "PerfTest" / file); }
};

// On the fixed clock every frame lasts 1/30 s, so each measure knows what it must find.
TEST_F(PerformanceTestsTest, AListOfScenesIsMeasuredAndItsTablesAreWrittenWhereTheHarnessSays) {
    RunScenes(R"(["Hall", "Yard"])");

    const std::optional<Table> fps = Result("FPS.txt");
    ASSERT_TRUE(fps);
    EXPECT_EQ(fps->header, "SceneName;Avg FPS;Min Fps");
    for (const char* scene : {"Hall", "Yard"}) {
        EXPECT_THAT(fps->Of(scene), ElementsAre(ElementsAre(scene, "30.0", "30.0"))) << scene;
    }

    const std::optional<Table> frames = Result("MissingFrames.txt");
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->header, "SceneName;DeltaTime;TimeSinceLoad;GameTime");
    for (const char* scene : {"Hall", "Yard"}) {
        // Every frame is long; the ten kept are the first ten, as equally long frames keep the earlier ones.
        const auto rows = frames->Of(scene);
        ASSERT_EQ(rows.size(), 10u) << scene;
        for (size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(rows[row][1], "33.3");
            if (row > 0) EXPECT_LT(std::stod(rows[row - 1][3]), std::stod(rows[row][3]));
        }
        EXPECT_EQ(rows[0][2], "100.0") << "the watch begins three frames after the load";
    }

    const std::optional<Table> counts = Result("SceneTransitionCount.txt");
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->header, "SceneName;Count");
    EXPECT_THAT(counts->rows, ElementsAre(ElementsAre("Hall", "1"), ElementsAre("Yard", "1")));
    const std::optional<Table> times = Result("SceneTransitionTime.txt");
    ASSERT_TRUE(times);
    EXPECT_EQ(times->header, "SceneName;bZoom;bFirstTime;Time");
    ASSERT_EQ(times->rows.size(), 2u);
    for (const auto& row : times->rows) {
        EXPECT_THAT(row, ElementsAre(testing::AnyOf("Hall", "Yard"), "False", "True", testing::_));
        EXPECT_GT(std::stod(row[3]), 0.2);
    }
    EXPECT_GE(std::stod(times->rows[0][3]), std::stod(times->rows[1][3])) << "the slowest first";

    // None passes, so that the harness always asks for its tables; none has a failure of its own.
    const std::optional<XmlNode> report = Report();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Attribute("tests"), "3");
    EXPECT_TRUE(report->FindAll("failure").empty());
    for (const char* name : {"Fps", "Frames", "Transitions"}) {
        EXPECT_FALSE(Measure<TestBase>(name)->IsSuccess()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(working.Path() / "PerfTest"));
}

TEST_F(PerformanceTestsTest, AnOpenZoomIsMeasuredUnderItsOwnNameAndCountsAsAZoomTransition) {
    Arm();
    manager->StartTests();
    const Ref<GameManager> game = GameManager::Instance();
    game->StartLevel("Hall", /*bFader=*/true, false, false, /*bUnloadAllPanels=*/true, false, false);
    ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == "Hall"; }, 5));
    StepSeconds(1.5);
    game->StartLevel("Hall_Desk", /*bFader=*/false, /*bWindowZoom=*/true, /*bZoom=*/true, false, false, false);
    StepSeconds(2);
    const Ref<FPSMeasure> fps = Measure<FPSMeasure>("Fps");
    EXPECT_EQ(fps->CurrentZoom, "Hall_Desk");
    EXPECT_EQ(fps->CurrentLevel, "Hall");
    ASSERT_TRUE(fps->Table.MinFPSByScene.Contains("Hall_Desk"));
    manager->EndTests(true);

    const Ref<SceneTransition> transitions = Measure<SceneTransition>("Transitions");
    ASSERT_EQ(transitions->SceneTransitions.size(), 2u);
    EXPECT_FALSE(transitions->SceneTransitions[0].bZoom);
    EXPECT_EQ(transitions->SceneTransitions[1].SceneName, "Hall_Desk");
    EXPECT_TRUE(transitions->SceneTransitions[1].bZoom);
    EXPECT_TRUE(transitions->SceneTransitions[1].bFirstTime);
    EXPECT_THAT(Result("FPS.txt")->Of("Hall_Desk"), ElementsAre(ElementsAre("Hall_Desk", "30.0", "30.0")));
}

TEST_F(PerformanceTestsTest, TheLongestFramesOfASceneAreKeptAndAFrameJustAtTheLimitIsNot) {
    Arm();
    const Ref<MissingFrames> frames = Measure<MissingFrames>("Frames");
    // Twelve frames of six lengths, each length twice: the two shortest go, and of equals the earlier stays first.
    for (int frame = 0; frame < 12; ++frame) frames->RecordFrame("Hall", FrameData{.DeltaTime = 30.0f + frame / 2});
    const auto& kept = *frames->FrameDataByScene.Find("Hall");
    std::vector<float> deltas;
    for (const FrameData& frame : kept) deltas.push_back(frame.DeltaTime);
    EXPECT_THAT(deltas, ElementsAre(35, 35, 34, 34, 33, 33, 32, 32, 31, 31));
    EXPECT_LT(kept.begin()->Index, std::next(kept.begin())->Index);

    // Frames of exactly the warning time are not long.
    frames->WarningTime = Time::Delta() * 1000;
    frames->FrameDataByScene.clear();
    manager->StartTests();
    StepSeconds(1);
    EXPECT_FALSE(frames->FrameDataByScene.Contains(frames->CurrentLevel));
}

// A result that cannot be written costs an error line; the others are still written, and a run with no samples
// gives tables with their headers only.
TEST_F(PerformanceTestsTest, ATableThatCannotBeMadeIsSkipped) {
    Arm();
    const TemporaryFolder blocked;
    blocked.Write("PerfTest", "a file where the folder should be");
    ExpectError("Cann't create file: " + (blocked.Path() / "PerfTest").string(), 3);
    for (const char* name : {"Fps", "Frames", "Transitions"}) Measure<TestBase>(name)->WriteToFile(blocked.Path());

    const TemporaryFolder empty;
    Measure<TestBase>("Fps")->WriteToFile(empty.Path());
    Measure<TestBase>("Transitions")->WriteToFile(empty.Path());
    EXPECT_EQ(empty.Read("PerfTest/FPS.txt"), "SceneName;Avg FPS;Min Fps\n");
    EXPECT_EQ(empty.Read("PerfTest/SceneTransitionCount.txt"), "SceneName;Count\n");
}

} // namespace
