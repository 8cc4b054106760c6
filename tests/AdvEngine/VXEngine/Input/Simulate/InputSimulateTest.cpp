/*
 * Queues simulated touches and checks when they run, where they land and which events they raise.
 * The fixture turns each touch event into a line of text, so a test can compare kind, start,
 * position, finger and order in one go. A simulation must be started before anything is queued,
 * and queued operations run during later frames, so tests step before looking at the events. The
 * flag given to StartSimulate decides whether the pointer visibly travels to a touch first.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Input/Simulate/InputSimulate.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

using namespace Engine;

namespace {

/// Counts the clicks of the button that content binds to it.
class SimulatedClicks : public Component {
public:
    int clicks = 0;

private:
    void Count() { ++clicks; }
};

} // namespace

// Naming Count here lets content bind to it by name: the button's OnClick of "..->Count" finds it
// on the parent object.
ENGINE_TYPE(SimulatedClicks, Engine::Component, Count);

namespace {

class InputSimulateTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        simulate = InputSimulate::Instance();
        input = VX::vxInputManager::Instance();
        const auto log = [this](std::string kind) {
            // The inner handler takes its own copy of kind, since the parameter of log is gone by
            // the time an event arrives.
            return [this, kind](Vec2 start, Vec2 position, int finger) {
                events.push_back(
                    fmt::format("{} {},{} {},{} {}", kind, start.x, start.y, position.x, position.y, finger));
            };
        };
        InputSimulate::OnSimpleTouch.Add(log("tap"));
        InputSimulate::OnTouchBegin.Add(log("begin"));
        InputSimulate::OnTouchMove.Add(log("move"));
        InputSimulate::OnTouchEnd.Add(log("end"));
    }

    Ref<InputSimulate> simulate;
    Ref<VX::vxInputManager> input;
    std::vector<std::string> events;
};

TEST_F(InputSimulateTest, AZeroDelayTapRunsAtTheEndOfItsFrameAndClicksTheButtonThere) {
    LoadScene(R"({"Canvas": {}, "SimulatedClicks": {}, "children": {
        "Events": {"EventSystem": {}, "PointerInputModule": {}},
        "Ok": {"RectTransform": {"SizeDelta": [100, 50]}, "Image": {}, "Button": {"OnClick": "..->Count"}}}})");
    simulate->StartSimulate(false);
    EXPECT_TRUE(InputSimulate::IsRunning());
    simulate->SimulateSimpleTouch({640, 360, 0});
    EXPECT_TRUE(events.empty()) << "not inside the call";
    Step();
    EXPECT_THAT(events, testing::ElementsAre("tap 640,360 640,360 0"));
    EXPECT_EQ(Find<SimulatedClicks>("Test")->clicks, 1);
    EXPECT_EQ(input->GetMousePosition(), Vec3(640, 360, 0));
    simulate->StopSimulate();
    EXPECT_FALSE(InputSimulate::Controller());
}

TEST_F(InputSimulateTest, MovesAndEndsStartWhereTheirTouchBegan) {
    simulate->StartSimulate(false);
    simulate->SimulateTouchBegin({100, 100, 0}, {100, 100, 0}, {}, {}, 0);
    // The start of 0,0 given here is replaced by the 100,100 of the open begin, as the expected
    // line shows.
    simulate->SimulateTouchMove({0, 0, 0}, {150, 120, 0}, {}, {}, 0);
    simulate->SimulateTouchEnd({0, 0, 0}, {200, 140, 0}, {}, {}, 0);
    // No begin is open any more: this one keeps its own start, clamped to the screen.
    simulate->SimulateTouchEnd({-50, 900, 0}, {300, 300, 0}, {}, {}, 0);
    // One frame runs the whole queue in order, as none of the four has a delay. In the last line
    // -50 has become 0 and 900 has become 720.
    Step();
    EXPECT_THAT(events, testing::ElementsAre("begin 100,100 100,100 0", "move 100,100 150,120 0",
                                             "end 100,100 200,140 0", "end 0,720 300,300 0"));
}

TEST_F(InputSimulateTest, NothingIsQueuedWithoutASimulation) {
    // Both calls report the error, one for the tap and one for the cursor.
    ExpectError("Simulation not started", 2);
    simulate->SimulateSimpleTouch({640, 360, 0});
    simulate->SimulateCursorSetPos({10, 10, 0}, 0);
    Step();
    EXPECT_TRUE(events.empty());
}

// With visible pointer moves, the pointer travels at its speed before the touch lands.
TEST_F(InputSimulateTest, APointerMoveGoesBeforeItsTouch) {
    simulate->StartSimulate(true);
    // The pointer starts 600 away from the target at the same height, so progress can be read from
    // x alone.
    input->SetMousePosition({0, 360, 0});
    simulate->SimulateSimpleTouch({600, 360, 0}, {}, {}, -1);
    Step();
    EXPECT_TRUE(events.empty());
    StepSeconds(1);
    // After about a second it is roughly halfway, and the tap is held back until the whole
    // distance is covered.
    EXPECT_GT(input->GetMousePosition().x, 200);
    EXPECT_LT(input->GetMousePosition().x, 400);
    EXPECT_TRUE(events.empty());
    StepSeconds(1.1);
    EXPECT_THAT(events, testing::ElementsAre("tap 600,360 600,360 0"));
    EXPECT_EQ(input->GetMousePosition(), Vec3(600, 360, 0));
}

TEST_F(InputSimulateTest, ReferencePointsAreClampedAndScaledToTheScreen) {
    // x and y are limited to the reference screen, while z passes through as 3.
    EXPECT_EQ(InputSimulate::CutPositions({-5, 800, 3}), Vec3(0, 720, 3));
    const Vec3 screen = InputSimulate::RecalPosition({640, 360, 0});
    // Going there and back checks the two conversions against each other, without assuming a
    // screen size.
    EXPECT_EQ(InputSimulate::InvertRecalPosition(screen), Vec3(640, 360, 0));
}

} // namespace
