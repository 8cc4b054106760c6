#pragma once

#include "AdvEngine/Game.h"

/// Starts at the highest graphics quality and steps down while the measured frame rate stays below its target; at
/// the lowest level a full-screen game also drops to about 1280 x 720.
class TestPerformance : public Engine::Component {
public:
    struct TestResolution {
        int32_t Width = 0;
        int32_t Height = 0;
        float Aspect = 0;

        TestResolution() = default;
        TestResolution(int32_t width, int32_t height)
            : Width(width), Height(height), Aspect(static_cast<float>(width) / static_cast<float>(height)) {}
    };

    float TargetFPS = 55;
    float FPSMeasureTime = 0.1f;

    /// A negative level is ignored.
    void SetQualityLevel(int q);
    Engine::Routine MeasureFPS();
    /// One step of smoothing; a frame of no time (time stopped) is not measured.
    void UpdateFPS();
    Engine::Routine UpdateFPSCoroutine();
    /// Fits the resolution inside 1280 wide, or 720 high when it is wider than 16:9, keeping its aspect.
    static TestResolution ConvertResolution(TestResolution resolution);
    /// Logs the conversion of common display sizes.
    static void Test();

    int CurrentQuality() const { return currentQuality; }
    float FPS() const { return fps_; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    int currentQuality = 0;
    TestResolution nativeResolution;
    bool nativeFullScreen = false;
    float fps_ = 0;
    bool measured_ = false;
};
