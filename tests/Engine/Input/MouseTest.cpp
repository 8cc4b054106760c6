/*
 * Injects pointer, wheel, finger, focus and quit events and checks how Mouse, components and App
 * see them. Injected events take effect at the next Step, whereas Mouse::Warp moves the position
 * at once. Window points count down from the top left and screen pixels count up from the bottom
 * left, and PointerSpace converts between the two.
 */
#include "support/GameTest.h"

#include "Engine/Input/InputInjection.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/PointerSpace.h"
#include "Engine/Scenes/ComponentLists.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Records the focus changes in the order they arrive, so that a lost, doubled or swapped one shows
// in the list.
class FocusWatcher : public Component {
public:
    std::vector<bool> changes;

private:
    void OnFocus(bool focused) override { changes.push_back(focused); }
};

class MouseTest : public GameTest {};

TEST_F(MouseTest, PositionIsInScreenPixelsFromTheBottomLeft) {
    // The options are read by Launch, so the size has to be set before it.
    options.size = Vec2i(1920, 1080);
    Launch();
    InputInjection::MouseMove({100, 50});
    Step();
    EXPECT_EQ(Mouse::Position(), Vec2(100, 50));
    Mouse::Warp({1900, 1070});
    EXPECT_EQ(Mouse::Position(), Vec2(1900, 1070));
}

TEST_F(MouseTest, ButtonsAndWheelLastTheirFrame) {
    Launch();
    InputInjection::MouseButton({10, 20}, 1, true);
    InputInjection::Wheel({0, 1});
    InputInjection::Wheel({0, 2});
    Step();
    EXPECT_TRUE(Mouse::IsHeld(1));
    EXPECT_TRUE(Mouse::WentDown(1));
    EXPECT_FALSE(Mouse::IsHeld(0));
    // Wheel turns within one frame add up: 1 + 2 = 3. The next frame starts from zero again.
    EXPECT_EQ(Mouse::Wheel(), Vec2(0, 3));
    EXPECT_EQ(Mouse::Position(), Vec2(10, 20));
    InputInjection::MouseButton({10, 20}, 1, false);
    Step();
    EXPECT_TRUE(Mouse::WentUp(1));
    EXPECT_FALSE(Mouse::IsHeld(1));
    EXPECT_EQ(Mouse::Wheel(), Vec2());
    EXPECT_FALSE(Mouse::IsHeld(5));

    Mouse::SetCursorVisible(false);
    EXPECT_FALSE(Mouse::IsCursorVisible());
}

TEST_F(MouseTest, DeltaIsThePlayersMoveAndAFingerIsAPrimaryPress) {
    Launch();
    InputInjection::MouseMove({100, 100});
    Step();
    InputInjection::MouseMove({130, 90});
    Step();
    // The difference of the two injected positions: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(Mouse::Delta(), Vec2(30, -10));
    // A warp, and the system's report of it, are not the player's.
    Mouse::Warp({500, 500});
    EXPECT_EQ(Mouse::Delta(), Vec2(30, -10));
    InputInjection::MouseMove({500, 500});
    Step();
    // The pointer was already warped to this point, so the reported move adds nothing.
    EXPECT_EQ(Mouse::Delta(), Vec2());

    EXPECT_FALSE(Mouse::IsPrimaryHeld());
    InputInjection::FingerDown(3, {10, 10});
    Step();
    EXPECT_TRUE(Mouse::IsPrimaryHeld());
    EXPECT_FALSE(Mouse::IsHeld(0)) << "a finger is not the mouse";
    InputInjection::FingerUp(3, {10, 10});
    Step();
    EXPECT_FALSE(Mouse::IsPrimaryHeld());
}

TEST_F(MouseTest, WindowPointsBecomePixelsOnDenseAndResizedWindows) {
    struct Case {
        PointerSpace space;
        Vec2 windowPoint;
        Vec2 screen;
    };
    const Case cases[] = {
        {{{1280, 720}, {1280, 720}}, {0, 0}, {0, 720}},
        {{{1280, 720}, {1280, 720}}, {100, 700}, {100, 20}},
        // Two pixels to the point.
        {{{640, 360}, {1280, 720}}, {10, 20}, {20, 680}},
        // A window made wider since the start.
        {{{1600, 720}, {1600, 720}}, {1500, 0}, {1500, 720}},
        {{{800, 450}, {1200, 675}}, {400, 225}, {600, 337.5f}},
    };
    for (const Case& test : cases) {
        // Scale first, then flip: with 640x360 points on 1280x720 pixels, (10, 20) doubles to (20,
        // 40), and y becomes 720 - 40 = 680. ToWindow has to undo this exactly.
        EXPECT_EQ(test.space.ToScreen(test.windowPoint), test.screen);
        EXPECT_EQ(test.space.ToWindow(test.screen), test.windowPoint);
    }
    const PointerSpace dense{{640, 360}, {1280, 720}};
    // Fractions also run down from the top: 0.25 of 720 is 180, and 720 - 180 = 540.
    EXPECT_EQ(dense.FractionToScreen({0.5f, 0.25f}), Vec2(640, 540));
    EXPECT_EQ(dense.ScreenToFraction({640, 540}), Vec2(0.5f, 0.25f));
}

TEST_F(MouseTest, FocusReachesComponentsAndQuitEndsTheRun) {
    const Ref<FocusWatcher> watcher = LoadScene("{}")->AddComponent<FocusWatcher>();
    InputInjection::Focus(false);
    InputInjection::Focus(true);
    Step();
    // Both changes fell into one frame, yet each is delivered, in order, rather than only the
    // final state.
    EXPECT_THAT(watcher->changes, ElementsAre(false, true));

    EXPECT_FALSE(App::IsQuitRequested());
    InputInjection::QuitRequest();
    Step();
    EXPECT_TRUE(App::IsQuitRequested());
}

} // namespace

ENGINE_TYPE(FocusWatcher, Engine::Component);
