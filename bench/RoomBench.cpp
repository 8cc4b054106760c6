#include "AllocationCounter.h"
#include "ShippedRooms.h"

#include "Engine/Core/ObjectTable.h"
#include "Engine/Graphics/Screen.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>

using namespace Engine;

namespace {

/// The shipped room with the most live objects at rest: its animations, particles and routines all run while idle.
constexpr const char* kBusiestRoom = "Intro_Room";
/// Long enough for the room's entrance (fade, act title, first notes) to be over.
constexpr int kSettleFrames = 300;

/// The room entered as continuing a game does, then left alone until its entrance is over.
struct IdleRoom {
    IdleRoom(PictureMode picture, const std::string& room) : game(picture, /*fixedClock=*/true) {
        entered = game.Enter(room);
        for (int frame = 0; frame < kSettleFrames; ++frame) game.Step();
    }

    ShippedRooms game;
    bool entered = false;
};

/// Logic alone (no picture): every system but drawing, and what the frame allocates on this thread.
void RoomLogic(benchmark::State& state, const char* room) {
    IdleRoom idle(PictureMode::None, room);
    if (!idle.entered) state.SkipWithError("the room was not reached");
    state.counters["objects"] = static_cast<double>(ObjectTable::LiveCount());
    const AllocationCounter allocations(state);
    for (auto _ : state) idle.game.Step();
}
BENCHMARK_CAPTURE(RoomLogic, busiest, kBusiestRoom)->Unit(benchmark::kMicrosecond)->MinTime(2);

/// The whole frame on the software renderer, the drawing finished before the clock stops.
void RoomFrame(benchmark::State& state, const char* room) {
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
