/*
 * Checks that the strip matching the input device in use is shown and the other hidden, and that
 * destroying a strip's owner frees the lock on changing the input method.
 */
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisualState.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

using namespace Adv;

namespace {

using advInventoryVisualStateTest = GameTest;

TEST_F(advInventoryVisualStateTest, WithoutAGamepadTheMouseStripShowsAndTheGamepadStripHides) {
    // Each strip starts in the wrong state, the mouse one hidden and the gamepad one visible, so
    // both have to be switched for the test to pass.
    LoadScene(R"({"children": {
        "Mouse": {"advInventoryVisualState": {"Device": "Default"}, "children": {"Strip": {"active": false}}},
        "Pad": {"advInventoryVisualState": {"Device": "Gamepad"}, "children": {"Strip": {}}}}})");
    Step();
    EXPECT_TRUE(Find("Test/Mouse/Strip")->IsActiveSelf());
    EXPECT_FALSE(Find("Test/Pad/Strip")->IsActiveSelf());
    EXPECT_EQ(*advInventoryVisualState::MouseInventory, Find("Test/Mouse"));
    EXPECT_EQ(*advInventoryVisualState::GamepadInventory, Find("Test/Pad"));

    // The lock is set by hand, as if a strip had gone in the middle of a flight. Left on, it would
    // keep the player from changing device.
    vxInputManager::Instance()->LockChangeState = true;
    DestroyNow(Find("Test/Mouse"));
    EXPECT_FALSE(*advInventoryVisualState::MouseInventory);
    EXPECT_FALSE(vxInputManager::Instance()->LockChangeState) << "a strip that goes leaves the input free to change";
}

} // namespace
