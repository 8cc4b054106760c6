// The longest frame while the game changes location, opens and closes a close-up, or saves: on the real clock, at
// 1280x720, drawn by the software renderer. A player sees any frame over 33 ms as a stutter.
#include "ShippedRooms.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

/// The game thread's processor time, which a loaded machine does not stretch as it does the wall time.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr const char* kRoom = "Sisters_Livingroom";
constexpr const char* kOtherRoom = "Gate_Courtyard";
constexpr const char* kCloseUp = "Sisters_Living_Room_Zoom";

/// The shipped game in a room, with the longest frame of what is being measured kept.
struct SpikeRun {
    SpikeRun() {
        // No graphics card: the frames are what a machine drawing in software sees.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", /*overwrite=*/0);
        game = std::make_unique<ShippedRooms>(Engine::PictureMode::Offscreen, /*fixedClock=*/false);
        entered = game->Enter(kRoom);
        lastThreadMs = ThreadMs();
        game->onFrame = [this](double ms) {
            const double threadMs = ThreadMs();
            worst = std::max(worst, ms);
            worstThread = std::max(worstThread, threadMs - lastThreadMs);
            lastThreadMs = threadMs;
            ++frames;
        };
    }

    void Report(benchmark::State& state, const char* what) const {
        std::printf("Worst frame of %s: %.1f ms over %d frames\n", what, worst, frames);
        std::printf("  of it on the game thread at most: %.1f ms of processor time\n", worstThread);
        state.counters["worstMs"] = worst;
        state.counters["worstThreadMs"] = worstThread;
        state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    }

    std::unique_ptr<ShippedRooms> game;
    bool entered = false;
    double worst = 0;
    /// Of the game thread alone, its processor time.
    double worstThread = 0;
    double lastThreadMs = 0;
    int frames = 0;
};

void WorstFrameOfAChangeOfLocation(benchmark::State& state) {
    SpikeRun run;
    if (!run.entered) state.SkipWithError("the game did not reach the room");
    bool there = false;
    for (auto _ : state) {
        if (!run.game->MoveTo(there ? kRoom : kOtherRoom)) state.SkipWithError("the change did not settle");
        there = !there;
    }
    run.Report(state, "a change of location");
}
BENCHMARK(WorstFrameOfAChangeOfLocation)->Iterations(6)->Unit(benchmark::kMillisecond);

void WorstFrameOfACloseUp(benchmark::State& state) {
    SpikeRun run;
    if (!run.entered) state.SkipWithError("the game did not reach the room");
    for (auto _ : state) {
        if (!run.game->OpenCloseUp(kCloseUp) || !run.game->CloseCloseUp(kCloseUp)) {
            state.SkipWithError("the close-up did not open and close");
        }
    }
    run.Report(state, "a close-up opened and closed");
}
BENCHMARK(WorstFrameOfACloseUp)->Iterations(6)->Unit(benchmark::kMillisecond);

void WorstFrameOfASave(benchmark::State& state) {
    SpikeRun run;
    if (!run.entered) state.SkipWithError("the game did not reach the room");
    for (auto _ : state) {
        auto saved = std::make_shared<bool>(false);
        VX::Profile::Save(Engine::Callback<>([saved] { *saved = true; }));
        if (!run.game->StepUntil([&] { return *saved; }, 30)) state.SkipWithError("the save did not finish");
        // The frames after it, where a write on a worker would still show.
        for (int frame = 0; frame < 10; ++frame) run.game->Step();
    }
    run.Report(state, "a save");
}
BENCHMARK(WorstFrameOfASave)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
