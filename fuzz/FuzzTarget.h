#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Fuzz {

/// A reader of bytes that come from outside the game, as a fuzzer drives it. It returns quietly for input that the
/// reader rejects as it should; a crash, a sanitizer report or an escaping exception is a fault.
using TargetFunction = void (*)(std::string_view bytes);

struct Target {
    std::string_view name;
    TargetFunction run = nullptr;
    /// Runs inside a launched game, which its host starts once and steps through StepFrame.
    bool inGame = false;
};

/// Every target, in the order they were registered.
const std::vector<Target>& Targets();
/// None when there is no target of that name.
const Target* Find(std::string_view name);

/// The host of the game targets: how it plays one frame of its game.
void SetFrameStep(std::function<void()> step);
void StepFrame();

/// Adds a target when the program starts; see FUZZ_TARGET.
struct Registration {
    Registration(std::string_view name, TargetFunction run, bool inGame);
};

/// Thrown when a reader breaks a promise that its callers rely on, e.g. that what it writes reads back.
void Expect(bool condition, std::string_view what);

} // namespace Fuzz

/// Defines and registers a target: FUZZ_TARGET(lzf, bytes) { ... }; FUZZ_GAME_TARGET for one that needs the game.
#define FUZZ_REGISTERED(NAME, BYTES, IN_GAME)                                                                          \
    static void FuzzTarget_##NAME(std::string_view BYTES);                                                             \
    static const Fuzz::Registration fuzzRegistration_##NAME(#NAME, &FuzzTarget_##NAME, IN_GAME);                       \
    static void FuzzTarget_##NAME(std::string_view BYTES)
#define FUZZ_TARGET(NAME, BYTES) FUZZ_REGISTERED(NAME, BYTES, false)
#define FUZZ_GAME_TARGET(NAME, BYTES) FUZZ_REGISTERED(NAME, BYTES, true)
