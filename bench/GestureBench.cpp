/*
 * Times how a gesture manager picks the objects under a tap among hundreds that overlap. FillRoom
 * scatters the objects, three frames pass before their registration is checked, and the loop then
 * taps four fixed points in turn while allocations are counted. The benchmark reports an error if
 * the number registered is wrong or no tap hits.
 */
#include "AllocationCounter.h"
#include "BenchRun.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"

using namespace VX;

namespace {

/// A crowded room: `count` takeable things of mixed priorities scattered over the screen, many overlapping.
void FillRoom(int count) {
    const Ref<SceneObject> camera = SceneObject::Create("Camera");
    camera->SetPosition({640, 360, -10});
    camera->AddComponent<Camera>();
    // A fixed seed, set before the first draw, gives the same positions, sizes and priorities in
    // each run, so that timings can be compared.
    Random::Seed(7);
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> thing = SceneObject::Create(fmt::format("Thing{}", i));
        thing->SetPosition({Random::Range(0.0f, 1280.0f), Random::Range(0.0f, 720.0f), 0});
        thing->AddComponent<BoxCollider2D>()->SetSize({Random::Range(20.0f, 120.0f), Random::Range(20.0f, 120.0f)});
        thing->AddComponent<DragableObject>()->SetPriority(Random::Range(0, 5));
    }
}

/// Choosing who gets a tap: every object is tested against the touch, the hits are ordered, the first wins.
void ChooseTapTarget(benchmark::State& state) {
    BenchRun bench;
    const Ref<GestureManager> manager = GestureManager::Instance();
    FillRoom(static_cast<int>(state.range()));
    for (int i = 0; i < 3; ++i) bench.run.Step();
    if (manager->GestureObjects().size() != static_cast<size_t>(state.range())) {
        state.SkipWithError("the objects did not register");
        return;
    }
    const Vec2 taps[] = {{640, 360}, {100, 650}, {1200, 40}, {333, 222}};
    size_t tap = 0;
    size_t found = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        const auto selected =
            manager->SelectObjects(taps[tap++ % std::size(taps)], GestureManager::ObjectSelectType::none);
        // The sum of hits feeds both the final check and the average: 1500 hits in 500 iterations
        // are reported as 3 hits per tap.
        found += selected.size();
        benchmark::DoNotOptimize(selected.empty() ? nullptr : selected.front().Get());
    }
    if (found == 0) state.SkipWithError("no tap found a target");
    state.counters["hits per tap"] = {static_cast<double>(found), benchmark::Counter::kAvgIterations};
}
BENCHMARK(ChooseTapTarget)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
