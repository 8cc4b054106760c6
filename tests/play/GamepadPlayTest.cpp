#include "play/StoryTest.h"

#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"

#include <optional>

using namespace Engine;

namespace {

/// The hall of the small story, played with a gamepad alone: the stick steers the cursor, A touches the screen.
class GamepadPlay : public StoryTest {
protected:
    static Vec2 Pointer() { return Vec2(VX::vxInputManager::Instance()->GetMousePosition()); }

    /// Steers like a hand does, slowing down near the target.
    void SteerTo(Vec2 target) {
        for (int frame = 0; frame < 600 && glm::distance(Pointer(), target) > 6; ++frame) {
            const Vec2 delta = target - Pointer();
            const auto axis = [](float d) {
                return std::abs(d) < 4 ? 0 : std::copysign(std::clamp(std::abs(d) / 150, 0.3f, 1.0f), d);
            };
            pad->Set("LeftStickX", axis(delta.x));
            pad->Set("LeftStickY", axis(delta.y));
            Step();
        }
        pad->Set("LeftStickX", 0);
        pad->Set("LeftStickY", 0);
        Step(2);
        ASSERT_LT(glm::distance(Pointer(), target), 12) << "the cursor did not get there";
    }

    /// Plugged in once the game runs.
    std::optional<VirtualGamepad> pad;
};

TEST_F(GamepadPlay, TheStickSteersToTheKeyAndTheButtonTakesIt) {
    Enter("Sisters_Hall");
    pad.emplace();
    SteerTo(ScreenOf(Find("Sisters_Hall/Key")));
    ASSERT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
    input.PressPad(*pad, "A");
    Settle();
    EXPECT_TRUE(Holds("Key"));
    EXPECT_FALSE(Find("Sisters_Hall/Key/Picture")->IsActiveSelf());
}

// The call board of the family table, every flag turned by the stick and A alone.
TEST_F(GamepadPlay, TheCallBoardIsSetWithTheStickAndTheButton) {
    Enter("Sisters_Switches");
    pad.emplace();
    for (const char* flag :
         {"HardCell1", "HardCell2", "HardCell2", "HardCell5", "HardCell5", "HardCell4", "HardCell3"}) {
        SteerTo(ScreenOf(Find(std::string("Sisters_Switches/Hard/") + flag)));
        input.PressPad(*pad, "A");
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Switches", "Win"));
}

// The card box of the family table, its holy cards chosen two by two with the stick and A.
TEST_F(GamepadPlay, TheCardBoxIsPairedWithTheStickAndTheButton) {
    Enter("Sisters_Pairs");
    pad.emplace();
    for (const char* flower : {"Violet", "Rose", "Lily", "Pansy", "Daisy", "ForgetMeNot"}) {
        for (const char* which : {"1", "2"}) {
            SteerTo(ScreenOf(Find(std::string("Sisters_Pairs/Box/Hard") + flower + which)));
            input.PressPad(*pad, "A");
            Settle();
        }
        StepSeconds(1.5);
    }
    EXPECT_TRUE(Executed("Sisters_Pairs", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// The two photographs of the family table, each change found with the stick and A, in one print or the other.
TEST_F(GamepadPlay, TheChangesOfThePhotographsAreFoundWithTheStickAndTheButton) {
    Enter("Sisters_Differences");
    pad.emplace();
    for (const char* change :
         {"HardNow/Bolt", "HardThen/Palm", "HardNow/Chair", "HardThen/Lamp", "HardNow/Clock", "HardThen/Ledger"}) {
        SteerTo(ScreenOf(Find(std::string("Sisters_Differences/Photographs/") + change)));
        input.PressPad(*pad, "A");
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Differences", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

} // namespace
