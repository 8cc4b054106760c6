/*
 * Feeds mouse, touch and gamepad input to vxInputManager and checks which device it takes as the
 * one in use, which events it raises on a change, and which scene's event system is enabled. The
 * fixture logs the activation events as short strings, and Mode() folds the manager's queries into
 * one word. Injected input takes effect as frames are stepped, so checks come after a Step or
 * after a gesture of the driver, which steps frames through the callback it was given.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Input/EventSystemManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Input/Mouse.h"
#include "Engine/UI/EventSystem.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

using Method = vxInputManager::InputMethod;

class vxInputManagerTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        TouchManager::Instance();
        input = vxInputManager::Instance();
        // The events are static members, reached through the class and not through the instance.
        // Whatever was raised before this point is not in the log.
        vxInputManager::OnMouseActivateChanged.Add([this](bool on) { log.push_back(on ? "mouse on" : "mouse off"); });
        vxInputManager::OnGamepadActivated.Add([this](bool on) { log.push_back(on ? "pad on" : "pad off"); });
        vxInputManager::OnTouchActivated.Add([this](bool on) { log.push_back(on ? "touch on" : "touch off"); });
        vxInputManager::OnGamepadArrowsActivated.Add(
            [this](bool on) { log.push_back(on ? "arrows on" : "arrows off"); });
    }

    // Arrow selection is a state within gamepad mode, so it is only asked about there.
    // IsTouchActive comes last because asking it can itself announce touch, which means that
    // Mode() may add "touch on" to the log.
    std::string Mode() {
        if (input->IsGamepadActive()) return input->IsGamepadArrowsSelect() ? "gamepad arrows" : "gamepad";
        if (input->IsMouseActive()) return "mouse";
        return input->IsTouchActive() ? "touch" : "none";
    }

    Ref<vxInputManager> input;
    std::vector<std::string> log;
    InputDriver hands{[this] { Step(); }};
};

TEST_F(vxInputManagerTest, TheDeviceLastPressedIsTheOneInUse) {
    EXPECT_EQ(Mode(), "touch");
    hands.Click({200, 200});
    EXPECT_EQ(Mode(), "mouse");
    log.clear();
    hands.Tap({300, 300});
    EXPECT_EQ(Mode(), "touch");
    // Mode() may have announced touch by now, so those entries are dropped and only the order of
    // the rest is compared. On its way from mouse to touch the manager switches the gamepad on and
    // off again.
    std::erase(log, "touch on");
    EXPECT_THAT(log, testing::ElementsAre("mouse off", "pad on", "pad off"));
    // Asked twice without a change, touch is announced once.
    log.clear();
    input->IsTouchActive();
    input->IsTouchActive();
    EXPECT_TRUE(log.empty());
    // In touch mode the mouse alone never takes over; its press does.
    InputInjection::MouseMove({900, 600});
    Step(2);
    EXPECT_EQ(Mode(), "touch");
}

// Three ways of changing the mode are tried under the lock: a tap, naming a method and clearing
// the mouse flag. The gamepad request is repeated after unlocking to show that the lock was what
// held it back.
TEST_F(vxInputManagerTest, NothingChangesWhileTheChoiceIsLocked) {
    hands.Click({200, 200});
    input->LockChangeState = true;
    hands.Tap({300, 300});
    input->SetCurrentInputMethod(Method::Gamepad);
    input->SetIsMouseActive(false);
    EXPECT_EQ(Mode(), "mouse");
    input->LockChangeState = false;
    input->SetCurrentInputMethod(Method::Gamepad);
    EXPECT_EQ(Mode(), "gamepad");
}

TEST_F(vxInputManagerTest, InGamepadModeTheMouseTakesOverBeyondTenPixels) {
    // Leaving the mouse remembers where it was.
    hands.Click({400, 400});
    input->SetCurrentInputMethod(Method::Gamepad);
    ASSERT_EQ(Mode(), "gamepad");
    // Hidden by hand, so that the last check can show that the mouse's takeover also brings the
    // cursor back.
    PlayerCursor::SetIsHided(true);
    InputInjection::MouseMove({410, 400});
    Step(2);
    EXPECT_EQ(Mode(), "gamepad");
    // The system pointer moves by whole pixels.
    InputInjection::MouseMove({411, 400});
    Step(2);
    EXPECT_EQ(Mode(), "mouse");
    EXPECT_FALSE(PlayerCursor::IsHided());
}

// The gamepad's virtual cursor moves the system pointer, and that move is not the player taking up the mouse.
TEST_F(vxInputManagerTest, AGamepadPointerMoveIsNotMouseActivity) {
    input->SetCurrentInputMethod(Method::Gamepad);
    input->SetMousePosition({800, 500, 0});
    // Two frames give the manager the chance to notice the moved pointer, so the gamepad mode
    // checked below is not just the state from before the move.
    Step(2);
    EXPECT_EQ(Mouse::Position(), Vec2(800, 500));
    EXPECT_EQ(Mode(), "gamepad");
    EXPECT_EQ(input->GetMousePosition(), Vec3(800, 500, 0));
}

TEST_F(vxInputManagerTest, ArrowSelectionNeedsASceneThatAllowsIt) {
    input->SetCurrentInputMethod(Method::Gamepad);
    // Entering gamepad mode has logged its own events. They are cleared so that an empty log means
    // the refused arrow request raised nothing.
    log.clear();
    input->SetIsGamepadArrowsSelect(true);
    EXPECT_EQ(Mode(), "gamepad");
    EXPECT_TRUE(log.empty());
    input->GamepadArrowsAvailable = true;
    input->SetIsGamepadArrowsSelect(true);
    EXPECT_EQ(Mode(), "gamepad arrows");
    // Leaving the gamepad leaves its arrows too.
    hands.Click({100, 100});
    EXPECT_EQ(Mode(), "mouse");
    EXPECT_FALSE(input->IsGamepadArrowsSelect());
    EXPECT_THAT(log, testing::Contains("arrows off"));
}

// Each scene brings its own event system, and the latest one whose object is active gets enabled.
// Deactivating Second hands over to First, and activating it again takes the role back.
TEST_F(vxInputManagerTest, TheEventSystemOfTheLatestLiveSceneIsTheEnabledOne) {
    LoadScene(R"({"children": {"Events": {"EventSystem": {}, "EventSystemComponent": {}}}})", "First");
    LoadScene(R"({"children": {"Events": {"EventSystem": {}, "EventSystemComponent": {}}}})", "Second");
    const Ref<UI::EventSystem> first = Find<UI::EventSystem>("First/Events");
    const Ref<UI::EventSystem> second = Find<UI::EventSystem>("Second/Events");
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_EQ(UI::EventSystem::Current(), second);
    Find("Second/Events")->SetActive(false);
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_EQ(UI::EventSystem::Current(), first);
    Find("Second/Events")->SetActive(true);
    // Second is active again by now, so removing First must leave it enabled and leave one
    // registered system.
    DestroyNow(Find("First"));
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_EQ(EventSystemManager::Instance()->Objects().size(), 1u);
}

} // namespace

namespace {

// Any button takes the gamepad up; holding the cross selects with arrows where the scene allows it, the stick goes
// back to the cursor.
TEST_F(vxInputManagerTest, TheGamepadsButtonsTakeItUp) {
    GamepadManager::Instance();
    VirtualGamepad pad;
    Step(2);
    hands.PressPad(pad, "A");
    EXPECT_EQ(Mode(), "gamepad");
    input->GamepadArrowsAvailable = true;
    pad.Press("DPadUp");
    Step(2);
    EXPECT_EQ(Mode(), "gamepad arrows");
    pad.Release("DPadUp");
    pad.Set("LeftStickX", 1);
    Step(2);
    EXPECT_EQ(Mode(), "gamepad");
    // The stick is centred first, so that no gamepad input competes with the tap.
    pad.Set("LeftStickX", 0);
    Step();
    hands.Tap({300, 300});
    EXPECT_EQ(Mode(), "touch");
}

} // namespace
