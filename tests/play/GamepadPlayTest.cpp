#include "play/StoryTest.h"

#include "AdvEngine/Minigames/Swap/mgSwapItem.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Graphics/Camera.h"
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

/// A spool of the board in play that stands on another's peg.
Ref<Minigames::mgSwapItem> StraySpool() {
    for (const Ref<Minigames::mgSwapItem>& spool : FindComponents<Minigames::mgSwapItem>()) {
        if (spool->Owner().IsActiveInHierarchy() && !spool->IsCompleted()) return spool;
    }
    return nullptr;
}

/// The gamepad's mark over the spool: the take mark, or the put mark with its arrows of an exchange.
std::string MarkOver(const Ref<Minigames::mgSwapItem>& spool) {
    const Ref<VX::GamepadZoneIcon> mark = spool->Owner().GetComponent<Minigames::mgSwapItem_Gamepad>()->OverIcon;
    if (!mark) return "none";
    return mark->Owner().FindChild("Exchange") ? "put" : "take";
}

// The sewing box's spools, set home with the stick and A alone: A on a spool chooses it, A on another exchanges the
// two. The mark over a spool says which of the two A will do.
TEST_F(GamepadPlay, TheStickAndTheButtonSetTheSpoolsHome) {
    Enter("Sisters_SewingBox");
    pad.emplace();
    for (int exchanges = 0; exchanges < 12; ++exchanges) {
        const Ref<Minigames::mgSwapItem> stray = StraySpool();
        if (!stray) break;
        SteerTo(ScreenOf(&stray->Owner()));
        if (exchanges == 0) EXPECT_EQ(MarkOver(stray), "take");
        input.PressPad(*pad, "A");
        const Ref<Minigames::mgSwapItem> home = stray->TargetPlace->Item.As<Minigames::mgSwapItem>();
        ASSERT_TRUE(home);
        SteerTo(ScreenOf(&home->Owner()));
        if (exchanges == 0) EXPECT_EQ(MarkOver(home), "put") << "a spool is chosen";
        input.PressPad(*pad, "A");
        StepSeconds(0.7);
        EXPECT_TRUE(stray->IsCompleted()) << stray->Owner().Name();
    }
    EXPECT_FALSE(StraySpool());
    EXPECT_TRUE(Executed("Sisters_SewingBox", "Win"));
}

// The linen chest's keypad of the family table, its number keyed in by the stick and A alone.
TEST_F(GamepadPlay, TheChestsNumberIsKeyedWithTheStickAndTheButton) {
    Enter("Sisters_Codes");
    pad.emplace();
    for (const char* key : {"Key1", "Key0", "Key3", "Key2"}) {
        SteerTo(ScreenOf(Find(std::string("Sisters_Codes/Hard/") + key)));
        input.PressPad(*pad, "A");
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Codes", "Win"));
}

// The card cabinet's lever lock of the family table, thrown in the list's order by the stick and A alone.
TEST_F(GamepadPlay, TheLeversAreThrownInTheirOrderWithTheStickAndTheButton) {
    Enter("Sisters_Levers");
    pad.emplace();
    for (const char* lever : {"HardBed21", "HardBed8", "HardBed26", "HardBed3"}) {
        SteerTo(ScreenOf(Find(std::string("Sisters_Levers/Hard/") + lever)));
        input.PressPad(*pad, "A");
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Levers", "Win"));
}

// The balance board of the family table, balanced by the stick and A alone.
TEST_F(GamepadPlay, TheBalanceIsSetWithTheStickAndTheButton) {
    Enter("Sisters_Voltage");
    pad.emplace();
    for (const char* dial : {"HardDial7", "HardDial20"}) {
        SteerTo(ScreenOf(Find(std::string("Sisters_Voltage/Hard/") + dial)));
        input.PressPad(*pad, "A");
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Voltage", "Win"));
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

// The drawer's plate of the family table, rubbed with the stick while A holds the pencil to the paper.
TEST_F(GamepadPlay, ThePlateIsRubbedWithTheStickWhileTheButtonHoldsThePencil) {
    Enter("Sisters_Rubbing");
    pad.emplace();
    const Ref<SceneObject> pencil = Find("Sisters_Rubbing/Plate/Pencil");
    const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(pencil);
    ASSERT_TRUE(camera);
    SteerTo(ScreenOf(pencil));
    pad->Press("A");
    Step();
    for (int row = 0; row < 11 && !Executed("Sisters_Rubbing", "Win"); ++row) {
        const float y = 285 + static_cast<float>(row) * 26;
        for (const float x : {930.0f, 490.0f}) {
            if (Executed("Sisters_Rubbing", "Win")) break;
            SteerTo(Vec2(camera->WorldToScreen(Vec3(x, y, pencil->Position().z))));
        }
    }
    pad->Release("A");
    Settle();
    EXPECT_TRUE(Executed("Sisters_Rubbing", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

} // namespace
