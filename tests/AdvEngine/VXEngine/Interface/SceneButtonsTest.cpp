/*
 * Taps on world-space zones with colliders and checks which of the overlapping ones gets the tap.
 * SetUp lays a small button over a large floor whose click handler counts the taps that reach it,
 * so a floor count of 0 shows that something above took the tap. One test follows the button's
 * state and its state pictures, the other puts a ZoneTouchLocker over the floor and watches its
 * priority.
 */
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/ClickableObjectEventsContayner.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonClickable.h"
#include "AdvEngine/VXEngine/Interface/ZoneTouchLocker.h"
#include "Engine/Physics/Collider2D.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

constexpr Vec2 kButton{640, 360};

class SceneButtons : public GameTest {
protected:
    void SetUp() override {
        // The camera's half height of 360, centred on (640, 360), makes one world unit one pixel
        // of a 720-high screen, so object positions serve as tap positions. The button lies nearer
        // the camera and has the higher priority.
        LoadScene(R"({"children": {
            "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360}},
            "Floor": {"position": [640, 360], "BoxCollider2D": {"Size": [600, 400]}, "ClickableObject": {},
                      "ClickableObjectEventsContayner": {}},
            "Close": {"position": [640, 360, -1], "BoxCollider2D": {"Size": [120, 120]},
                      "ClickableObject": {"Priority": 10},
                      "ButtonClickable": {"NormalState": "Normal", "ActiveState": "Lit", "PressedState": "Down"},
                      "children": {"Normal": {}, "Lit": {}, "Down": {}}}}})");
        Step(3);
        button = Find<ButtonClickable>("Test/Close");
        Find<ClickableObjectEventsContayner>("Test/Floor")->OnClick.Add([this](Ref<ClickableObject>) {
            ++floorTaps;
            return true;
        });
    }

    Ref<ButtonClickable> button;
    int floorTaps = 0;
    InputDriver input{[this] { Step(); }};
};

TEST_F(SceneButtons, ASpriteButtonTakesItsTapAndShowsItsPress) {
    int clicks = 0;
    button->OnButtonClick.Add([&] { ++clicks; });
    input.Tap(kButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(floorTaps, 0);
    EXPECT_TRUE(Find("Test/Close/Down")->IsActiveSelf());
    EXPECT_FALSE(Find("Test/Close/Normal")->IsActiveSelf());

    // Pressed, then let go elsewhere: it stays pressed.
    button->SetState(ButtonClickable::ButtonState::Normal);
    Engine::InputInjection::FingerDown(0, kButton);
    Step();
    EXPECT_EQ(button->State(), ButtonClickable::ButtonState::Pressed);
    // This point is off the button, which spans 580 to 700 across, and off the floor, whose top
    // edge is at 560.
    Engine::InputInjection::FingerMove(0, {900, 600});
    Step();
    Engine::InputInjection::FingerUp(0, {900, 600});
    Step();
    EXPECT_EQ(button->State(), ButtonClickable::ButtonState::Pressed);
}

TEST_F(SceneButtons, AZoneTouchLockerSwallowsTapsAboveOrdinaryZones) {
    Find("Test/Close")->SetActive(false);
    const Ref<ClickableObject> floor = Find<ClickableObject>("Test/Floor");
    // At 50 the floor outranks the guard's own 10, so the guard can win only through the priority
    // that the locker gives it.
    floor->SetPriority(50);
    const Ref<SceneObject> guard = SceneObject::Create("Guard", Find("Test"));
    guard->SetPosition({640, 360, -1});
    guard->AddComponent<BoxCollider2D>()->SetSize({200, 200});
    const Ref<ClickableObject> zone = guard->AddComponent<ClickableObject>();
    zone->SetPriority(10);
    const Ref<ZoneTouchLocker> locker = guard->AddComponent<ZoneTouchLocker>();
    // The priority is raised as soon as the locker is added, before a frame has run.
    EXPECT_EQ(zone->Priority(), ZoneTouchLocker::LockPriority);
    Step();
    input.Tap(kButton);
    EXPECT_EQ(floorTaps, 0);

    // Switched off, it takes nothing more, and the raised priority stays.
    locker->SetEnabled(false);
    EXPECT_EQ(zone->Priority(), ZoneTouchLocker::LockPriority);
    EXPECT_TRUE(zone->OnClickedHandlers.empty());

    // A zone that already ranks higher keeps its own.
    zone->SetPriority(150000);
    // Enabling is the moment that may raise the priority, so the higher value is set while the
    // locker is off.
    locker->SetEnabled(true);
    EXPECT_EQ(zone->Priority(), 150000);
}

} // namespace
