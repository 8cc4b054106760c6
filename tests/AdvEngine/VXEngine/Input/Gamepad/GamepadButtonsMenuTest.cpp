#include "AdvEngine/VXEngine/Input/Gamepad/PadFixture.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadButtonsMenu.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButton.h"
#include "Engine/Input/InputInjection.h"
#include "support/InputDriver.h"

#include <optional>

using namespace VX;

namespace ButtonsMenuTests {

class Picks : public ButtonHandler {
public:
    int clicks = 0;
    void OnButtonClick() override { ++clicks; }
};

} // namespace ButtonsMenuTests

ENGINE_TYPE(ButtonsMenuTests::Picks, VX::ButtonHandler);

namespace {

// Three rows stepped through by the right stick and picked by A; a second list of one row over them, off at first.
constexpr std::string_view kLists = R"({"children": {
    "Camera": {"position": [640, 360, -10], "Camera": {}},
    "Canvas": {"Canvas": {}, "children": {
      "Rows": {"GamepadButtonsMenu": {"InputMapButtons": ["Row1:GamepadButton", "Row2:GamepadButton", "Row3:GamepadButton"],
                                      "SelectActionName": "SliderHorDrag", "ClickActionName": "MenuClick"},
        "children": {
          "Row1": {"RectTransform": {"AnchoredPosition": [0, 100], "SizeDelta": [200, 50]}, "Image": {}, "Button": {},
                   "ButtonBase": {}, "ButtonsMenuTests.Picks": {}, "GamepadButton": {"ShowIcon": false}},
          "Row2": {"RectTransform": {"AnchoredPosition": [0, 0], "SizeDelta": [200, 50]}, "Image": {}, "Button": {},
                   "ButtonBase": {}, "ButtonsMenuTests.Picks": {}, "GamepadButton": {"ShowIcon": false}},
          "Row3": {"RectTransform": {"AnchoredPosition": [0, -100], "SizeDelta": [200, 50]}, "Image": {}, "Button": {},
                   "ButtonBase": {}, "ButtonsMenuTests.Picks": {}, "GamepadButton": {"ShowIcon": false}}}},
      "Over": {"active": false,
               "GamepadButtonsMenu": {"InputMapButtons": ["Lone:GamepadButton"], "SelectActionName": "SliderHorDrag",
                                      "ClickActionName": "MenuClick"},
        "children": {
          "Lone": {"RectTransform": {"AnchoredPosition": [300, 0], "SizeDelta": [200, 50]}, "Image": {}, "Button": {},
                   "ButtonBase": {}, "ButtonsMenuTests.Picks": {}, "GamepadButton": {"ShowIcon": false}}}}}}}})";

class GamepadButtonsMenuTest : public PadFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartWithThePad(kLists));
        GamepadButtonsMenu::OnGamepadButtonsMenuSelect.Add(
            [this](Ref<GamepadButtonBase> button) { picked.push_back(button ? button->Owner().Name() : "none"); });
    }

    /// The stick pushed for a number of frames, then let go long enough for the pause to end.
    void Push(float axis, int frames) {
        pad->Set("RightStickX", axis);
        Step(frames);
        pad->Set("RightStickX", 0);
        StepSeconds(0.2);
    }
    static int Picked(std::string_view path) { return Find<ButtonsMenuTests::Picks>(path)->clicks; }

    std::vector<std::string> picked;
};

// One step takes two frames of full deflection; the selection wraps both ways; A picks the selected row.
TEST_F(GamepadButtonsMenuTest, TheStickStepsThroughTheRowsAndAPicks) {
    Push(1, 1);
    EXPECT_TRUE(picked.empty()) << "one frame is not enough";
    Push(1, 2);
    Push(1, 2);
    Push(1, 2);
    Push(1, 2);
    Push(-1, 2);
    EXPECT_THAT(picked, testing::ElementsAre("Row1", "Row2", "Row3", "Row1", "Row3"));
    hands.PressPad(*pad, "A");
    EXPECT_EQ(Picked("Test/Canvas/Rows/Row3"), 1);
    EXPECT_EQ(Picked("Test/Canvas/Rows/Row1") + Picked("Test/Canvas/Rows/Row2"), 0);
}

// A held stick moves about once per pause and two frames.
TEST_F(GamepadButtonsMenuTest, AHeldStickStepsAtItsPace) {
    pad->Set("RightStickX", 1);
    StepSeconds(1);
    pad->Set("RightStickX", 0);
    Step();
    EXPECT_GE(picked.size(), 5u);
    EXPECT_LE(picked.size(), 9u);
}

// The list enabled last takes the stick and selects its row at once; with its one row selected, a step leaves it
// without a selection and the next selects it again. Once it goes, the rows below answer again.
TEST_F(GamepadButtonsMenuTest, OnlyTheNewestListAnswers) {
    Find("Test/Canvas/Over")->SetActive(true);
    Step();
    Push(1, 2);
    Push(1, 2);
    Push(1, 2);
    EXPECT_THAT(picked, testing::ElementsAre("none", "Lone", "none"));
    Find("Test/Canvas/Over")->SetActive(false);
    Step();
    picked.clear();
    Push(1, 2);
    EXPECT_THAT(picked, testing::ElementsAre("Row1"));
}

} // namespace
