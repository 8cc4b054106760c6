/*
 * Times a full round trip of a minimal interface panel through the scene manager, stepping frames
 * until the load and then the unload have finished. The number of frames a round trip needs is
 * reported beside its time.
 */
#include "BenchRun.h"

#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <benchmark/benchmark.h>

using namespace Engine;
using namespace VX;

namespace {

/// One panel in and out again through the scene framework: request, registration with its events, forced unload.
void PanelLoadAndUnload(benchmark::State& state) {
    BenchRun bench;
    bench.content.Write("resources/SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
    bench.content.Write("scenes/Panel.json", R"({"RootObject": {"sceneType": "Interface"},
      "children": {"Canvas": {"Canvas": {}, "CanvasGroup": {}}}})");
    const Ref<GameScenesManager> manager = GameScenesManager::Instance();
    // Lets the newly obtained manager run a few frames before timing starts.
    for (int i = 0; i < 3; ++i) bench.run.Step();

    int frames = 0;
    for (auto _ : state) {
        const auto load = manager->LoadPanel("Panel");
        while (!load->IsDone()) {
            bench.run.Step();
            ++frames;
        }
        const auto unload = manager->UnloadByName("Panel", /*force=*/true);
        // Waits for the scene itself to be gone as well as for the operation to finish, so the
        // next iteration does not request a panel that is still present.
        while (!unload->IsDone() || Scenes::Find("Panel")) {
            bench.run.Step();
            ++frames;
        }
    }
    // Loading in 2 frames and unloading in 3 would report 5, the average per iteration.
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(PanelLoadAndUnload)->Unit(benchmark::kMicrosecond);

} // namespace
