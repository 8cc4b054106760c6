#include "AllocationCounter.h"
#include "BenchRun.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Core/ObjectTable.h"
#include "Engine/Graphics/Screen.h"

#include <epoxy/gl.h>

#include <chrono>
#include <functional>

using namespace Engine;

namespace {

/// The shipped room with the most live objects at rest: its animations, particles and routines all run while idle.
constexpr const char* kBusiestRoom = "Intro_Room";
/// Long enough for the room's entrance (fade, act title, first notes) to be over.
constexpr int kSettleFrames = 300;

/// The shipped game from its first scene, past the menu, standing in the room with nothing touched.
struct ShippedRoom {
    ShippedRoom(PictureMode picture, const std::string& room) : bench(picture, "Boot") {
        StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("MainMenu") && VX::InteractionLocker::Enabled(); });
        VX::GameManager::Instance()->StartLevel(room, /*bFader=*/true, false, false, /*bUnloadAllPanels=*/true, false,
                                                false);
        StepUntil([&] { return VX::GameManager::Instance()->GetCurrentLevelName() == room; });
        for (int frame = 0; frame < kSettleFrames; ++frame) bench.run.Step();
    }

    void StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3000 && !done(); ++frame) bench.run.Step();
    }

    BenchRun bench;
};

/// Logic alone (no picture): every system but drawing, and what the frame allocates on this thread.
void RoomLogic(benchmark::State& state, const char* room) {
    ShippedRoom shipped(PictureMode::None, room);
    state.counters["objects"] = static_cast<double>(ObjectTable::LiveCount());
    const AllocationCounter allocations(state);
    for (auto _ : state) shipped.bench.run.Step();
}
BENCHMARK_CAPTURE(RoomLogic, busiest, kBusiestRoom)->Unit(benchmark::kMicrosecond)->MinTime(2);

/// The whole frame on the software renderer, the drawing finished before the clock stops.
void RoomFrame(benchmark::State& state, const char* room) {
    ShippedRoom shipped(PictureMode::Offscreen, room);
    double seconds = 0;
    const Screen::Statistics before = Screen::DrawStatistics();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        shipped.bench.run.Step();
        glFinish();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = seconds / frames * 1e3;
    state.counters["draw_calls"] = static_cast<double>(Screen::DrawStatistics().drawCalls - before.drawCalls) / frames;
}
BENCHMARK_CAPTURE(RoomFrame, busiest, kBusiestRoom)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
