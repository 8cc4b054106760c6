#include "AdvEngine/VXEngine/Input/Gamepad/PadFixture.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadClickSystem.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/RadialProgressBar.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/InputModule.h"
#include "support/InputDriver.h"

#include <optional>

using namespace VX;

namespace ClickSystemTests {

class Clicks : public ButtonHandler {
public:
    int clicks = 0;
    void OnButtonClick() override { ++clicks; }
};

} // namespace ClickSystemTests

ENGINE_TYPE(ClickSystemTests::Clicks, VX::ButtonHandler);

using ClickSystemTests::Clicks;

namespace {

// Panel buttons: one with the default settings; two that Back opens wherever the cursor is; one clicked on both
// edges of Start; two that need the right stick held, for half a second and for a second.
constexpr std::string_view kPanel = R"({"children": {
    "Camera": {"position": [640, 360, -10], "Camera": {}},
    "Events": {"EventSystem": {}, "PointerInputModule": {"ReadSystemInput": false}},
    "Canvas": {"Canvas": {}, "children": {
      "Plain": {"RectTransform": {"AnchoredPosition": [-400, 200], "SizeDelta": [120, 60]},
                "Image": {}, "Button": {}, "ButtonBase": {}, "Clicks": {}},
      "Diary": {"RectTransform": {"AnchoredPosition": [-200, 200], "SizeDelta": [120, 60]},
                "Image": {}, "Button": {}, "ButtonBase": {}, "Clicks": {},
                "GamepadObjectSettings": {"Settings": {"ActionName": "OpenDiary", "ClickActiveCase": "Always"}}},
      "DiaryToo": {"RectTransform": {"AnchoredPosition": [0, 200], "SizeDelta": [120, 60]},
                   "Image": {}, "Button": {}, "ButtonBase": {}, "Clicks": {},
                   "GamepadObjectSettings": {"Settings": {"ActionName": "OpenDiary", "DefaultBehavior": true}}},
      "Pause": {"RectTransform": {"AnchoredPosition": [200, 200], "SizeDelta": [120, 60]},
                "Image": {}, "Button": {}, "ButtonBase": {}, "Clicks": {},
                "GamepadObjectSettings": {"Settings": {"ActionName": "OpenGlobalPause", "InputType": "Both",
                                                       "ClickActiveCase": "Always"}}},
      "Short": {"RectTransform": {"AnchoredPosition": [-200, -100], "SizeDelta": [120, 60]},
                "Image": {}, "Button": {}, "ButtonBase": {}, "Clicks": {},
                "GamepadObjectSettings": {"Settings": {"ActionName": "OpenMap", "InputType": "PressAndHold",
                                                       "ClickActiveCase": "Always", "HoldTime": 0.5}}},
      "Long": {"RectTransform": {"AnchoredPosition": [200, -100], "SizeDelta": [120, 60]},
               "Image": {}, "Button": {}, "ButtonBase": {}, "Clicks": {},
               "GamepadObjectSettings": {"Settings": {"ActionName": "OpenMap", "InputType": "PressAndHold",
                                                      "ClickActiveCase": "Always", "HoldTime": 1}}}}}}})";

class GamepadClickSystemTest : public PadFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartWithThePad(kPanel));
        clicks = GamepadManager::Instance()->ClickSystem();
        Step(2);
    }

    static int Clicked(std::string_view name) {
        return Find<Clicks>(std::string("Test/Canvas/") + std::string(name))->clicks;
    }
    /// The interface's pointer goes where the pad's cursor is put.
    void PointAt(std::string_view name) { PointTo(Find(std::string("Test/Canvas/") + std::string(name))->Position()); }
    void PointAway() { PointTo({640, 40, 0}); }

    Ref<GamepadClickSystem> clicks;
};

// A plain button answers A on its release while the cursor is over it, once; away from it, A does nothing.
TEST_F(GamepadClickSystemTest, APlainButtonIsClickedOnceOnTheReleaseWhileHovered) {
    ASSERT_TRUE(clicks);
    hands.PressPad(*pad, "A");
    EXPECT_EQ(Clicked("Plain"), 0);
    PointAt("Plain");
    pad->Press("A");
    Step(2);
    EXPECT_EQ(Clicked("Plain"), 0) << "not on the press";
    pad->Release("A");
    Step(2);
    EXPECT_EQ(Clicked("Plain"), 1);
}

// Back opens what answers it wherever the cursor is, unless a hovered button also answers it: then only that one.
// The one with the default behaviour also answers A while hovered.
TEST_F(GamepadClickSystemTest, AHoveredButtonTakesTheActionAlone) {
    PointAway();
    hands.PressPad(*pad, "Back");
    EXPECT_EQ(Clicked("Diary"), 1);
    EXPECT_EQ(Clicked("DiaryToo"), 0) << "it needs the cursor over it";
    PointAt("DiaryToo");
    hands.PressPad(*pad, "Back");
    EXPECT_EQ(Clicked("Diary"), 1);
    EXPECT_EQ(Clicked("DiaryToo"), 1);
    hands.PressPad(*pad, "A");
    EXPECT_EQ(Clicked("DiaryToo"), 2);
}

TEST_F(GamepadClickSystemTest, BothEdgesClickOnBoth) {
    pad->Press("Start");
    Step(2);
    EXPECT_EQ(Clicked("Pause"), 1);
    pad->Release("Start");
    Step(2);
    EXPECT_EQ(Clicked("Pause"), 2);
}

// A hold of the right stick clicks each button once its time has passed; let go early, nothing, and the ring goes.
TEST_F(GamepadClickSystemTest, HoldsClickOnceTheirTimeHasPassed) {
    pad->Press("RightStick");
    Step();
    EXPECT_TRUE(clicks->ProgressBar());
    StepSeconds(0.3);
    pad->Release("RightStick");
    Step(2);
    EXPECT_EQ(Clicked("Short") + Clicked("Long"), 0);
    EXPECT_FALSE(clicks->ProgressBar());

    pad->Press("RightStick");
    StepSeconds(0.7);
    EXPECT_EQ(Clicked("Short"), 1);
    EXPECT_EQ(Clicked("Long"), 0);
    StepSeconds(0.5);
    pad->Release("RightStick");
    Step(2);
    EXPECT_EQ(Clicked("Short"), 1);
    EXPECT_EQ(Clicked("Long"), 1);
}

// When one of two held buttons goes, the other's hold is still cancelled by an early release, and the running hold
// of the one that went is dropped with its ring.
TEST_F(GamepadClickSystemTest, AHoldButtonGoingLeavesTheOthersReleaseWorking) {
    pad->Press("RightStick");
    Step();
    Find("Test/Canvas/Short")->SetActive(false);
    Step();
    EXPECT_TRUE(std::ranges::none_of(clicks->HoldActionValues(), [](const ClickActionValue& value) {
        return value.Subscriber && value.Subscriber->Name() == "Short";
    }));
    StepSeconds(0.6);
    pad->Release("RightStick");
    Step(2);
    EXPECT_EQ(Clicked("Long"), 0);
    pad->Press("RightStick");
    StepSeconds(1.2);
    EXPECT_EQ(Clicked("Long"), 1);
    EXPECT_EQ(Clicked("Short"), 0);
}

// A button disabled while the cursor is over it is no longer marked hovered: enabled again, it waits for a hover.
TEST_F(GamepadClickSystemTest, DisablingAHoveredButtonClearsItsMark) {
    PointAt("DiaryToo");
    const Ref<SceneObject> button = Find("Test/Canvas/DiaryToo");
    const auto marked = [&] {
        const std::vector<ClickActionValue>& values = clicks->ClickActions.Values("OpenDiary", InputEventType::Release);
        const auto value = std::ranges::find(values, button, &ClickActionValue::Subscriber);
        return value != values.end() && value->IsActive;
    };
    EXPECT_TRUE(marked());
    button->SetActive(false);
    EXPECT_FALSE(marked());
    button->SetActive(true);
    EXPECT_FALSE(marked());
}

} // namespace
