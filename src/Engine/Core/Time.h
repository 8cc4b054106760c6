#pragma once

#include <chrono>
#include <cstdint>

/// The clocks of the run. On the fixed clock all of them, the wall clock included, follow the frames and not the
/// machine, so a run repeats exactly.
namespace Engine::Time {

using WallTime = std::chrono::system_clock::time_point;

inline constexpr float kFixedStep = 0.02f;
inline constexpr double kFixedClockFrame = 1.0 / 30;

/// Game seconds that this frame stands for; exactly 0 while time is stopped. Inside OnFixedStep it is kFixedStep.
float Delta();
float UnscaledDelta();
/// Delta averaged over the last few frames.
float SmoothDelta();

/// Game seconds from the start of the run to the start of this frame.
double Now();
/// The same, whatever the time scale.
double UnscaledNow();
/// Seconds since the start of the run, read at this moment.
double RealNow();
WallTime UtcNow();
int64_t FrameCount();

/// Takes effect from the next frame. Kept between 0 and 100.
void SetScale(float scale);
float Scale();

/// Frames per second to pace the window at; 0 or less for no limit.
void SetTargetFrameRate(int rate);
int TargetFrameRate();

/// The one test of whether a duration is over. Waits and tweens share it, so equal durations end in the same frame.
inline bool HasElapsed(double elapsed, float duration) { return elapsed >= duration - 1e-5; }

/// Moves the wall clock, as if the player had been away.
void SetUtcNow(WallTime time);

// Driven by the run.
void Start(bool fixedClock);
void BeginFrame();
/// True as long as another fixed step is due in this frame.
bool NextFixedStep();

} // namespace Engine::Time
