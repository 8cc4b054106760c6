/*
 * Measures the frame rate and lowers the graphics quality one level at a time while the rate is
 * under the target. One routine smooths the rate on each frame; another wakes at a set interval
 * and compares it with the target. The routines only ever step down, and the step below level 0 is
 * refused, so the lowest level is where they settle.
 */
#include "AdvEngine/VXEngine/Gfx/TestPerformance.h"

#include "Engine/Graphics/Quality.h"
#include "Engine/Graphics/Screen.h"

#include <fmt/format.h>

#include <cmath>

ENGINE_TYPE(TestPerformance, Engine::Component, TargetFPS, FPSMeasureTime);

using namespace Engine;

namespace {
constexpr int kMeasuringFrameRate = 60;
constexpr int kNormalFrameRate = 30;
constexpr float kWidestAspect = 1.7777778f;
} // namespace

void TestPerformance::OnFirstFrame() {
    Time::SetTargetFrameRate(kMeasuringFrameRate);
    // Taken before the first SetQualityLevel, which may change the resolution, because later sizes
    // are worked out from it.
    const Vec2i size = Screen::Size();
    nativeResolution = TestResolution(size.x, size.y);
    nativeFullScreen = Screen::IsFullScreen();
    SetQualityLevel(Quality::Count() - 1);
    StartRoutine(MeasureFPS());
}

void TestPerformance::OnDestroy() { Time::SetTargetFrameRate(kNormalFrameRate); }

void TestPerformance::SetQualityLevel(int q) {
    if (q < 0) return;
    currentQuality = q;
    Quality::SetLevel(q);
    if (!nativeFullScreen) return;
    // Starting from the native size each time keeps reductions from adding up, and restores the
    // full size when the level is not 0.
    TestResolution resolution(nativeResolution.Width, nativeResolution.Height);
    if (q == 0) resolution = ConvertResolution(resolution);
    Screen::SetResolution({resolution.Width, resolution.Height}, /*fullScreen=*/true);
}

Routine TestPerformance::MeasureFPS() {
    // The first sample waits three frames, since it becomes the starting rate unsmoothed.
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    UpdateFPS();
    StartRoutine(UpdateFPSCoroutine());
    while (true) {
        co_await Seconds(FPSMeasureTime);
        // Until a frame has been measured the rate is 0 and would wrongly count as too slow.
        if (measured_ && fps_ < TargetFPS) SetQualityLevel(currentQuality - 1);
    }
}

Routine TestPerformance::UpdateFPSCoroutine() {
    while (true) {
        co_await NextFrame();
        UpdateFPS();
    }
}

// A frame while time stands still takes no time, and would make the rate infinite for good.
void TestPerformance::UpdateFPS() {
    const float frameTime = Time::Delta();
    if (frameTime <= 0) return;
    // A new frame weighs a quarter: at a rate of 60, one frame of 0.05 s (20 per second) gives 5 +
    // 45 = 50.
    fps_ = measured_ ? 0.25f * (1 / frameTime) + 0.75f * fps_ : 1 / frameTime;
    measured_ = true;
}

TestPerformance::TestResolution TestPerformance::ConvertResolution(TestResolution resolution) {
    const bool wider = resolution.Aspect > kWidestAspect;
    // 2960 x 1440 is wider than the limit, so its factor is 720 / 1440 = 0.5 and it becomes 1480 x
    // 720; 1920 x 1200 is not, and becomes 1280 x 800. The cap of 1 keeps small displays from
    // being enlarged.
    const float factor = wider ? std::min(720.0f / static_cast<float>(resolution.Height), 1.0f)
                               : std::min(1280.0f / static_cast<float>(resolution.Width), 1.0f);
    TestResolution converted;
    // Halves to even, the default rounding.
    converted.Width = static_cast<int32_t>(std::nearbyint(factor * static_cast<float>(resolution.Width)));
    converted.Height = static_cast<int32_t>(std::nearbyint(factor * static_cast<float>(resolution.Height)));
    return converted;
}

void TestPerformance::Test() {
    static constexpr std::pair<int, int> kDisplays[] = {
        {1280, 1024}, {1024, 768},  {1280, 800},  {1280, 960},  {1334, 750},  {1360, 768},  {1366, 768},
        {1440, 900},  {1536, 864},  {1600, 900},  {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200},
        {2048, 1536}, {2224, 1668}, {2560, 1600}, {2732, 2048}, {2960, 1440}, {3840, 2160}};
    for (const auto& [width, height] : kDisplays) {
        const TestResolution original(width, height);
        TestResolution converted = ConvertResolution(original);
        // ConvertResolution leaves the aspect at 0, so it is worked out here from the rounded
        // size.
        converted.Aspect = static_cast<float>(converted.Width) / static_cast<float>(converted.Height);
        Log::Info(
            fmt::format("Convert resolution from {}x{}to {}x{}", width, height, converted.Width, converted.Height));
        // Rounding to whole pixels shifts the aspect a little: 1366 x 768 becomes 1281 x 720, a
        // change of about 0.0005.
        if (std::abs(original.Aspect - converted.Aspect) > 0.01f)
            Log::Error(fmt::format("Aspect changed from {}to {}", original.Aspect, converted.Aspect));
    }
}
