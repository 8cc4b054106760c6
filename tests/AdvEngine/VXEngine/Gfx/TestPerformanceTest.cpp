/*
 * Lets the performance measurement run on the fixed clock and checks that it lowers the quality
 * level and restores the frame rate when destroyed. The resolution conversion is tested apart, as
 * a plain function that needs no game.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Gfx/TestPerformance.h"
#include "Engine/Graphics/Quality.h"

using namespace Engine;

namespace {

class TestPerformanceTest : public GameTest {};

TEST_F(TestPerformanceTest, ASlowMachineStepsDownToTheLowestLevel) {
    Launch();
    // The fixed clock runs at 30 frames a second, below the target of 55.
    const Ref<TestPerformance> test =
        LoadScene(R"({"TestPerformance": {}})", "Measure")->GetComponent<TestPerformance>();
    // The first frame shows the starting state: the highest level and a target of 60 frames,
    // before any measurement has led to a step down.
    Step();
    EXPECT_EQ(Quality::Level(), Quality::Count() - 1);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    StepSeconds(0.5);
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_NEAR(test->FPS(), 30, 0.5);
    DestroyNow(&test->Owner());
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(TestPerformanceTest, FramesWhileTimeStandsStillAreNotMeasured) {
    Launch();
    // With time stopped a frame lasts zero seconds, and dividing by that would give an infinite or
    // undefined rate. Those frames must neither spoil the measurement nor lower the level once
    // time runs again.
    Time::SetScale(0);
    const Ref<TestPerformance> test =
        LoadScene(R"({"TestPerformance": {}})", "Measure")->GetComponent<TestPerformance>();
    Step(10);
    EXPECT_TRUE(std::isfinite(test->FPS()));
    EXPECT_EQ(Quality::Level(), Quality::Count() - 1);
    Time::SetScale(1);
    StepSeconds(0.5);
    EXPECT_TRUE(std::isfinite(test->FPS()));
    EXPECT_EQ(Quality::Level(), 0);
}

TEST(TestPerformanceResolutionTest, TheLowestLevelFitsAbout1280By720KeepingTheAspect) {
    struct Case {
        int width, height, toWidth, toHeight;
    };
    // The larger of 1280 / width and 720 / height is the factor, so neither side falls below its
    // limit. For 1920x1200 it is 0.667, giving 1280x800; for 2960x1440 it is 0.5, giving 1480x720.
    // Results round to the nearest pixel: 1334 * 0.96 = 1280.64 becomes 1281.
    for (const Case& c : std::vector<Case>{{1280, 1024, 1280, 1024},
                                           {1334, 750, 1281, 720},
                                           {1360, 768, 1280, 723},
                                           {1366, 768, 1281, 720},
                                           {1920, 1080, 1280, 720},
                                           {1920, 1200, 1280, 800},
                                           {2224, 1668, 1280, 960},
                                           {2960, 1440, 1480, 720},
                                           {3840, 2160, 1280, 720}}) {
        const TestPerformance::TestResolution converted =
            TestPerformance::ConvertResolution(TestPerformance::TestResolution(c.width, c.height));
        EXPECT_EQ(converted.Width, c.toWidth) << c.width << "x" << c.height;
        EXPECT_EQ(converted.Height, c.toHeight) << c.width << "x" << c.height;
        EXPECT_EQ(converted.Aspect, 0);
    }
}

} // namespace
