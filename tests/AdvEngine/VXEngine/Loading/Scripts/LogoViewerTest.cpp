/*
 * Plays logos through a LogoViewer and measures its phases against the game clock. The names are
 * queued in LoadingManager, the viewer arrives with a scene, and OnLogoShowFinishedHandler stores
 * the moment of the end in endedAt. The tests follow the phase and the alpha of the RawImage to
 * tell the one-second fades from the three-second stay, then cover a missing picture, a press and
 * an empty queue.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Loading/Scripts/LoadingManager.h"
#include "AdvEngine/VXEngine/Loading/Scripts/LogoViewer.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/Image.h"

#include <fstream>

using namespace VX;
using Phase = LogoViewer::EnumPhase;

namespace {

/// A logo panel over logos of the test's own, and the moment its end is reported.
class LogoSlideshow : public GameTest {
protected:
    void SetUp() override {
        // A shipped logo picture, copied under the names the tests use.
        const std::filesystem::path logos = content.Path() / "package" / "branding";
        std::filesystem::create_directories(logos);
        for (const char* name : {"One.png", "Two.png", "Three.png"}) {
            std::filesystem::copy_file(ShippedContent() / "package" / "branding" / "Bindery.png", logos / name);
        }
    }

    // The order matters: names and handler are in place before the scene brings in the viewer,
    // since with an empty queue the end is reported within the first step. The clock is read
    // before the load, so times taken from startedAt include loading.
    Ref<LogoViewer> Show(std::initializer_list<const char*> names) {
        Launch();
        for (const char* name : names) LoadingManager::Instance()->AddToLogos(name);
        LoadingManager::OnLogoShowFinishedHandler.Add([this] { endedAt = Time::Now(); });
        startedAt = Time::Now();
        LoadScene(R"({"children": {"Canvas": {"Canvas": {}, "children": {
            "Logo": {"RectTransform": {"SizeDelta": [1280, 720]}, "RawImage": {}, "LogoViewer": {"LogoImage": "."}}}}}})",
                  "LogoScene");
        return Find<LogoViewer>("LogoScene/Canvas/Logo");
    }

    float Alpha(const Ref<LogoViewer>& viewer) const { return viewer->Owner().GetComponent<UI::RawImage>()->Color().a; }

    double startedAt = 0;
    std::optional<double> endedAt;
};

TEST_F(LogoSlideshow, EachLogoFadesInStaysAndFadesOut) {
    const Ref<LogoViewer> viewer = Show({"One.png", "Two.png"});
    Step();
    EXPECT_EQ(Alpha(viewer), 0);
    ASSERT_TRUE(StepUntil([&] { return viewer->CurrentPhase() == Phase::SHOW_ANIMATION; }, 5));
    const double fadeStart = Time::Now();
    StepSeconds(0.5);
    // Half of the one-second fade gives 0.5; the tolerance covers one frame, which changes alpha
    // by about 0.033.
    EXPECT_NEAR(Alpha(viewer), 0.5, 0.05);
    StepUntil([&] { return viewer->CurrentPhase() == Phase::SHOW; });
    EXPECT_NEAR(Time::Now() - fadeStart, 1, 2.0 / 30);
    EXPECT_EQ(Alpha(viewer), 1);

    ASSERT_TRUE(StepUntil([&] { return endedAt.has_value(); }, 15));
    // Two logos of 1 + 3 + 1 seconds, the second loaded while the first was shown.
    EXPECT_NEAR(*endedAt - fadeStart, 10, 4.0 / 30);
    EXPECT_EQ(viewer->CurrentPhase(), Phase::IDLE);
}

TEST_F(LogoSlideshow, AMissingLogoIsSkippedWithItsError) {
    ExpectError("There is no picture at");
    Show({"One.png", "Missing.png", "Three.png"});
    ASSERT_TRUE(StepUntil([&] { return endedAt.has_value(); }, 20));
    // One and Three take five seconds each, so the missing logo may add no more than the
    // half-second tolerance.
    EXPECT_NEAR(*endedAt - startedAt, 10, 0.5);
}

TEST_F(LogoSlideshow, APressCutsTheStayButNotTheFades) {
    const Ref<LogoViewer> viewer = Show({"One.png"});
    ASSERT_TRUE(StepUntil([&] { return viewer->CurrentPhase() == Phase::SHOW_ANIMATION; }, 5));
    // The button stays down until the end is reported, yet both fades run in full: 1 + 1 seconds
    // instead of 1 + 3 + 1.
    InputInjection::MouseButton({640, 360}, 0, true);
    const double fadeStart = Time::Now();
    ASSERT_TRUE(StepUntil([&] { return endedAt.has_value(); }, 5));
    InputInjection::MouseButton({640, 360}, 0, false);
    EXPECT_NEAR(*endedAt - fadeStart, 2, 4.0 / 30);
}

TEST_F(LogoSlideshow, NothingToShowEndsAtOnce) {
    Show({});
    Step();
    EXPECT_TRUE(endedAt.has_value());
}

} // namespace
