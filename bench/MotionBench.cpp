/*
 * Times path sampling, collider queries and tween updates, with the scene objects built before the
 * measured loop. The path and collider benchmarks call the component or query directly and never
 * step the engine, while the tweens are measured through whole frames.
 */
#include "BenchRun.h"

#include "Engine/Engine.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Motion/TweenPath.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"

using namespace Engine;

namespace {

/// One drag move of the slider puzzle: 122 samples along each of 10 curved paths.
void SampleTenPaths(benchmark::State& state) {
    BenchRun bench;
    std::vector<Ref<TweenPath>> paths;
    for (int i = 0; i < 10; ++i) {
        const Ref<TweenPath> path = SceneObject::Create("Path")->AddComponent<TweenPath>();
        path->Curved = true;
        path->SetPoints({{0, 0, 0}, {100, 40.0f * i, 0}, {200, 0, 0}, {300, 90, 0}, {400, 10, 0}});
        paths.push_back(path);
    }
    for (auto _ : state) {
        for (const Ref<TweenPath>& path : paths) {
            // Dividing by 121 makes the 122 samples include both ends: sample 0 gives 0 and sample
            // 121 gives exactly 1.
            for (int sample = 0; sample < 122; ++sample) benchmark::DoNotOptimize(path->PointAt(sample / 121.0f));
        }
    }
}
BENCHMARK(SampleTenPaths)->Unit(benchmark::kMicrosecond);

/// A point test against one collider, as a texel-by-texel scan makes it.
void PointTestAfterMoves(benchmark::State& state) {
    BenchRun bench;
    const Ref<SceneObject> object = SceneObject::Create("Zone");
    const Ref<PolygonCollider2D> zone = object->AddComponent<PolygonCollider2D>();
    zone->SetPoints({{0, 0}, {100, 0}, {120, 60}, {50, 100}, {-20, 60}});
    float x = 0;
    // The x passed runs from 1 to 101, then from 0 again. At y = 50 the outline spans about -16.7
    // to 116.7, so these points all fall inside it.
    for (auto _ : state) benchmark::DoNotOptimize(zone->OverlapPoint({x = x > 100 ? 0 : x + 1, 50}));
}
BENCHMARK(PointTestAfterMoves);

/// A circle query over a room of 500 colliders.
void CircleQuery(benchmark::State& state) {
    BenchRun bench;
    // Fills 25 columns by 20 rows. Object 263, at column 13 and row 10, stands at (650, 360), 10
    // units from the query's centre.
    for (int i = 0; i < 500; ++i) {
        const int column = i % 25;
        const int row = i / 25;
        const Ref<SceneObject> object = SceneObject::Create("Zone");
        object->SetPosition({static_cast<float>(column) * 50.0f, static_cast<float>(row) * 36.0f, 0});
        object->AddComponent<BoxCollider2D>()->SetSize({40, 30});
    }
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapCircleAll({640, 360}, 20));
}
BENCHMARK(CircleQuery)->Unit(benchmark::kMicrosecond);

/// Frames with a thousand tweens running.
void FrameWithTweens(benchmark::State& state) {
    BenchRun bench;
    // Started once and not restarted in the loop, so tweens that ended during the run would leave
    // the later frames with less to do.
    for (int i = 0; i < 1000; ++i) Tweens::Move(SceneObject::Create("Mover"), Vec3(1e6f, 0, 0), 1e6f);
    for (auto _ : state) bench.run.Step();
}
BENCHMARK(FrameWithTweens)->Unit(benchmark::kMicrosecond);

} // namespace
