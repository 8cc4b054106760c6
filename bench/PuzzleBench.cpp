/*
 * Times the search for free places that follows a drop on a crowded puzzle board. It writes a
 * small scene with nine overlapping pieces into the temporary content, loads it through the scene
 * manager as a panel, and then calls the displacement component directly. Frames are stepped only
 * while loading, so the measured loop contains no engine frame.
 */
#include "BenchRun.h"

#include "AdvEngine/Minigames/Puzzle/PuzzleItemDisplace.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Physics/Collider2D.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

using namespace Engine;
using namespace VX;

namespace {

/// The worst drop of the photograph's expert board: all nine pieces piled on one spot of the table and one of them
/// dropped there again, so that each of the eight others is searched a free place for, as the drop's end computes it.
void FreePlacesForAPileOfNine(benchmark::State& state) {
    BenchRun bench;
    bench.content.Write("resources/SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
    std::string pieces;
    std::string names;
    for (int i = 1; i <= 9; ++i) {
        // Each piece starts with a comma because the text is inserted right after the Start child.
        // Doubled braces are literal ones for fmt; braces inside an inserted argument are not
        // parsed again, so the finished pieces go into the outer format unchanged.
        pieces += fmt::format(R"(, "P{}": {{"BoxCollider2D": {{"Size": [175, 128]}}, "DragableObject": {{}}}})", i);
        names += fmt::format(R"({}"P{}")", i == 1 ? "" : ", ", i);
    }
    bench.content.Write("scenes/Pile.json", fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "children": {{
      "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}},
      "Board": {{"position": [640, 420], "PuzzleItemDisplace": {{"dragItem": [{}], "yOffset": 40,
                                                               "screenSizeOffset": [20, 100]}},
                 "children": {{"Start": {{}}{}}}}}}}}})",
                                                        names, pieces));
    const auto load = GameScenesManager::Instance()->LoadPanel("Pile");
    while (!load->IsDone()) bench.run.Step();
    bench.run.Step();
    const Ref<RootObject> pile = ScenesLoader::GetLoadedScene("Pile");
    // Returning here leaves the measured loop unentered, since the lookups below need the loaded
    // scene.
    if (!pile) return state.SkipWithError("the pile did not load");
    const Ref<SceneObject> board = pile->Owner().FindChild("Board");
    const Ref<PuzzleItemDisplace> displace = board->GetComponent<PuzzleItemDisplace>();
    const Ref<Collider2D> dropped = board->FindChild("P1")->GetComponent<Collider2D>();

    size_t moves = 0;
    for (auto _ : state) {
        // Restores the full pile before each search, whatever the last one left behind. The name
        // lookups and moves are part of the measured time.
        for (int i = 1; i <= 9; ++i) board->FindChild(fmt::format("P{}", i))->SetLocalPosition({0, 0, 0});
        moves += displace->CheckIntersect(dropped).size();
    }
    // Averaged over the iterations: 8000 moves in 1000 iterations show as 8.
    state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FreePlacesForAPileOfNine)->Unit(benchmark::kMicrosecond);

} // namespace
