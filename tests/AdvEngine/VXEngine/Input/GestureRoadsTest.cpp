/*
 * Feeds injected fingers, clicks and wheel turns to the game and checks which object the gesture
 * manager lets have them. Each test builds its own scene through Room and then alternates injected
 * input with steps, because the input is worked off in the frames that follow. The manager's
 * captured count, zoom object and drag flag show that a finished gesture lets go of what it held.
 */
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/LongTouchObject.h"
#include "AdvEngine/VXEngine/Input/MouseWheelScrollObject.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"

using namespace VX;

namespace {

// Long touches, pinches and the wheel reach their objects through the gesture manager, from real input.
class GestureRoadsTest : public GameTest {
protected:
    // Takes the entries that go beside the fixed camera. Doubled braces are fmt's escape for
    // single ones, so the lone {} is where the entries land. The managers exist before the closing
    // Step, which gives the objects a frame before the first input.
    void Room(std::string_view objects) {
        LoadScene(fmt::format(R"({{"children": {{"Camera": {{"position": [640, 360, -10], "Camera": {{}}}}, {}}}}})",
                              objects));
        manager = GestureManager::Instance();
        vxInputManager::Instance();
        TouchManager::Instance();
        // Focus reaches the game through the application object.
        vxApplication::Instance();
        Step();
    }

    Ref<GestureManager> manager;
    std::vector<std::string> seen;
};

TEST_F(GestureRoadsTest, ALongPressOnALongTouchObjectStartsItAndNotTheDragBeneath) {
    // Candle covers x 350..450 and Book x 300..500, so at (400, 300) the finger is on both.
    Room(R"("Candle": {"position": [400, 300, 0], "BoxCollider2D": {"Size": [100, 100]}, "LongTouchObject": {}},
            "Book": {"position": [400, 300, 0], "BoxCollider2D": {"Size": [200, 200]}, "DragableObject": {}})");
    const Ref<LongTouchObject> candle = Find<LongTouchObject>("Test/Candle");
    candle->OnLongTouchStart.Add([this](Ref<LongTouchObject>) { seen.push_back("long start"); });
    candle->OnLongTouchEnd.Add([this](Ref<LongTouchObject>) { seen.push_back("long end"); });

    InputInjection::FingerDown(0, {400, 300});
    StepSeconds(1);
    EXPECT_THAT(seen, testing::ElementsAre("long start"));
    EXPECT_FALSE(Find<DragableObject>("Test/Book")->DragStarted) << "the finger is the long touch's";
    InputInjection::FingerUp(0, {400, 300});
    Step();
    EXPECT_THAT(seen, testing::ElementsAre("long start", "long end"));

    // A finger that moves after the long press ends it there, quietly; the move then drags what lies beneath, and
    // the release ends nothing more.
    seen.clear();
    InputInjection::FingerDown(0, {400, 300});
    StepSeconds(1);
    EXPECT_TRUE(candle->IsLongTouch);
    // x 480 has left the Candle, whose edge is at 450, but is still on the Book, which ends at
    // 500.
    InputInjection::FingerMove(0, {480, 300});
    Step();
    EXPECT_THAT(seen, testing::ElementsAre("long start"));
    EXPECT_FALSE(candle->IsLongTouch);
    EXPECT_TRUE(Find<DragableObject>("Test/Book")->DragStarted);
    InputInjection::FingerUp(0, {480, 300});
    Step();
    EXPECT_THAT(seen, testing::ElementsAre("long start"));
    EXPECT_EQ(manager->GetCapturedCount(), 0);
}

TEST_F(GestureRoadsTest, APinchZoomsTheObjectUnderItAndHoldsDragsMeanwhile) {
    Room(R"("Map": {"position": [640, 360, 0], "BoxCollider2D": {"Size": [1280, 720]},
                    "ZoomableObject": {"ZoomSpeed": 0.01, "MaxZoom": [2, 2, 2]}})");
    InputInjection::FingerDown(0, {600, 360});
    // The gap between the fingers goes from 80 to 160 to 280 pixels. After the first spread the
    // pinch has its object; after the second the scale is checked.
    InputInjection::FingerDown(1, {680, 360});
    Step();
    InputInjection::FingerMove(0, {560, 360});
    InputInjection::FingerMove(1, {720, 360});
    Step();
    EXPECT_EQ(manager->ZoomObject(), Find<ZoomableObject>("Test/Map"));
    EXPECT_FALSE(manager->bDragEnabled);
    InputInjection::FingerMove(0, {500, 360});
    InputInjection::FingerMove(1, {780, 360});
    Step();
    EXPECT_GT(Find("Test/Map")->LocalScale().x, 1.5f) << "spread fingers zoom in";
    InputInjection::FingerUp(0, {500, 360});
    InputInjection::FingerUp(1, {780, 360});
    Step();
    EXPECT_FALSE(manager->ZoomObject());
    EXPECT_TRUE(manager->bDragEnabled);
}

TEST_F(GestureRoadsTest, TheWheelGoesToTheHighestPriorityWheelObjectWhereverThePointerIs) {
    Room(R"("Page": {"position": [300, 300, 0], "BoxCollider2D": {"Size": [100, 100]},
                     "MouseWheelScrollObject": {"Priority": 1}},
            "Album": {"position": [900, 300, 0], "BoxCollider2D": {"Size": [100, 100]},
                      "MouseWheelScrollObject": {"Priority": 5}})");
    for (const char* name : {"Page", "Album"}) {
        Find<MouseWheelScrollObject>(fmt::format("Test/{}", name))
            ->OnScroll.Add([this, name](Ref<MouseWheelScrollObject>, float delta) {
                // name is captured by value, since the callback runs after the loop has ended; it
                // points at a string literal, which lives on.
                seen.push_back(fmt::format("{} {}", name, delta));
            });
    }
    // Puts the pointer on Page, which spans x 250..350. The wheel still goes to Album at x
    // 850..950, for its priority of 5 over 1.
    InputDriver([this] { Step(); }).Click({300, 300});
    InputInjection::Wheel({0, 2});
    Step();
    EXPECT_THAT(seen, testing::ElementsAre("Album 2"));
}

} // namespace
