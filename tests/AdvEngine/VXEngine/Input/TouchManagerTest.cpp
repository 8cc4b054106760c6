/*
 * Feeds mouse and finger input to the touch bridge and checks which events reach the hub behind
 * it, with and without the lock. The fixture appends a short name to seen for each event, and the
 * one-finger events also store their points and finger in last. Input comes from the driver, from
 * injected fingers followed by a frame, or straight from the bridge's own handlers. Tests clear
 * seen between phases, since it otherwise keeps growing.
 */
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "Engine/Input/InputInjection.h"

using namespace VX;

namespace {

/// Writes down every hub event, with its finger and position.
class TouchManagerTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        bridge = TouchManager::Instance();
        hub = TouchManager::TouchEventsProvider();
        // The two press events come from the bridge itself, the others below from the hub.
        bridge->OnPressedMouse.Add([this] { seen.push_back("pressed mouse"); });
        bridge->OnPressedTouch.Add([this] { seen.push_back("pressed touch"); });
        Listen(hub->OnTouchStart, "start");
        Listen(hub->OnSimpleTouch, "tap");
        Listen(hub->OnTouchDown, "down");
        Listen(hub->OnTouchUp, "up");
        Listen(hub->OnTouchMoveStart, "move start");
        Listen(hub->OnTouchMove, "move");
        Listen(hub->OnTouchMoveEnd, "move end");
        Listen(hub->OnLongTouchStart, "long start");
        Listen(hub->OnLongTouchEnd, "long end");
        hub->OnTouchStart2Fingers.Add([this](Vec2, Vec2) { seen.push_back("two start"); });
        hub->OnTouchCancel2Fingers.Add([this](Vec2, Vec2) { seen.push_back("two cancel"); });
        hub->OnPinchOut.Add([this](float, Vec2, Vec2) { seen.push_back("pinch out"); });
        hub->OnPinchEnd.Add([this](Vec2, Vec2) { seen.push_back("pinch end"); });
    }

    void Listen(Event<Vec2, Vec2, int>& event, std::string name) {
        event.Add([this, name](Vec2 start, Vec2 position, int finger) {
            seen.push_back(name);
            // Each one-finger event overwrites this, so a check on last concerns the latest of
            // them.
            last = {start, position, finger};
        });
    }

    /// Only the distinct events, in order, dropping repeats of the same one.
    std::vector<std::string> Distinct() const {
        std::vector<std::string> distinct;
        for (const std::string& name : seen) {
            // Neighbouring repeats alone are merged: move, move, up, move becomes move, up, move,
            // so the order of phases stays visible.
            if (distinct.empty() || distinct.back() != name) distinct.push_back(name);
        }
        return distinct;
    }

    /// The recogniser's points come from window pixels, with a little rounding.
    static bool Near(Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; }

    struct Report {
        Vec2 start;
        Vec2 position;
        // The default of -1 cannot be mistaken for finger 0 when no event has arrived.
        int finger = -1;
    };

    Ref<TouchManager> bridge;
    Ref<vxInputTouchEventsProvider> hub;
    std::vector<std::string> seen;
    Report last;
    // The driver is handed the fixture's Step, so it can run frames in the middle of a gesture.
    InputDriver input{[this] { Step(); }};
};

TEST_F(TouchManagerTest, APressSaysWhetherItWasTheMouseOrAFingerBeforeItStarts) {
    input.Click({200, 100});
    // The size is asserted first because the next lines index into the list.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "pressed mouse");
    EXPECT_EQ(seen[1], "start");
    EXPECT_THAT(seen, testing::Contains("tap"));

    seen.clear();
    // A finger on the screen makes it a finger press, whatever the mouse holds.
    InputInjection::MouseButton({50, 50}, 0, true);
    InputInjection::FingerDown(0, {300, 200});
    Step();
    EXPECT_THAT(seen, testing::ElementsAre("pressed touch", "start"));
    InputInjection::FingerUp(0, {300, 200});
    InputInjection::MouseButton({50, 50}, 0, false);
    Step();
}

TEST_F(TouchManagerTest, TheLockDropsPressesTapsAndTheEndsOfMovesButNotMovesOrPinches) {
    bridge->SetLock(true);
    input.Swipe({{100, 100}, {160, 100}, {220, 100}});
    // The start, the move start, the move end and the up are held back; the announcement of the
    // press is not.
    EXPECT_THAT(Distinct(), testing::ElementsAre("pressed touch", "move")) << "moves pass the lock";

    seen.clear();
    InputInjection::FingerDown(0, {600, 360});
    InputInjection::FingerDown(1, {700, 360});
    Step();
    // The fingers go from 100 apart to 300 apart, which makes it a pinch outwards.
    InputInjection::FingerMove(0, {500, 360});
    InputInjection::FingerMove(1, {800, 360});
    Step();
    InputInjection::FingerUp(0, {500, 360});
    InputInjection::FingerUp(1, {800, 360});
    Step();
    EXPECT_THAT(seen, testing::Contains("two start"));
    EXPECT_THAT(seen, testing::Contains("pinch out"));
    EXPECT_THAT(seen, testing::Contains("pinch end"));
    EXPECT_THAT(seen, testing::Not(testing::Contains("up")));

    // The fingers were lifted while the lock was still on, so the tap below begins from a clean
    // state.
    bridge->SetLock(false);
    seen.clear();
    input.Tap({400, 300});
    EXPECT_THAT(seen, testing::ElementsAre("pressed touch", "start", "tap", "up"));
    // The last one-finger event here is the up, so this is the point where the finger left the
    // screen.
    EXPECT_PRED2(Near, last.position, Vec2(400, 300));
}

TEST_F(TouchManagerTest, ACancelledSwipeArrivesAsTheEndOfTheMoveOfThatFinger) {
    InputInjection::FingerDown(0, {100, 100});
    Step();
    InputInjection::FingerMove(0, {180, 120});
    Step();
    // A second finger cuts the swipe short.
    InputInjection::FingerDown(1, {900, 500});
    Step();
    EXPECT_THAT(seen, testing::Contains("move end"));
    // The two-finger handlers do not write to last, so it still holds the report for the first
    // finger, with the point where its swipe began.
    EXPECT_EQ(last.finger, 0);
    EXPECT_PRED2(Near, last.start, Vec2(100, 100));
    InputInjection::FingerUp(0, {180, 120});
    InputInjection::FingerUp(1, {900, 500});
    Step();
}

TEST_F(TouchManagerTest, ReEnablingKeepsOneSubscriptionPerCallback) {
    for (int i = 0; i < 2; ++i) {
        bridge->SetEnabled(false);
        bridge->SetEnabled(true);
    }
    // An extra subscribe on top of the two off-and-on rounds; a doubled subscription would show as
    // a second "down" in a single frame.
    bridge->SubscribeGestureSource();
    InputInjection::FingerDown(0, {-20, 800});
    Step();
    // The first frame brings the press events, so they are dropped and the next frame shows just
    // the report of a held finger.
    seen.clear();
    Step();
    EXPECT_THAT(seen, testing::ElementsAre("down")) << "one report, one event";
    EXPECT_PRED2(Near, last.position, Vec2(-20, 800)) << "positions off the screen pass as they are";
    InputInjection::FingerUp(0, {-20, 800});
    Step();
}

TEST_F(TouchManagerTest, SimulatedInputGoesThroughTheSameGate) {
    bridge->HandleSimpleTap({10, 10}, {10, 10}, 0);
    // No frame is stepped, so the event is raised inside the handler call.
    EXPECT_THAT(seen, testing::ElementsAre("tap"));
    bridge->SetLock(true);
    bridge->HandleSwipeStart({10, 10}, {40, 10}, 0);
    bridge->HandleSwipe({10, 10}, {40, 10}, 0);
    bridge->HandleSwipeEnd({10, 10}, {40, 10}, 0);
    // The tap is left from before the lock. Of the three swipe calls only the middle one adds
    // anything, the same rule as for real fingers.
    EXPECT_THAT(seen, testing::ElementsAre("tap", "move"));
}

} // namespace
