/*
 * Keeps the clocks of the run in one shared record, which Start replaces and BeginFrame moves on
 * by a frame. Real time adds up in full in unscaledNow, while `now` takes a capped and scaled
 * share of it. NextFixedStep then pays out `now` in steps of kFixedStep, and has to be called
 * until it answers false, or Delta keeps answering with the fixed step.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/RunStatic.h"

#include <algorithm>
#include <cmath>

namespace Engine::Time {
namespace {

using Stopwatch = std::chrono::steady_clock;
using WallDuration = WallTime::duration;

/// A stall longer than this slows the game down instead of making it jump.
constexpr double kLongestFrame = 1.0 / 3;
constexpr float kSmoothing = 0.2f;
constexpr float kLargestScale = 100;
constexpr WallTime kFixedClockStart = std::chrono::sys_days(std::chrono::January / 1 / 2025) + std::chrono::hours(12);

struct Clocks {
    bool fixed = false;
    Stopwatch::time_point startedAt = Stopwatch::now();
    WallDuration wallOffset{};
    int64_t frame = 0;
    int64_t fixedSteps = 0;
    bool inFixedStep = false;
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    int targetFrameRate = 60;
};

RunStatic<Clocks> clocks;

} // namespace

float Delta() { return clocks->inFixedStep ? kFixedStep : clocks->delta; }
float UnscaledDelta() { return clocks->unscaledDelta; }
float SmoothDelta() { return clocks->smoothDelta; }
double Now() { return clocks->now; }
double UnscaledNow() { return clocks->unscaledNow; }
int64_t FrameCount() { return clocks->frame; }

double RealNow() {
    if (clocks->fixed) return clocks->unscaledNow;
    return std::chrono::duration<double>(Stopwatch::now() - clocks->startedAt).count();
}

WallTime UtcNow() {
    if (!clocks->fixed) return std::chrono::system_clock::now() + clocks->wallOffset;
    const std::chrono::duration<double> sinceStart(clocks->unscaledNow);
    return kFixedClockStart + std::chrono::round<std::chrono::microseconds>(sinceStart) + clocks->wallOffset;
}

// UtcNow already includes the present offset, so only the remaining difference is added and
// repeated calls do not pile up.
void SetUtcNow(WallTime time) { clocks->wallOffset += time - UtcNow(); }

void SetScale(float scale) {
    // std::clamp lets NaN through, and a single NaN scale would leave `now` NaN for the rest of
    // the run.
    if (!std::isnan(scale)) clocks->scale = std::clamp(scale, 0.0f, kLargestScale);
}

float Scale() { return clocks->scale; }
void SetTargetFrameRate(int rate) { clocks->targetFrameRate = rate; }
int TargetFrameRate() { return clocks->targetFrameRate; }

void Start(bool fixedClock) { clocks = Clocks{.fixed = fixedClock}; }

void BeginFrame() {
    Clocks& state = *clocks;
    const double passed = state.fixed ? kFixedClockFrame : RealNow() - state.unscaledNow;
    // The cap comes before the scale: a stall of one second adds 1 to unscaledNow, but 1/3 to
    // `now` at scale 1 and 2/3 at scale 2.
    const double scaled = std::min(passed, kLongestFrame) * state.scale;
    state.unscaledNow += passed;
    state.now += scaled;
    state.unscaledDelta = static_cast<float>(passed);
    state.delta = static_cast<float>(scaled);
    // The first frame has no average to blend with. Later, an average of 0.02 and a delta of 0.07
    // give 0.03.
    state.smoothDelta = state.frame == 0 ? state.delta : std::lerp(state.smoothDelta, state.delta, kSmoothing);
    ++state.frame;
}

bool NextFixedStep() {
    Clocks& state = *clocks;
    // With `now` at 0.05 and no steps taken, 0.05 and then 0.03 are enough for a step, but 0.01 is
    // not. That rest stays in `now` for a later frame.
    state.inFixedStep = HasElapsed(state.now - static_cast<double>(state.fixedSteps) * kFixedStep, kFixedStep);
    if (state.inFixedStep) ++state.fixedSteps;
    return state.inFixedStep;
}

} // namespace Engine::Time
