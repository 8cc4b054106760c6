#include "AllocationCounter.h"
#include "ShippedRooms.h"

#include "Engine/Core/ObjectTable.h"
#include "Engine/Graphics/Screen.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>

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

/// The whole frame on the software renderer, the drawing finished before the clock stops.
void RoomFrame(benchmark::State& state, Place room) {
    IdleRoom idle(PictureMode::Offscreen, room);
    if (!idle.entered) state.SkipWithError("the room was not reached");
    double seconds = 0;
    const Screen::Statistics before = Screen::DrawStatistics();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        idle.game.Step();
        glFinish();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = seconds / frames * 1e3;
    state.counters["draw_calls"] = static_cast<double>(Screen::DrawStatistics().drawCalls - before.drawCalls) / frames;
}
BENCHMARK_CAPTURE(RoomFrame, busiest, kBusiestRoom)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
