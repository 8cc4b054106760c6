/*
 * Drives a room of clickable objects and one panel button with a simulated gamepad and counts the
 * clicks that arrive. Two small components do the counting: one hooks into an object's
 * ClickableObject, the other handles a UI button. The fixture starts the room with the pad in use;
 * the cases then press pad buttons or move the cursor and read the counters. They also follow the
 * gameplay lock, the hold time, and the icons, which go away once the mouse takes over.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/PadFixture.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButton.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadPressAndHoldButton.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/RadialProgressBar.h"
#include "AdvEngine/VXEngine/SceneManager/RefObjects.h"
#include "Engine/Input/InputInjection.h"
#include "support/InputDriver.h"

#include <optional>

using namespace VX;

namespace GamepadButtonTests {

/// Counts the clicks of the clickable on its object.
class Taps : public Component, public IClickableObjectClickHandler {
public:
    int taps = 0;
    // The count is raised before the comparison, so the first click already returns true.
    bool ClickedHandler(Ref<ClickableObject> /*obj*/) override { return ++taps > 0; }

private:
    // Needs a ClickableObject on the same object. The entry added here is taken out again in
    // OnDisable, so switching the object off and on does not leave two entries that would count
    // one click twice.
    void OnEnable() override { Owner().GetComponent<ClickableObject>()->OnClickedHandlers.push_back(this); }
    void OnDisable() override {
        std::erase(Owner().GetComponent<ClickableObject>()->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
    }
};

class Presses : public ButtonHandler {
public:
    int clicks = 0;
    void OnButtonClick() override { ++clicks; }
};

} // namespace GamepadButtonTests

// Registered under their full names at file scope; the room below then refers to the two counters
// simply as "Taps" and "Presses".
ENGINE_TYPE(GamepadButtonTests::Taps, Engine::Component);
ENGINE_TYPE(GamepadButtonTests::Presses, VX::ButtonHandler);

using namespace GamepadButtonTests;

namespace {

// A door clicked by Y, or by A while the cursor is over its handle below it; a bell rung by holding the right stick; a
// lamp with no action of its own; a panel button closed by B.
constexpr std::string_view kRoom = R"({"children": {
    "Camera": {"position": [640, 360, -10], "Camera": {}},
    "Door": {"position": [300, 300], "BoxCollider2D": {"Size": [60, 60]}, "ClickableObject": {}, "Taps": {},
             "GamepadButton": {"ActionName": "HintClick", "ClickType": "Press", "OverZone": "Handle:ClickableObject"},
             "children": {"Handle": {"position": [0, 150], "BoxCollider2D": {"Size": [100, 100]}, "ClickableObject": {}}}},
    "Bell": {"position": [900, 300], "BoxCollider2D": {"Size": [60, 60]}, "ClickableObject": {}, "Taps": {},
             "GamepadPressAndHoldButton": {"ActionName": "OpenMap", "HoldTime": 0.5}},
    "Lamp": {"position": [640, 650], "BoxCollider2D": {"Size": [60, 60]}, "ClickableObject": {}, "Taps": {},
             "GamepadButtonBase": {"OverZone": "Glass:ClickableObject"},
             "children": {"Glass": {"position": [0, -150], "BoxCollider2D": {"Size": [100, 100]}, "ClickableObject": {}}}},
    "Seal": {"position": [1100, 600], "BoxCollider2D": {"Size": [60, 60]}, "ClickableObject": {}, "Taps": {}, "GamepadButton": {"ActionName": "Close_Zoom"}},
    "Canvas": {"Canvas": {}, "children": {
      "Close": {"RectTransform": {"AnchoredPosition": [0, -300], "SizeDelta": [120, 60]},
                "Image": {}, "Button": {}, "ButtonBase": {}, "Presses": {},
                "GamepadButton": {"ActionName": "ClosePanel"}}}}}})";

class GamepadButtonTest : public PadFixture {
protected:
    void SetUp() override {
        // A fatal failure inside a helper only returns from that helper; the wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(StartWithThePad(kRoom));
        Step(4);
    }

    // Inside the fixture this function hides the component of the same name, which is why the
    // component is written with its namespace.
    static int Taps(std::string_view path) { return Find<GamepadButtonTests::Taps>(path)->taps; }
    // Children are placed relative to their parent: the door's handle at [0, 150] under [300, 300]
    // is at [300, 450]. The two frames let the hover register before a button is pressed.
    void PointAt(std::string_view path) {
        input->SetMousePosition(Find(path)->Position());
        Step(2);
    }
};

TEST_F(GamepadButtonTest, TheActionOrTheCursorOverTheZoneClicksTheObject) {
    // PressPad covers the press and the release, so a count of one also shows that the release
    // adds no second click.
    hands.PressPad(*pad, "Y");
    EXPECT_EQ(Taps("Test/Door"), 1) << "once, on the press";
    EXPECT_EQ(Find<Presses>("Test/Canvas/Close")->clicks, 0);
    hands.PressPad(*pad, "B");
    EXPECT_EQ(Find<Presses>("Test/Canvas/Close")->clicks, 1);

    const Ref<GamepadButton> door = Find<GamepadButton>("Test/Door");
    PointAt("Test/Door/Handle");
    EXPECT_TRUE(door->IsOver());
    std::vector<bool> edges;
    // Notes for each cursor click whether it came on the release. Added after the Y and B presses,
    // it records just the two A presses that follow.
    GamepadCursorController::OnGamepadButton.Add(
        [&](bool release, Ref<GamepadButtonBase>) { edges.push_back(release); });
    hands.PressPad(*pad, "A");
    EXPECT_EQ(Taps("Test/Door"), 2);
    EXPECT_THAT(edges, testing::ElementsAre(false));

    // Without an action of its own the lamp is still clicked by the cursor, on the release.
    EXPECT_FALSE(GamepadManager::ExistsInputEventDelegate_ButtonRelease(
        "", GamepadManager::ActionDelegate(Find<GamepadButtonBase>("Test/Lamp"), &GamepadButtonBase::OnButtonRelease)));
    PointAt("Test/Lamp/Glass");
    // Moving on to the lamp must end the door's hover, or the next A would click the door again.
    EXPECT_FALSE(door->IsOver());
    hands.PressPad(*pad, "A");
    EXPECT_EQ(Taps("Test/Lamp"), 1);
    // The list keeps growing through the case: false from the door, whose ClickType is "Press",
    // then true from the lamp, which sets no ClickType.
    EXPECT_THAT(edges, testing::ElementsAre(false, true));
}

TEST_F(GamepadButtonTest, WhileGameplayIsLockedOnlyPanelButtonsAreClicked) {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<SceneObject> holder = SceneObject::Create("Cutscene");
    // The lock follows from the list of holders, so a change to the list is followed by
    // UpdateLockGameplay, here and when the holder is removed at the end.
    game->LockGameplayReferences().Add(holder);
    game->UpdateLockGameplay();
    ASSERT_TRUE(game->IsGameplayLocked());
    hands.PressPad(*pad, "Y");
    hands.PressPad(*pad, "B");
    // Y would click the door if gameplay were free; B still reaches the panel's button under the
    // same lock.
    EXPECT_EQ(Taps("Test/Door"), 0);
    EXPECT_EQ(Find<Presses>("Test/Canvas/Close")->clicks, 1);
    game->LockGameplayReferences().Remove(holder);
    game->UpdateLockGameplay();
}

TEST_F(GamepadButtonTest, AHoldFiresOnceAndOnlyWhenHeldLongEnough) {
    pad->Press("RightStick");
    // The bell asks for 0.5 seconds, so 0.3 is too short and the release must leave the count at
    // zero.
    StepSeconds(0.3);
    pad->Release("RightStick");
    Step();
    EXPECT_EQ(Taps("Test/Bell"), 0);
    pad->Press("RightStick");
    // 1.5 seconds is three times the hold time; a hold that started over after firing would ring
    // the bell up to three times instead of once.
    StepSeconds(1.5);
    pad->Release("RightStick");
    Step();
    EXPECT_EQ(Taps("Test/Bell"), 1);
}

// The mark of the button mapped to the action stands by the object; a hold button's carries the clock and takes the
// ring. Closing a zoom never gets one.
TEST_F(GamepadButtonTest, IconsShowTheMappedButtonAndGoWithThePad) {
    const Ref<GamepadButtonIcon> door = Find<GamepadButton>("Test/Door")->ButtonIcon();
    ASSERT_TRUE(door);
    EXPECT_THAT(door->ButtonNames, testing::ElementsAre("Y"));
    // UiIcon tells the two kinds of mark apart: false for the door in the room, true for the
    // button on the canvas.
    EXPECT_FALSE(door->UiIcon);
    EXPECT_FALSE(door->HoldIcon->IsActiveSelf());
    const Ref<GamepadButtonIcon> bell = Find<GamepadPressAndHoldButton>("Test/Bell")->ButtonIcon();
    ASSERT_TRUE(bell);
    EXPECT_THAT(bell->ButtonNames, testing::ElementsAre("Stick"));
    EXPECT_TRUE(bell->HoldIcon->IsActiveSelf());
    EXPECT_TRUE(Find<GamepadButton>("Test/Canvas/Close")->ButtonIcon()->UiIcon);
    EXPECT_FALSE(Find<GamepadButton>("Test/Seal")->ButtonIcon());

    EXPECT_TRUE(RadialProgressBar::Create(0.5f, Find("Test/Bell")));
    // The lamp names no action, so it has no mapped button to show and nothing for the ring to
    // attach to.
    EXPECT_FALSE(RadialProgressBar::Create(0.5f, Find("Test/Lamp"))) << "no mark, no ring";

    // Taking up the mouse while the cursor is over the door and the panel's button: the marks go, the hovers end,
    // and the panel's button still answers the mouse.
    PointAt("Test/Door/Handle");
    const Ref<GamepadButton> close = Find<GamepadButton>("Test/Canvas/Close");
    // The one cursor is already over the door's handle, so the panel button's hover is set by hand
    // to have both hovered at once.
    close->ZoneOver(nullptr, true);
    ASSERT_TRUE(close->IsOver());
    // The button is centred at y = 360 - 300 = 60 and is 60 high, so it ends at y = 90. This click
    // lands just above it: it brings in the mouse without pressing the button.
    hands.Click({640, 100});
    EXPECT_FALSE(close->IsOver());
    // `door` is the reference to the icon taken at the top; it tests false now because the icon
    // itself is gone, not merely hidden.
    EXPECT_FALSE(door);
    EXPECT_FALSE(Find<GamepadButton>("Test/Door")->IsOver());
    EXPECT_FALSE(Find<ButtonBase>("Test/Canvas/Close")->Locked());
}

} // namespace
