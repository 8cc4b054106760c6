/*
 * Times a frame with idle components, a frame with components that have callbacks and sleeping
 * routines, and the loading of a generated scene. The frame benchmarks fill a run and pass it to
 * StepFrames, which does the warm-up, the allocation count and the loop.
 */
#include "AllocationCounter.h"
#include "BenchRun.h"

#include "Engine/Engine.h"

using namespace Engine;

namespace {

struct Ornament : Component {
    Ref<SceneObject> Neighbour;
    std::string Label;
    float Weight = 0;
};

struct Ticker : Component {
    void OnFrame() override { ++ticks; }
    // A billion seconds outlast the benchmark, so the routine stays suspended in the measured
    // frames.
    Routine Sleep() { co_await Seconds(1e9f); }

    int ticks = 0;
};

void StepFrames(benchmark::State& state, Run& run) {
    for (int i = 0; i < 3; ++i) run.Step();
    const AllocationCounter allocations(state);
    for (auto _ : state) run.Step();
}

void FrameWithIdleComponents(benchmark::State& state) {
    BenchRun bench;
    for (int i = 0; i < state.range(); ++i) SceneObject::Create("Idle")->AddComponent<Ornament>();
    StepFrames(state, bench.run);
}
BENCHMARK(FrameWithIdleComponents)->Arg(0)->Arg(5000);

void FrameWithCallbacksAndRoutines(benchmark::State& state) {
    BenchRun bench;
    for (int i = 0; i < state.range(); ++i) {
        const Ref<Ticker> ticker = SceneObject::Create("Busy")->AddComponent<Ticker>();
        ticker->StartRoutine(ticker->Sleep());
    }
    StepFrames(state, bench.run);
}
BENCHMARK(FrameWithCallbacksAndRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

void LoadScene(benchmark::State& state) {
    BenchRun bench;
    // Child 0 has no predecessor to point at, so it is written apart; child 2 gets position [2, 5]
    // and the neighbour "../1".
    std::string children = R"("0": {})";
    for (int i = 1; i < state.range(); ++i) {
        children += fmt::format(
            R"(, "{0}": {{"position": [{0}, 5], "Ornament": {{"Neighbour": "../{1}", "Label": "a", "Weight": 2}}}})", i,
            i - 1);
    }
    bench.content.Write("scenes/Crowd.json", R"({"children": {)" + children + "}}");

    for (auto _ : state) {
        const Ref<Scene> scene = Scenes::LoadNow("Crowd");
        // Removing the scene and the frame after it stay out of the time, and the next load starts
        // without the last scene.
        state.PauseTiming();
        DestroyNow(scene);
        bench.run.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadScene)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace

ENGINE_TYPE(Ornament, Engine::Component, Neighbour, Label, Weight);
