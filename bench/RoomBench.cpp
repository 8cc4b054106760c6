#include "AllocationCounter.h"
#include "ShippedRooms.h"

#include "Engine/Core/ObjectTable.h"
#include "Engine/Graphics/Screen.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>
#include <chrono>
#include <ctime>

using namespace Engine;

namespace {

/// Long enough for the room's entrance (fade, act title, first notes) to be over.
constexpr int kSettleFrames = 300;

/// A room, and the close-up or minigame opened over it, if any.
struct Place {
    const char* room;
    const char* closeUp = nullptr;
};

/// The shipped room with the most live objects at rest: its animations, particles and routines all run while idle.
constexpr Place kBusiestRoom{"Intro_Room"};
constexpr Place kCloseUp{"Sisters_Livingroom", "Sisters_Living_Room_Zoom"};
constexpr Place kMinigame{"Gate_Courtyard", "Gate_Photograph"};

/// The place entered as continuing a game does, then left alone until its entrance is over.
struct IdleRoom {
    IdleRoom(PictureMode picture, const Place& place) : game(picture, /*fixedClock=*/true) {
        entered = game.Enter(place.room) && (!place.closeUp || game.OpenCloseUp(place.closeUp));
        for (int frame = 0; frame < kSettleFrames; ++frame) game.Step();
    }

    ShippedRooms game;
    bool entered = false;
};

/// Logic alone (no picture): every system but drawing, and what the frame allocates on this thread, on average and
/// as the share of frames that allocate at all (timed effects that make objects come every few seconds).
void RoomLogic(benchmark::State& state, Place place) {
    IdleRoom idle(PictureMode::None, place);
    if (!idle.entered) state.SkipWithError("the room was not reached");
    state.counters["objects"] = static_cast<double>(ObjectTable::LiveCount());
    size_t allocatingFrames = 0;
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            const size_t before = AllocationCounter::SoFar();
            idle.game.Step();
            if (AllocationCounter::SoFar() != before) ++allocatingFrames;
        }
    }
    state.counters["allocating_frames"] = {static_cast<double>(allocatingFrames), benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(RoomLogic, busiest, kBusiestRoom)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK_CAPTURE(RoomLogic, closeup, kCloseUp)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK_CAPTURE(RoomLogic, minigame, kMinigame)->Unit(benchmark::kMicrosecond)->MinTime(2);

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Frames drawn one way, then the other, in turns of this many. The first frames of a turn are not counted: the kept
/// drawing starts afresh, and makes its pictures of the still layers once they have stood still for a few frames.
constexpr int kTurnFrames = 60;
constexpr int kSettlingFrames = 16;

/// The whole frame on the software renderer, the drawing finished before the clock stops: as the game draws it,
/// only where it changed over a kept picture of the still layers, and in turns with it, every frame drawn whole.
void RoomFrame(benchmark::State& state, Place room) {
    IdleRoom idle(PictureMode::Offscreen, room);
    if (!idle.entered) state.SkipWithError("the room was not reached");
    std::array<double, 2> seconds{};
    std::array<double, 2> processorSeconds{};
    std::array<int, 2> frames{};
    std::array<int64_t, 2> drawCalls{};
    int frame = 0;
    for (auto _ : state) {
        const bool whole = frame / kTurnFrames % 2 == 1;
        const bool counted = frame++ % kTurnFrames >= kSettlingFrames;
        Screen::SetDrawWholeFrames(whole);
        const int64_t callsBefore = Screen::DrawStatistics().drawCalls;
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = ProcessorSeconds();
        idle.game.Step();
        glFinish();
        if (!counted) continue;
        seconds[whole] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        processorSeconds[whole] += ProcessorSeconds() - processorStart;
        drawCalls[whole] += Screen::DrawStatistics().drawCalls - callsBefore;
        ++frames[whole];
    }
    Screen::SetDrawWholeFrames(false);
    const auto perFrame = [&](auto total, bool whole) {
        return static_cast<double>(total) / std::max(frames[whole], 1);
    };
    state.counters["frame_ms"] = perFrame(seconds[0], false) * 1e3;
    state.counters["whole_ms"] = perFrame(seconds[1], true) * 1e3;
    state.counters["ratio"] = perFrame(seconds[0], false) / perFrame(seconds[1], true);
    state.counters["cpu_ratio"] = perFrame(processorSeconds[0], false) / perFrame(processorSeconds[1], true);
    // Every thread's, the renderer's included: what the frame costs the machine, which a loaded machine sways less.
    state.counters["cpu_ms"] = perFrame(processorSeconds[0], false) * 1e3;
    state.counters["whole_cpu_ms"] = perFrame(processorSeconds[1], true) * 1e3;
    state.counters["draw_calls"] = perFrame(drawCalls[0], false);
    state.counters["whole_draw_calls"] = perFrame(drawCalls[1], true);
}
BENCHMARK_CAPTURE(RoomFrame, busiest, kBusiestRoom)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
