#include "AllocationCounter.h"
#include "BenchRun.h"

#include "Engine/Engine.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Input/InputMap.h"

using namespace Engine;

namespace {

/// As many actions as the game has, each bound to a button and to a stick.
std::string GameSizedMap(int actions) {
    std::string names;
    std::string elements;
    for (int i = 0; i < actions; ++i) {
        names += fmt::format(R"({}{{"id": {}, "name": "Action{}"}})", i ? "," : "", i, i);
        elements += fmt::format(
            R"({}{{"element": "{}", "action": "Action{}"}}, {{"element": "LeftStickX", "action": "Action{}"}})",
            i ? "," : "", i % 2 ? "A" : "B", i, i);
    }
    return fmt::format(R"({{"actions": [{}], "maps": [{{"elements": [{}]}}]}})", names, elements);
}

/// A frame while a stick is held off centre, so every action is active, and a finger is held on the screen.
void FrameWithGamepadAndFinger(benchmark::State& state) {
    BenchRun bench;
    InputMap::Configure(GameSizedMap(static_cast<int>(state.range())));
    int events = 0;
    InputMap::Player(0)->OnAxisActive.Add([&events] { ++events; });
    Gestures::OnTouchDown.Add([&events] { ++events; });
    VirtualGamepad pad;
    pad.Set("LeftStickX", 0.7f);
    InputInjection::FingerDown(1, {300, 300});
    for (int i = 0; i < 3; ++i) bench.run.Step();
    const AllocationCounter allocations(state);
    for (auto _ : state) bench.run.Step();
    if (events == 0) state.SkipWithError("no input arrived");
}
BENCHMARK(FrameWithGamepadAndFinger)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace
