#include "AdvEngine/VXEngine/Input/Gamepad/PadFixture.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSlider.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSliderControlButton.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSliderDragable.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/Scrollbar.h"
#include "support/InputDriver.h"

#include <optional>

using namespace VX;

namespace {

// A volume the stick slides left and right, one that takes no direction; a fill the stick raises while held by A
// over its handle; a fill the right stick moves while the cursor is over it.
constexpr std::string_view kSliders = R"({"children": {
    "Camera": {"position": [640, 360, -10], "Camera": {}},
    "Events": {"EventSystem": {}, "PointerInputModule": {"ReadSystemInput": false}},
    "Canvas": {"Canvas": {}, "children": {
      "Volume": {"RectTransform": {"AnchoredPosition": [-300, 200], "SizeDelta": [300, 32]}, "Image": {},
                 "Scrollbar": {"Size": 0.1}, "ButtonBase": {},
                 "GamepadSliderControlButton": {"SliderElement": ".", "Horizontal": true}},
      "Stuck": {"RectTransform": {"AnchoredPosition": [300, 200], "SizeDelta": [300, 32]}, "Image": {},
                "Scrollbar": {"Size": 0.1}, "ButtonBase": {}, "GamepadSliderControlButton": {"SliderElement": "."}},
      "Fill": {"RectTransform": {"AnchoredPosition": [-300, -200], "SizeDelta": [60, 200]},
               "Image": {"Type": "Filled", "Fill": "Vertical"},
               "GamepadSliderDragable": {"OverZone": "../../Handle:ClickableObject", "Speed": 1}},
      "Gauge": {"RectTransform": {"AnchoredPosition": [300, -200], "SizeDelta": [60, 200]},
                "Image": {"Type": "Filled"},
                "GamepadSlider": {"ActionName": "SliderHorDrag", "OverZone": "../../Dial:ClickableObject"}}}},
    "Handle": {"position": [340, 160], "BoxCollider2D": {"Size": [120, 120]}, "ClickableObject": {}},
    "Dial": {"position": [940, 160], "BoxCollider2D": {"Size": [120, 120]}, "ClickableObject": {}}}})";

class GamepadSliderTest : public PadFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartWithThePad(kSliders, 2, /*withCursor=*/true));
        cursor = GamepadCursorController::Instance();
        Step(2);
    }

    void PointAtWidget(std::string_view name) {
        PointTo(Find(std::string("Test/Canvas/") + std::string(name))->Position());
    }
    static float Value(std::string_view name) {
        return Find<UI::Scrollbar>(std::string("Test/Canvas/") + std::string(name))->Value();
    }
    static float FillOf(std::string_view name) {
        return Find<UI::Image>(std::string("Test/Canvas/") + std::string(name))->FillAmount();
    }

    Ref<GamepadCursorController> cursor;
};

// A held over the volume captures it; the stick then slides it (the whole way in half a second at Speed 2) and not
// the cursor; letting A go frees both. Away from it, A captures nothing.
TEST_F(GamepadSliderTest, AHeldOverAVolumeLetsTheStickSlideIt) {
    const Ref<GamepadSliderControlButton> volume = Find<GamepadSliderControlButton>("Test/Canvas/Volume");
    PointTo({640, 40, 0});
    hands.PressPad(*pad, "A");
    EXPECT_FALSE(volume->IsSliderCaptured());

    PointAtWidget("Volume");
    ASSERT_TRUE(volume->IsSliderOver());
    pad->Press("A");
    Step(2);
    ASSERT_TRUE(volume->IsSliderCaptured());
    EXPECT_TRUE(cursor->GetMoveLocked());
    // The press itself puts the knob under the cursor, as a finger would.
    Find<UI::Scrollbar>("Test/Canvas/Volume")->SetValue(0);
    const Vec3 before = input->GetMousePosition();
    pad->Set("LeftStickX", 1);
    StepSeconds(0.25);
    EXPECT_NEAR(Value("Volume"), 0.5f, 0.1f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Value("Volume"), 1);
    EXPECT_EQ(input->GetMousePosition(), before);
    pad->Set("LeftStickX", 0);
    pad->Release("A");
    Step(2);
    EXPECT_FALSE(volume->IsSliderCaptured());
    EXPECT_FALSE(cursor->GetMoveLocked());
}

TEST_F(GamepadSliderTest, ASliderWithoutADirectionCapturesButNeverMoves) {
    PointAtWidget("Stuck");
    pad->Press("A");
    Step(2);
    EXPECT_TRUE(Find<GamepadSliderControlButton>("Test/Canvas/Stuck")->IsSliderCaptured());
    const float start = Value("Stuck");
    pad->Set("LeftStickX", 1);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Value("Stuck"), start);
    pad->Set("LeftStickX", 0);
    pad->Release("A");
    Step();
}

// A fill held by A over its handle rises with the stick; the slider going while held lets the cursor move again.
TEST_F(GamepadSliderTest, AFillGoingWhileHeldFreesTheCursor) {
    const Ref<GamepadSliderDragable> fill = Find<GamepadSliderDragable>("Test/Canvas/Fill");
    Find<UI::Image>("Test/Canvas/Fill")->SetFillAmount(0);
    PointTo(Find("Test/Handle")->Position());
    ASSERT_TRUE(fill->IsSliderOver());
    pad->Press("A");
    Step(2);
    ASSERT_TRUE(fill->IsSliderCaptured());
    pad->Set("LeftStickY", 1);
    StepSeconds(0.3);
    EXPECT_GT(FillOf("Fill"), 0.1f);
    Find("Test/Canvas/Fill")->SetActive(false);
    Step();
    EXPECT_FALSE(fill->IsSliderCaptured());
    EXPECT_FALSE(cursor->GetMoveLocked());
    pad->Set("LeftStickY", 0);
    pad->Release("A");
    Step();
}

// A gauge that needs the cursor over it moves only then.
TEST_F(GamepadSliderTest, AGaugeMovesOnlyWhileTheCursorIsOverIt) {
    Find<UI::Image>("Test/Canvas/Gauge")->SetFillAmount(0.5f);
    PointTo({640, 600, 0});
    pad->Set("RightStickX", 1);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(FillOf("Gauge"), 0.5f);
    pad->Set("RightStickX", 0);
    Step();
    PointTo(Find("Test/Dial")->Position());
    ASSERT_TRUE(Find<GamepadSlider>("Test/Canvas/Gauge")->GetActive());
    pad->Set("RightStickX", 1);
    StepSeconds(0.3);
    EXPECT_GT(FillOf("Gauge"), 0.6f);
    pad->Set("RightStickX", 0);
    Step();
}

// A gauge reads its action itself: a click subscribed to the same action would press it whenever it moves.
TEST_F(GamepadSliderTest, AGaugeSubscribesNoClickToItsAction) {
    GamepadButtonBase* gauge = Find<GamepadSlider>("Test/Canvas/Gauge").Get();
    ASSERT_EQ(gauge->ActionName, "SliderHorDrag");
    EXPECT_FALSE(GamepadManager::ExistsInputEventDelegate_ButtonPress(
        "SliderHorDrag", GamepadManager::ActionDelegate(gauge, &GamepadButtonBase::OnButtonPress)));
    EXPECT_FALSE(GamepadManager::ExistsInputEventDelegate_ButtonRelease(
        "SliderHorDrag", GamepadManager::ActionDelegate(gauge, &GamepadButtonBase::OnButtonRelease)));
}

} // namespace
