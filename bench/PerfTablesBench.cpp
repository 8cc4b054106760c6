// The game's own performance tests over shipped rooms, on the real clock at 1280x720 drawn offscreen: the frame rate of
// each room and close-up, its longest frames and how long each change of scene took, as the tests write their tables
// for a developer. The tables are printed as written.
#include "ShippedRooms.h"

#include "AdvEngine/VXEngine/Test/TestBase.h"
#include "AdvEngine/VXEngine/Test/TestsLauncher.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

constexpr const char* kRooms[] = {"Sisters_Livingroom", "Gate_Courtyard"};
constexpr const char* kCloseUp = "Sisters_Living_Room_Zoom";
constexpr const char* kTables[] = {"FPS.txt", "MissingFrames.txt", "SceneTransitionTime.txt",
                                   "SceneTransitionCount.txt"};

/// The second column of the table's first line, as a number; 0 when there is none.
double FirstFigure(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    if (!std::getline(in, line)) return 0;
    const size_t tab = line.find('\t');
    return tab == std::string::npos ? 0 : std::atof(line.c_str() + tab + 1);
}

void PerformanceTablesOfShippedRooms(benchmark::State& state) {
    ShippedRooms game(Engine::PictureMode::Offscreen, /*fixedClock=*/false);
    if (!game.Enter(kRooms[0])) state.SkipWithError("the game did not reach the room");
    const Engine::Ref<VX::TestsManager> manager = VX::TestsManager::Instance();
    manager->LoadTestsPrefab("PerformanceTests");
    if (!manager->Launcher()) {
        state.SkipWithError("no performance tests template");
        return;
    }
    // The rooms are walked here, not by the play-through.
    manager->Launcher()->AutoWalkthrough = false;
    manager->StartTests();
    for (auto _ : state) {
        for (const char* room : kRooms) {
            if (!game.MoveTo(room)) state.SkipWithError("the change did not settle");
            const auto settled = std::chrono::steady_clock::now();
            game.StepUntil([&] { return std::chrono::steady_clock::now() - settled > std::chrono::seconds(2); });
        }
        if (!game.OpenCloseUp(kCloseUp) || !game.CloseCloseUp(kCloseUp)) state.SkipWithError("no close-up");
    }
    // What the harness does at the end of a run, without its launcher's quit.
    const std::filesystem::path folder = VX::TestsManager::ResultsFolder();
    for (const Engine::Ref<VX::TestBase>& test : manager->LiveTests()) {
        test->EndTest();
        test->WriteToFile(folder);
    }
    for (const char* table : kTables) {
        std::ifstream in(folder / "PerfTest" / table);
        std::cout << "--- " << table << "\n" << in.rdbuf() << "\n";
    }
    state.counters["slowestSceneFps"] = FirstFigure(folder / "PerfTest/FPS.txt");
    state.counters["longestFrameMs"] = FirstFigure(folder / "PerfTest/MissingFrames.txt");
}
BENCHMARK(PerformanceTablesOfShippedRooms)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
