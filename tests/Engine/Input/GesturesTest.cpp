/*
 * Feeds made-up mouse and finger input to a running game and checks which gesture events come out,
 * in what order and with what data. Input put in through InputInjection or an InputDriver is seen
 * at the next Step, so which calls share a step is part of each case. The fixture's handlers
 * append event names to `seen` and keep the latest gesture of each name in `last`. Tests compare
 * the whole of `seen`, so an extra event fails them just as a missing one does.
 */
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "Engine/Input/Gestures.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Input/Touches.h"

using namespace Engine;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

/// Fingers arrive as fractions of the window, so their pixels are only nearly whole.
testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near (" << expected.x << ", "
                                       << expected.y << ")";
}

/// Runs a game and writes down every gesture event but the touch downs, which it counts.
class GesturesTest : public GameTest {
protected:
    // Touch downs are counted instead of listed because they come again for each frame a finger is
    // held. OnTwist is not recorded either: the twist test subscribes to it itself, so `seen`
    // shows TwistStart and TwistEnd with nothing between them.
    void SetUp() override {
        Launch();
        Record("Start", Gestures::OnTouchStart);
        Record("Up", Gestures::OnTouchUp);
        Record("Tap", Gestures::OnTap);
        Record("Cancel", Gestures::OnCancel);
        Record("SwipeStart", Gestures::OnSwipeStart);
        Record("Swipe", Gestures::OnSwipe);
        Record("SwipeEnd", Gestures::OnSwipeEnd);
        Record("LongTapStart", Gestures::OnLongTapStart);
        Record("LongTapEnd", Gestures::OnLongTapEnd);
        Record("TwoStart", Gestures::OnTwoFingerStart);
        Record("TwoCancel", Gestures::OnTwoFingerCancel);
        Record("TwoSwipeStart", Gestures::OnTwoFingerSwipeStart);
        Record("TwoSwipe", Gestures::OnTwoFingerSwipe);
        Record("TwoSwipeEnd", Gestures::OnTwoFingerSwipeEnd);
        Record("PinchIn", Gestures::OnPinchIn);
        Record("PinchOut", Gestures::OnPinchOut);
        Record("PinchEnd", Gestures::OnPinchEnd);
        Record("TwistStart", Gestures::OnTwistStart);
        Record("TwistEnd", Gestures::OnTwistEnd);
        Gestures::OnTouchDown.Add([this](const Gesture&) { ++downs; });
    }

    // The handler outlives this call, so it holds its own copy of the name.
    void Record(std::string name, StaticEvent<const Gesture&>& event) {
        event.Add([this, name](const Gesture& gesture) {
            seen.push_back(name);
            last[name] = gesture;
        });
    }

    InputDriver input{[this] { Step(); }};
    std::vector<std::string> seen;
    // Reading a name that was not recorded adds an empty gesture here, so such a check compares
    // with a default Gesture.
    std::map<std::string, Gesture> last;
    int downs = 0;
};

// Of the three frames held, the first gives Start and the other two a touch down each; the frame
// of the release gives Tap and Up but no further touch down.
TEST_F(GesturesTest, MouseClickTapsAsFingerZeroBeforeItsTouchUp) {
    InputInjection::MouseButton({300, 200}, 0, true);
    Step(3);
    InputInjection::MouseButton({300, 200}, 0, false);
    Step();
    EXPECT_THAT(seen, ElementsAre("Start", "Tap", "Up"));
    EXPECT_EQ(downs, 2) << "one for each frame held after the first";
    EXPECT_EQ(last["Tap"].finger, 0);
    EXPECT_TRUE(last["Tap"].mouse);
    EXPECT_EQ(last["Tap"].position, Vec2(300, 200));

    // Pressed and let go between two frames, it still taps.
    seen.clear();
    InputInjection::MouseButton({10, 10}, 0, true);
    InputInjection::MouseButton({10, 10}, 0, false);
    Step();
    EXPECT_THAT(seen, ElementsAre("Start", "Tap", "Up"));
}

TEST_F(GesturesTest, MouseDragSwipesAndRightClickIsNoTouch) {
    // Y grows upwards, so going from 100 to 400 is a swipe Up.
    input.MouseDrag({100, 100}, {100, 400}, 3);
    EXPECT_THAT(seen, ElementsAre("Start", "SwipeStart", "Swipe", "Swipe", "Swipe", "SwipeEnd", "Up"));
    EXPECT_TRUE(last["SwipeEnd"].mouse);
    EXPECT_EQ(last["SwipeEnd"].direction, SwipeDirection::Up);
    seen.clear();
    input.Click({5, 5}, 1);
    EXPECT_THAT(seen, testing::IsEmpty());
}

TEST_F(GesturesTest, SwipeReportsEveryMoveThenItsEndWithLengthAndDirection) {
    // The first move is about 5.4 pixels long and is still too short for a swipe. The second
    // passes the limit and gives both SwipeStart and the first Swipe, so three moves make two
    // Swipe events.
    input.Swipe({{100, 100}, {105, 102}, {200, 120}, {300, 120}});
    EXPECT_THAT(seen, ElementsAre("Start", "SwipeStart", "Swipe", "Swipe", "SwipeEnd", "Up"));
    const Gesture& end = last["SwipeEnd"];
    EXPECT_TRUE(Near(end.start, {100, 100}));
    EXPECT_TRUE(Near(end.position, {300, 120}));
    EXPECT_NEAR(end.length, glm::length(Vec2(200, 20)), 1e-3);
    EXPECT_EQ(end.direction, SwipeDirection::Right);
    EXPECT_FALSE(end.mouse);
    // `delta` is the move since the last frame, from 200 to 300, while `length` above is measured
    // from where the finger went down.
    EXPECT_TRUE(Near(last["Swipe"].delta, {100, 0}));
}

TEST_F(GesturesTest, SwipeDirectionIsItsLongerSide) {
    // The last case is decided by a single pixel, 41 down against 40 left.
    const std::pair<Vec2, SwipeDirection> cases[] = {
        {{-80, 30}, SwipeDirection::Left},
        {{20, 90}, SwipeDirection::Up},
        {{-40, -41}, SwipeDirection::Down},
    };
    for (const auto& [move, direction] : cases) {
        // Without this, a case that gave no SwipeEnd would be checked against the one before it.
        last.clear();
        input.Swipe({{640, 360}, Vec2(640, 360) + move});
        EXPECT_EQ(last["SwipeEnd"].direction, direction) << move.x << ", " << move.y;
    }
}

TEST_F(GesturesTest, SmallMoveStillTapsAndLongHoldIsALongTap) {
    // A move of (8, 4) is about 8.9 pixels, just short of a swipe.
    input.Swipe({{100, 100}, {108, 104}});
    EXPECT_THAT(seen, ElementsAre("Start", "Tap", "Up"));

    seen.clear();
    InputInjection::FingerDown(1, {400, 400});
    // A finger held still this long gives LongTapStart, and its release then gives LongTapEnd in
    // place of Tap.
    StepSeconds(1);
    InputInjection::FingerUp(1, {400, 400});
    Step();
    EXPECT_THAT(seen, ElementsAre("Start", "LongTapStart", "LongTapEnd", "Up"));

    // Dragged after the long press, it swipes: the swipe's start is all the long tap's holder hears of its end.
    seen.clear();
    InputInjection::FingerDown(1, {400, 400});
    StepSeconds(1);
    InputInjection::FingerMove(1, {500, 400});
    Step();
    InputInjection::FingerUp(1, {500, 400});
    Step();
    EXPECT_THAT(seen, ElementsAre("Start", "LongTapStart", "SwipeStart", "Swipe", "SwipeEnd", "Up"));
}

TEST_F(GesturesTest, DistancesScaleWithTheScreen) {
    // The window size is read at launch, so the running game has to end before the new size is
    // set. SetUp then launches again and subscribes anew; the expected list has each event once,
    // so no handler of the first game may still be attached.
    Quit();
    options.size = Vec2i(2560, 1440);
    SetUp();
    // Twenty pixels on a screen twice the height of the reference is ten of the reference: a tap.
    input.Swipe({{100, 100}, {120, 100}});
    EXPECT_THAT(seen, ElementsAre("Start", "Tap", "Up"));
}

// Both fingers move in the same step, so their distance stays 100 and no pinch is seen. Neither
// finger swipes or taps for itself: after the two Starts the pair reports in their place, until
// each has its own Up.
TEST_F(GesturesTest, TwoFingersSwipeTogether) {
    InputInjection::FingerDown(1, {100, 100});
    InputInjection::FingerDown(2, {200, 100});
    Step();
    for (float y : {130.0f, 160.0f}) {
        InputInjection::FingerMove(1, {100, y});
        InputInjection::FingerMove(2, {200, y});
        Step();
    }
    InputInjection::FingerUp(1, {100, 160});
    InputInjection::FingerUp(2, {200, 160});
    Step();
    EXPECT_THAT(seen, ElementsAre("Start", "Start", "TwoStart", "TwoSwipeStart", "TwoSwipe", "TwoSwipe", "TwoSwipeEnd",
                                  "Up", "Up"));
    EXPECT_TRUE(Near(last["TwoStart"].position, {150, 100}));
    // `swipe` is the whole way since the start, 160 - 100 = 60, and not the last step's 30.
    EXPECT_TRUE(Near(last["TwoSwipe"].swipe, {0, 60}));
    EXPECT_EQ(last["TwoSwipe"].direction, SwipeDirection::Up);
}

TEST_F(GesturesTest, PinchesReportPositiveDeltasEitherWay) {
    InputInjection::FingerDown(1, {500, 300});
    InputInjection::FingerDown(2, {700, 300});
    Step();
    InputInjection::FingerMove(1, {450, 300});
    InputInjection::FingerMove(2, {750, 300});
    Step();
    // The fingers go from 200 to 300 pixels apart, hence 100.
    EXPECT_NEAR(last["PinchOut"].pinchDelta, 100, 1e-3);
    InputInjection::FingerMove(1, {480, 300});
    Step();
    // One finger moving is enough: 750 - 480 = 270, which is 30 less than before. The sign is
    // dropped, as the event's name tells the direction.
    EXPECT_NEAR(last["PinchIn"].pinchDelta, 30, 1e-3);
    // Lifting the first finger ends the pinch. The one left behind starts nothing new and gives
    // just its Up.
    InputInjection::FingerUp(2, {750, 300});
    Step();
    InputInjection::FingerUp(1, {480, 300});
    Step();
    EXPECT_THAT(seen, ElementsAre("Start", "Start", "TwoStart", "PinchOut", "PinchIn", "PinchEnd", "Up", "Up"));
}

/// Puts down, moves or lifts fingers 1 and 2 on either side of (600, 300), their line at `degrees`.
void Fingers(void (*action)(int, Vec2), float degrees) {
    // At 0 degrees the fingers are at (500, 300) and (700, 300). Turning keeps their middle and
    // their distance of 200, so neither a swipe nor a pinch can mix with the twist.
    const Vec2 arm = 100.0f * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    action(1, Vec2(600, 300) - arm);
    action(2, Vec2(600, 300) + arm);
}

TEST_F(GesturesTest, TwistsReportSignedDegreesOnlyWhenSwitchedOn) {
    // Puts the fingers down at the first angle, takes one step for each further angle and lifts
    // them at the last one, so that the lift itself is no move.
    const auto turn = [&](std::initializer_list<float> angles) {
        seen.clear();
        Fingers(InputInjection::FingerDown, *angles.begin());
        Step();
        for (const float angle : std::span(angles).subspan(1)) {
            Fingers(InputInjection::FingerMove, angle);
            Step();
        }
        Fingers(InputInjection::FingerUp, *std::prev(angles.end()));
        Step();
    };
    // With twists off, a turn of 30 degrees moves each finger by some 52 pixels, yet the pair
    // counts as still and ends with TwoCancel.
    turn({0, 30});
    EXPECT_THAT(seen, ElementsAre("Start", "Start", "TwoStart", "TwoCancel", "Up", "Up"));

    Gestures::Settings().twist = true;
    std::vector<float> twists;
    Gestures::OnTwist.Add([&](const Gesture& gesture) { twists.push_back(gesture.twistDelta); });
    // 5 degrees stay under the start; the line then crosses the negative x axis with no jump.
    turn({170, 175, 185, 160});
    EXPECT_THAT(seen, ElementsAre("Start", "Start", "TwoStart", "TwistStart", "TwistEnd", "Up", "Up"));
    // The first report covers all the way from 170 to 185, including the 5 degrees held back
    // before the start. The second is 160 - 185 = -25, so turning anticlockwise is positive.
    EXPECT_THAT(twists, ElementsAre(FloatNear(15, 1e-2), FloatNear(-25, 1e-2)));
    EXPECT_NEAR(last["TwistStart"].twistDelta, 15, 1e-2);
    EXPECT_TRUE(Near(last["TwistEnd"].position, {600, 300}));
}

// The swipe under way ends with Cancel and not SwipeEnd once the second finger is down. The pair
// then never moves, so it ends with TwoCancel, and neither finger taps.
TEST_F(GesturesTest, SecondFingerCancelsASwipeAndTwoStillFingersCancelTheirTouch) {
    InputInjection::FingerDown(1, {100, 100});
    Step();
    InputInjection::FingerMove(1, {200, 100});
    Step();
    InputInjection::FingerDown(2, {600, 100});
    Step();
    InputInjection::FingerUp(1, {200, 100});
    InputInjection::FingerUp(2, {600, 100});
    Step();
    EXPECT_THAT(seen,
                ElementsAre("Start", "SwipeStart", "Swipe", "Start", "Cancel", "TwoStart", "TwoCancel", "Up", "Up"));
    // Fingers are numbered from 0 in the order they come down, whatever id they were injected
    // with: id 1 is finger 0 here and id 2 is finger 1.
    EXPECT_EQ(last["Cancel"].finger, 0);
    EXPECT_EQ(last["Start"].finger, 1);
}

TEST_F(GesturesTest, LosingFocusCancelsAFingerWithoutAnUp) {
    InputInjection::FingerDown(1, {100, 100});
    Step();
    InputInjection::FingerMove(1, {200, 100});
    Step();
    InputInjection::Focus(false);
    Step();
    // The touch was given up when focus went, so this late release must give no event.
    InputInjection::FingerUp(1, {200, 100});
    Step();
    EXPECT_THAT(seen, ElementsAre("Start", "SwipeStart", "Swipe", "Cancel"));
}

TEST_F(GesturesTest, TouchesListFingersWithTheirPhases) {
    InputInjection::FingerDown(10, {100, 100});
    Step();
    ASSERT_EQ(Touches::Count(), 1);
    EXPECT_EQ(Touches::At(0).phase, TouchPhase::Began);
    InputInjection::FingerDown(11, {300, 100});
    InputInjection::FingerMove(10, {110, 90});
    Step();
    ASSERT_EQ(Touches::Count(), 2);
    EXPECT_EQ(Touches::At(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(Near(Touches::At(0).delta, {10, -10}));
    EXPECT_TRUE(Near(Touches::At(0).start, {100, 100}));
    EXPECT_EQ(Touches::At(1).finger, 1);
    InputInjection::FingerUp(10, {110, 90});
    Step();
    // A lifted finger stays in the list for the one frame in which it is Ended, and is gone after
    // the next step.
    EXPECT_EQ(Touches::At(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Touches::At(1).phase, TouchPhase::Stationary);
    Step();
    EXPECT_EQ(Touches::Count(), 1);
    // The lifted finger's number goes to the next finger down.
    InputInjection::FingerDown(12, {500, 100});
    Step();
    // A place in the list is not a finger's number: with finger 0 gone, finger 1 has moved up to
    // place 0, and the new finger 0 comes after it.
    EXPECT_EQ(Touches::At(1).finger, 0);
    // This is the finger with id 11, three steps after the one in which it came down; that first
    // frame counts as zero.
    EXPECT_DOUBLE_EQ(Touches::At(0).heldSeconds, 3 * Time::kFixedClockFrame);
}

} // namespace
