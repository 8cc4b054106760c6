#include "play/StoryTest.h"

#include "AdvEngine/Minigames/Colouring/ColouringRules.h"
#include "AdvEngine/Minigames/Colouring/MothersPaintingMinigameController.h"
#include "AdvEngine/Minigames/Colouring/PaintSelector_Gamepad.h"
#include "AdvEngine/Minigames/Colouring/PaintingPart.h"
#include "AdvEngine/Minigames/Grid/GridItem_Gamepad.h"
#include "AdvEngine/Minigames/MovingObjects/MovingObject_Gamepad.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleSlider_Gamepad.h"
#include "AdvEngine/Minigames/RepeatTune/mgRepeatSequenceItem.h"
#include "AdvEngine/Minigames/RepeatTune/mgRepeateSequenceController.h"
#include "AdvEngine/Minigames/RotateAndSwap/mgRotateArrowsController.h"
#include "AdvEngine/Minigames/RotateAndSwap/mgRotateButtons.h"
#include "AdvEngine/Minigames/Rotation/mgRotationButton.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItemByButtons_Gamepad.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationItem.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationSection.h"
#include "AdvEngine/Minigames/Sokoban/SokobanCell.h"
#include "AdvEngine/Minigames/Sokoban/SokobanController.h"
#include "AdvEngine/Minigames/Sokoban/SokobanItem.h"
#include "AdvEngine/Minigames/Swap/mgSwapItem.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/InputInjection.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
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

// The reception hatch's bells of the family table, rung by the stick and A alone: a wrong bell first, then the call.
TEST_F(GamepadPlay, TheHatchsBellsAreRungWithTheStickAndTheButton) {
    Enter("Sisters_Bells");
    pad.emplace();
    for (const char* bell : {"HardBell2", "HardBell3", "HardBell1", "HardBell4", "HardBell2"}) {
        EXPECT_FALSE(Executed("Sisters_Bells", "Win"));
        SteerTo(ScreenOf(Find(std::string("Sisters_Bells/Hard/") + bell)));
        input.PressPad(*pad, "A");
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Bells", "Win"));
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

// The marble box of the family table, turned knob by knob with the stick and A alone; the marbles come to rest
// before the next turn.
TEST_F(GamepadPlay, TheMarbleBoxIsTurnedWithTheStickAndTheButton) {
    Enter("Sisters_Marbles");
    pad.emplace();
    for (const char* knob : {"Right", "Left", "Left", "Left", "Right", "Left", "Left", "Left", "Right"}) {
        SteerTo(ScreenOf(Find(std::string("Sisters_Marbles/Marbles/") + knob)));
        input.PressPad(*pad, "A");
        StepSeconds(1.6);
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Marbles", "Win"));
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
}

// The corridor camera of the family table, with the stick and A: each stage's changes in one still or the other, the
// matcher's wait after each stage, and the zoom at the end.
TEST_F(GamepadPlay, TheCamerasStagesAreMatchedWithTheStickAndTheButton) {
    Enter("Sisters_Camera");
    pad.emplace();
    const auto aAt = [&](const std::string& object) {
        SteerTo(ScreenOf(Find("Sisters_Camera/Camera/" + object)));
        input.PressPad(*pad, "A");
        Settle();
    };
    for (const auto& [stage, changes] :
         {std::pair{"Hall", std::array{"HallLate/Door", "HallEarly/Coat", "HallLate/Chair"}},
          {"Ward", std::array{"WardEarly/Lamp", "WardLate/Curtain", "WardEarly/Bucket"}},
          {"Cabinet", std::array{"CabinetEarly/Clerk", "CabinetLate/Drawer", "CabinetEarly/Trolley"}}}) {
        for (const char* change : changes) aAt(std::string(stage) + "/" + change);
        StepSeconds(3.3);
    }
    EXPECT_FALSE(Executed("Sisters_Camera", "Win"));
    aAt("Zoom/Picture");
    EXPECT_TRUE(Executed("Sisters_Camera", "Win"));
}

// The door plate of the family table, every tumbler taken with A held, steered along its slot to its marks and let
// go.
TEST_F(GamepadPlay, TheDoorPlateIsSetWithTheStickAndTheButtonHeld) {
    Enter("Sisters_DoorPlate");
    pad.emplace();
    for (const auto& [tumbler, mark] : {std::pair{"HardA", Vec2(435, 365)},
                                        {"HardB", Vec2(530, 288.3f)},
                                        {"HardC", Vec2(746.5f, 439.6f)},
                                        {"HardD", Vec2(855, 525)}}) {
        const Ref<SceneObject> knob = Find(std::string("Sisters_DoorPlate/Hard/") + tumbler);
        const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(knob);
        SteerTo(ScreenOf(knob));
        pad->Press("A");
        Step(2);
        SteerTo(Vec2(camera->WorldToScreen(Vec3(mark, 0))));
        pad->Release("A");
        StepSeconds(1);
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_DoorPlate", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// The bed board of the family table with the pad alone: A taps the rose tag down its one free rail, then each tag is
// taken with A held, steered over the rails to a free stud and let go.
TEST_F(GamepadPlay, TheBedBoardIsSetWithTheStickAndTheButton) {
    Enter("Sisters_BedBoard");
    pad.emplace();
    const auto tag = [](const char* name) { return Find(std::string("Sisters_BedBoard/Hard/") + name); };
    const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(tag("HardRose"));
    const auto screen = [&](Vec2 world) { return Vec2(camera->WorldToScreen(Vec3(world, 0))); };
    SteerTo(ScreenOf(tag("HardRose")));
    input.PressPad(*pad, "A");
    StepSeconds(1);
    EXPECT_EQ(tag("HardRose")->Position2D(), Vec2(400, 328)) << "down its one free rail";
    for (const auto& [name, stud] : {std::pair{"HardRose", Vec2(640, 328)},
                                     {"HardRose", Vec2(570, 198)},
                                     {"HardBlue", Vec2(400, 328)},
                                     {"HardBlue", Vec2(400, 478)},
                                     {"HardOchre", Vec2(640, 328)},
                                     {"HardOchre", Vec2(640, 478)},
                                     {"HardRose", Vec2(880, 328)},
                                     {"HardRose", Vec2(880, 478)}}) {
        SteerTo(ScreenOf(tag(name)));
        pad->Press("A");
        Step(2);
        SteerTo(screen(stud));
        pad->Release("A");
        StepSeconds(1);
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_BedBoard", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// The box room of the family table with the pad alone: the first step by the up arrow held with A, then the cursor
// on each cell to walk to and A, waiting each time for the figure to stop.
TEST_F(GamepadPlay, TheBoxRoomIsClearedWithThePadAlone) {
    Enter("Sisters_Crates");
    pad.emplace();
    const Ref<Minigames::SokobanController> board = Find<Minigames::SokobanController>("Sisters_Crates/Hard");
    const auto walkEnds = [&] {
        StepUntil([&] { return !board || (!board->isMoving && !board->MoveCoroutine.IsRunning()); }, 10);
    };
    SteerTo(ScreenOf(Find("Sisters_Crates/Hard/Controls/Up")));
    pad->Press("A");
    StepSeconds(0.15);
    pad->Release("A");
    walkEnds();
    ASSERT_EQ(board->Player->CurrentCell()->Owner().Name(), "Cell4_1") << "one step up from the door";
    for (const char* cell : {"Cell5_1", "Cell5_5", "Cell4_4", "Cell4_5", "Cell7_5", "Cell4_5", "Cell4_1", "Cell5_2",
                             "Cell5_1", "Cell0_1", "Cell1_5"}) {
        SteerTo(ScreenOf(Find(std::string("Sisters_Crates/Hard/") + cell)));
        input.PressPad(*pad, "A");
        walkEnds();
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Crates", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// The finger plate of the family table: each shard taken with A held, steered to where it lies in the whole plate,
// and let go there.
TEST_F(GamepadPlay, TheFingerPlateIsPiecedWithTheStickAndAHeld) {
    Enter("Sisters_Plate");
    pad.emplace();
    const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(Find("Sisters_Plate/Plate"));
    ASSERT_TRUE(camera);
    for (const auto& [shard, at] : {std::pair{"Shard6_1", Vec2(-44.9f, 102.6f)},
                                    {"Shard6_2", Vec2(51.8f, 103)},
                                    {"Shard6_3", Vec2(-51.2f, 3.7f)},
                                    {"Shard6_4", Vec2(47.5f, -0.1f)},
                                    {"Shard6_5", Vec2(-47.4f, -101.7f)},
                                    {"Shard6_6", Vec2(52.4f, -100.8f)}}) {
        const Ref<SceneObject> piece = Find(std::string("Sisters_Plate/Plate/") + shard);
        SteerTo(ScreenOf(piece));
        pad->Press("A");
        Step(2);
        // The shard trails the cursor by the step the drag took to begin: steered on by that much, as a hand does.
        const Vec2 target(camera->WorldToScreen(Vec3(Vec2(640, 395) + at, 0)));
        SteerTo(target);
        SteerTo(Pointer() + target - ScreenOf(piece));
        // Carried, the shard bears the pad's put mark in place of the pointer.
        const Ref<Minigames::MovingObject_Gamepad> marks = piece->GetComponent<Minigames::MovingObject_Gamepad>();
        ASSERT_TRUE(marks);
        const Ref<VX::GamepadZoneIcon> mark = marks->PutIcon;
        EXPECT_TRUE(mark && mark->Owner().Parent() == piece) << shard;
        pad->Release("A");
        Settle();
        EXPECT_FALSE(mark) << "the mark goes with the drop";
    }
    EXPECT_TRUE(Executed("Sisters_Plate", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// The latch panel of the family table, each tablet carried to its sockets with the stick while A is held; over a
// tablet the pad shows its press mark, and while carried its move mark.
TEST_F(GamepadPlay, TheLatchPanelIsLaidWithTheStickAndAHeld) {
    Enter("Sisters_Latch");
    pad.emplace();
    const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(Find("Sisters_Latch/Latch"));
    ASSERT_TRUE(camera);
    for (const auto& [tablet, at] : {std::pair{"HardTablet15", Vec2(552, 424)},
                                     {"HardTablet52", Vec2(684, 380)},
                                     {"HardTablet23", Vec2(728, 248)}}) {
        const Ref<SceneObject> piece = Find(std::string("Sisters_Latch/Latch/") + tablet);
        const Ref<Minigames::GridItem_Gamepad> marks = piece->GetComponent<Minigames::GridItem_Gamepad>();
        SteerTo(ScreenOf(piece));
        EXPECT_TRUE(marks->Icon) << tablet << ": no press mark";
        pad->Press("A");
        Step(2);
        const Vec2 target(camera->WorldToScreen(Vec3(at, 0)));
        SteerTo(target);
        EXPECT_TRUE(marks->IsMoving && marks->Icon && !marks->PutIcon) << tablet << ": no move mark";
        SteerTo(Pointer() + target - ScreenOf(piece));
        pad->Release("A");
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Latch", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// The Mothers' vault of the family table, each rosette turned with the stick and A alone.
TEST_F(GamepadPlay, TheVaultsRosettesAreTurnedWithTheStickAndTheButton) {
    Enter("Sisters_Burial");
    pad.emplace();
    for (const char* niche : {"HardNiche1", "HardNiche1", "HardNiche2", "HardNiche3", "HardNiche4"}) {
        SteerTo(ScreenOf(Find(std::string("Sisters_Burial/Vault/") + niche)));
        input.PressPad(*pad, "A");
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Burial", "Win"));
}

// The toy railway of the family table, each rail carried from its pile to its gap on A held.
TEST_F(GamepadPlay, TheToyRailwayIsLaidWithTheStickAndAHeld) {
    Enter("Sisters_Railroad");
    pad.emplace();
    const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(Find("Sisters_Railroad/Layout"));
    ASSERT_TRUE(camera);
    for (const auto& [rail, at] :
         {std::pair{"HardLong", Vec2(515, 295)}, {"HardShort", Vec2(650, 475)}, {"HardUpright", Vec2(785, 385)}}) {
        const Ref<SceneObject> piece = Find(std::string("Sisters_Railroad/Layout/") + rail);
        SteerTo(ScreenOf(piece));
        pad->Press("A");
        Step(2);
        const Vec2 target(camera->WorldToScreen(Vec3(at, 0)));
        SteerTo(target);
        SteerTo(Pointer() + target - ScreenOf(piece));
        pad->Release("A");
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Railroad", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// The hall's chime of the family table, each pass of its tune rung back with the stick and A once it has played it.
TEST_F(GamepadPlay, TheChimesTuneIsRungBackWithTheStickAndTheButton) {
    Enter("Sisters_Chime");
    pad.emplace();
    const std::vector<std::string> tune{"Bell3", "Bell1", "Bell4", "Bell2"};
    for (size_t pass = 1; pass <= tune.size(); ++pass) {
        for (size_t note = 0; note < pass; ++note) {
            SteerTo(ScreenOf(Find("Sisters_Chime/Chime/" + tune[note])));
            input.PressPad(*pad, "A");
            Settle();
        }
        // The chime takes a moment before it plays the next pass, and holds the game while it plays.
        StepSeconds(0.6);
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_Chime", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// The music box of the family table, its three tunes played back with the stick and A: each knight of a pass once the
// box has turned it and waits.
TEST_F(GamepadPlay, TheMusicBoxsTunesArePlayedBackWithTheStickAndTheButton) {
    Enter("Sisters_MusicBox");
    pad.emplace();
    const Ref<Minigames::mgRepeateSequenceController> box =
        Find<Minigames::mgRepeateSequenceController>("Sisters_MusicBox/Box");
    for (int taps = 0; taps < 6 + 10 + 15 && !Executed("Sisters_MusicBox", "Win"); ++taps) {
        ASSERT_TRUE(StepUntil(
            [&] {
                return box->m_game_state == Minigames::mgRepeateSequenceState::Repeat &&
                       !VX::GameManager::Instance()->IsGameplayLocked();
            },
            30));
        SteerTo(ScreenOf(&box->m_items.at(box->m_notes.at(box->m_cur_note))->Owner()));
        input.PressPad(*pad, "A");
        Settle();
    }
    EXPECT_TRUE(StepUntil([] { return Executed("Sisters_MusicBox", "Win"); }, 20));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// Two bells struck in the same frame, one by the pad's cursor and one by the mouse: the one that ends the pass is
// judged, and the other is neither held against the next pass nor read past the end of the tune.
TEST_F(GamepadPlay, TwoBellsStruckInOneFrameAreJudgedOnlyUntilThePassEnds) {
    Enter("Sisters_Chime");
    pad.emplace();
    const auto bell = [](const char* name) { return ScreenOf(Find(std::string("Sisters_Chime/Chime/") + name)); };
    const auto strikeBoth = [&](const char* byPad, const char* byMouse) {
        SteerTo(bell(byPad));
        pad->Press("A");
        InputInjection::MouseButton(bell(byMouse), 0, true);
        Step();
        pad->Release("A");
        InputInjection::MouseButton(bell(byMouse), 0, false);
        Step();
    };
    const auto strike = [&](const char* name) {
        SteerTo(bell(name));
        input.PressPad(*pad, "A");
        Settle();
    };
    const auto passOver = [&] {
        StepSeconds(0.6);
        Settle();
    };
    const Ref<Minigames::mgRepeateSequenceController> chime =
        Find<Minigames::mgRepeateSequenceController>("Sisters_Chime/Chime");
    // The first pass is the third bell alone; the fourth struck with it comes after it in the list.
    strikeBoth("Bell3", "Bell4");
    EXPECT_EQ(chime->m_game_state, Minigames::mgRepeateSequenceState::Success);
    passOver();
    EXPECT_EQ(chime->m_max_notes, 2) << "the next pass plays";
    for (size_t pass = 2; pass <= 3; ++pass) {
        for (const char* name : {"Bell3", "Bell1", "Bell4"}) {
            if (pass == 2 && std::string(name) == "Bell4") break;
            strike(name);
        }
        passOver();
    }
    for (const char* name : {"Bell3", "Bell1", "Bell4"}) strike(name);
    // The last note, the second bell, struck with the fourth: the tune is over after the second.
    strikeBoth("Bell2", "Bell4");
    passOver();
    EXPECT_TRUE(Executed("Sisters_Chime", "Win"));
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

// The door's seals of the family table with the pad alone: A takes the candle up and holds it while the stick brings
// its flame round each seal in turn, until the wax is gone.
TEST_F(GamepadPlay, TheDoorsSealsAreMeltedWithTheStickWhileTheButtonHoldsTheCandle) {
    Enter("Sisters_Seals");
    pad.emplace();
    const Ref<SceneObject> candle = Find("Sisters_Seals/Seals/Candle");
    const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(candle);
    ASSERT_TRUE(camera);
    SteerTo(ScreenOf(candle));
    pad->Press("A");
    Step();
    for (int pass = 0; pass < 3 && !Executed("Sisters_Seals", "Win"); ++pass) {
        for (const float y : {515.0f, 385.0f, 255.0f}) {
            for (const Vec2& offset : {Vec2(0, 0), Vec2(-36, -36), Vec2(36, -36), Vec2(36, 36), Vec2(-36, 36)}) {
                if (Executed("Sisters_Seals", "Win")) break;
                SteerTo(Vec2(camera->WorldToScreen(Vec3(Vec2(646, y) + offset, candle->Position().z))));
            }
        }
    }
    pad->Release("A");
    Settle();
    EXPECT_TRUE(Executed("Sisters_Seals", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

/// The first child of a gamepad mark's copy, which tells which mark it is: "Ring" the press mark, "Stick" the move
/// mark, "Button" the put mark; "" for none.
std::string MarkOf(Ref<VX::GamepadZoneIcon> icon) {
    if (!icon || icon->Owner().ChildCount() == 0) return "";
    return icon->Owner().Child(0)->Name();
}

// A slider shows the pad's marks: A to take it while the cursor rests on it, the stick while it is carried with A
// held, and with A let go (taken by a press and a release) A again to set it down; the cursor gone, no mark is left.
TEST_F(GamepadPlay, ASliderShowsThePadsMarksAsItIsTakenCarriedAndSetDown) {
    Enter("Sisters_DoorPlate");
    const Ref<SceneObject> knob = Find("Sisters_DoorPlate/Hard/HardA");
    const Ref<Minigames::PuzzleSlider_Gamepad> marks = knob->GetComponent<Minigames::PuzzleSlider_Gamepad>();
    ASSERT_TRUE(marks);
    // With the mouse, the slider follows the hover but shows nothing.
    InputInjection::MouseMove(ScreenOf(knob));
    Step(2);
    EXPECT_TRUE(marks->IsOver);
    EXPECT_FALSE(marks->Icon);

    pad.emplace();
    SteerTo(ScreenOf(knob) + Vec2(0, 120));
    EXPECT_FALSE(marks->IsOver);
    SteerTo(ScreenOf(knob));
    EXPECT_EQ(MarkOf(marks->Icon), "Ring");
    EXPECT_FALSE(marks->PutIcon);

    pad->Press("A");
    Step(2);
    SteerTo(ScreenOf(knob) + Vec2(0, 40));
    EXPECT_TRUE(marks->IsMoving);
    EXPECT_TRUE(marks->IsPress);
    EXPECT_EQ(MarkOf(marks->Icon), "Stick");
    EXPECT_FALSE(marks->PutIcon) << "A is held";
    pad->Release("A");
    StepSeconds(1);
    Settle();
    EXPECT_FALSE(marks->IsMoving);
    EXPECT_FALSE(marks->IsPress);

    // Taken by a press and a release, it is carried with A let go: the put mark shows beside the move mark.
    SteerTo(ScreenOf(knob));
    input.PressPad(*pad, "A");
    Step(2);
    ASSERT_TRUE(marks->IsMoving);
    EXPECT_EQ(MarkOf(marks->Icon), "Stick");
    EXPECT_EQ(MarkOf(marks->PutIcon), "Button");
    pad->Press("A");
    Step();
    EXPECT_FALSE(marks->PutIcon) << "A held again";
    pad->Release("A");
    StepSeconds(1);
    Settle();
    SteerTo(ScreenOf(knob) + Vec2(0, 160));
    EXPECT_FALSE(marks->Icon);
    EXPECT_FALSE(marks->PutIcon);
    EXPECT_TRUE(VX::GamepadZoneIcon::GetGamepadZoneIcon().empty());
}

// The bed board's name tags show the pad's press mark too.
TEST_F(GamepadPlay, ABedBoardsTagShowsThePadsPressMark) {
    Enter("Sisters_BedBoard");
    pad.emplace();
    const Ref<SceneObject> tag = Find("Sisters_BedBoard/Hard/HardBlue");
    SteerTo(ScreenOf(tag));
    EXPECT_EQ(MarkOf(tag->GetComponent<Minigames::PuzzleSlider_Gamepad>()->Icon), "Ring");
}

// The night book's page of the family table, painted with the pad alone: A takes the brush up and dips it, the
// triggers step its colour through the jars while the pad carries it, and A lays it on each field.
TEST_F(GamepadPlay, TheNightBookIsPaintedWithTheStickTheButtonAndTheTriggers) {
    Enter("Sisters_Paint");
    pad.emplace();
    const std::string page = "Sisters_Paint/NightBook/";
    const auto aAt = [&](const char* object) {
        SteerTo(ScreenOf(Find(page + object)));
        input.PressPad(*pad, "A");
        Settle();
    };
    aAt("HardBrush");
    EXPECT_TRUE(Find<Minigames::PaintSelector_Gamepad>("Sisters_Paint/NightBook")->ChangeColorIcon)
        << "the triggers' mark shows by the carried brush";
    aAt("HardAzure");
    aAt("HardSky");
    EXPECT_TRUE(Find<Minigames::PaintingPart>(page + "HardSky")->IsColorCorrect());
    // The jars in turn from the azure: green, ochre, purple, and past the last, the red.
    for (const auto& [steps, field] :
         {std::pair{1, "HardWall"}, {1, "HardMoon"}, {0, "HardFloor"}, {1, "HardSister"}, {1, "HardBed"}}) {
        for (int i = 0; i < steps; ++i) input.PressPad(*pad, "RightTrigger");
        aAt(field);
    }
    EXPECT_TRUE(Executed("Sisters_Paint", "Win"));
}

// The door's lock plate of the family table, set with the pad alone: A on a square chooses it and A on another
// changes the two over; the triggers turn the square under the cursor, whose mark shows them. The knobs of the
// places are hidden while the pad plays.
TEST_F(GamepadPlay, TheLockPlateIsSetWithTheStickTheButtonAndTheTriggers) {
    Enter("Sisters_LockPlate");
    pad.emplace();
    const std::string board = "Sisters_LockPlate/Hard/";
    SteerTo(ScreenOf(Find(board + "PH22")));
    ASSERT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
    for (const Ref<Minigames::mgRotationButton>& knob : FindComponents<Minigames::mgRotationButton>()) {
        EXPECT_FALSE(knob->Owner().IsActiveSelf()) << knob->Owner().Parent()->Name() << "/" << knob->Owner().Name();
    }
    for (const char* place : {"PH11", "PH12", "PH13", "PH21", "PH22", "PH23", "PH31", "PH32", "PH33"}) {
        const Ref<Minigames::mgSwapItemPlace> spot = Find<Minigames::mgSwapItemPlace>(board + place);
        const auto piece = [&] { return spot->Item.As<Minigames::mgSwapItem>(); };
        if (piece()->TargetPlace != Ref<Minigames::SwapObjectPlace>(spot)) {
            const Ref<Minigames::mgSwapItem> wanted = [&] {
                for (const Ref<Minigames::mgSwapItem>& square : FindComponents<Minigames::mgSwapItem>()) {
                    if (square->TargetPlace == Ref<Minigames::SwapObjectPlace>(spot)) return square;
                }
                return Ref<Minigames::mgSwapItem>();
            }();
            ASSERT_TRUE(wanted) << place;
            SteerTo(ScreenOf(&wanted->Owner()));
            input.PressPad(*pad, "A");
            SteerTo(ScreenOf(&spot->Owner()));
            input.PressPad(*pad, "A");
            StepSeconds(0.7);
            Settle();
        }
        SteerTo(ScreenOf(&spot->Owner()));
        const Ref<Minigames::mgRotationItem> square = piece()->Owner().GetComponent<Minigames::mgRotationItem>();
        EXPECT_TRUE(square->Owner().GetComponent<Minigames::mgRotationItemByButtons_Gamepad>()->OverIcon ||
                    square->IsCompleted())
            << "the triggers' mark shows over " << square->Owner().Name();
        for (int turns = 0; turns < 4 && !square->IsCompleted(); ++turns) {
            input.PressPad(*pad, "RightTrigger");
            Settle();
        }
        EXPECT_TRUE(square->IsCompleted()) << square->Owner().Name();
    }
    EXPECT_TRUE(Executed("Sisters_LockPlate", "Win"));
}

// A pane of the rose window turned by the triggers while the cursor rests on it, a step either way.
TEST_F(GamepadPlay, TheTriggersTurnTheRoseWindowsPaneUnderTheCursor) {
    Enter("Sisters_RoseWindow");
    pad.emplace();
    const Ref<SceneObject> pane = Find("Sisters_RoseWindow/Window/H2");
    SteerTo(ScreenOf(pane));
    const float start = pane->LocalAngle();
    input.PressPad(*pad, "LeftTrigger");
    Settle();
    EXPECT_NEAR(std::fmod(pane->LocalAngle() - start + 360.0f, 360.0f), 60, 0.5f) << "a step counter-clockwise";
    EXPECT_TRUE(pane->GetComponent<Minigames::mgRotationItemByButtons_Gamepad>()->OverIcon);
    input.PressPad(*pad, "RightTrigger");
    Settle();
    EXPECT_NEAR(std::fmod(pane->LocalAngle() - start + 360.0f, 360.0f), 0, 0.5f);
    // Away from the pane, the triggers turn nothing.
    SteerTo(ScreenOf(pane) + Vec2(320, 0));
    input.PressPad(*pad, "LeftTrigger");
    Settle();
    EXPECT_NEAR(std::fmod(pane->LocalAngle() - start + 360.0f, 360.0f), 0, 0.5f);
}

// The rose of the winds set true with the stick and A: the cursor steered onto each band outside the bands within,
// A turning it a step, until it stands true.
TEST_F(GamepadPlay, TheRoseIsSetTrueWithTheStickAndTheButton) {
    Enter("Sisters_Compass");
    pad.emplace();
    for (const char* ring : {"RingA", "RingB", "RingC"}) {
        // A band that the scramble left true may make the last one set win the rose: the scene is left then.
        if (Executed("Sisters_Compass", "Win")) break;
        const Ref<Minigames::SectionRotationItem> band =
            Find<Minigames::SectionRotationItem>(std::string("Sisters_Compass/Rose/") + ring);
        ASSERT_TRUE(band && !band->Sections.empty());
        for (int taps = 0; taps < 16 && band && !band->IsCompleted(); ++taps) {
            SteerTo(ScreenOf(&band->Sections.front()->Owner()));
            input.PressPad(*pad, "A");
            Settle();
        }
        EXPECT_TRUE(!band || band->IsCompleted()) << ring;
    }
    EXPECT_TRUE(StepUntil([&] { return Executed("Sisters_Compass", "Win"); }, 5));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// The foundress's print laid with the stick and A: A held carries a piece into its square of the frame, and A on the
// arrows beside it turns it upright, where it stays.
TEST_F(GamepadPlay, TheFoundressPrintIsLaidWithTheStickAndTheButton) {
    Enter("Sisters_Print");
    pad.emplace();
    const Ref<mgRotateArrowsController> print = Find<mgRotateArrowsController>("Sisters_Print/Print");
    ASSERT_TRUE(print);
    const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(&print->Owner());
    ASSERT_TRUE(camera);
    const std::vector<Ref<Minigames::MovingObject>> pieces = print->MovingObjects;
    for (const Ref<Minigames::MovingObject>& entry : pieces) {
        const Ref<Minigames::PuzzlePiece> piece = entry.As<Minigames::PuzzlePiece>();
        ASSERT_TRUE(piece);
        const std::string name = piece->Owner().Name();
        SteerTo(ScreenOf(&piece->Owner()));
        pad->Press("A");
        Step(2);
        // The piece trails the cursor by the step the drag took to begin: steered on by that much, as a hand does.
        const Vec2 target(camera->WorldToScreen(print->Owner().TransformPoint(piece->GetRightPosition())));
        SteerTo(target);
        SteerTo(Pointer() + target - ScreenOf(&piece->Owner()));
        pad->Release("A");
        Settle();
        const Ref<Minigames::mgRotationItem> turn = piece->Owner().GetComponent<Minigames::mgRotationItem>();
        // The last piece turned upright wins the print, and the scene is left.
        for (int taps = 0; taps < 4 && turn && !turn->IsCompleted(); ++taps) {
            SteerTo(ScreenOf(print->arrowsButtons->right));
            input.PressPad(*pad, "A");
            StepSeconds(0.3);
            Settle();
        }
        EXPECT_TRUE(!turn || turn->IsCompleted()) << name;
    }
    EXPECT_TRUE(StepUntil([&] { return Executed("Sisters_Print", "Win"); }, 5));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// The crypt's cross of the family table, turned with the stick and A once it has risen: a wrong turn first, which
// drops it, then its five turns.
TEST_F(GamepadPlay, TheCrossIsTurnedWithTheStickAndTheButton) {
    Enter("Sisters_CrossLock");
    pad.emplace();
    ASSERT_TRUE(StepUntil([] { return Find("Sisters_CrossLock/Cross/CrossUp")->IsActiveSelf(); }, 5));
    Settle();
    for (const char* arrow : {"ArrowLeft", "ArrowRight", "ArrowLeft", "ArrowRight", "ArrowRight", "ArrowLeft"}) {
        SteerTo(ScreenOf(Find(std::string("Sisters_CrossLock/Cross/") + arrow)));
        input.PressPad(*pad, "A");
        // A turn holds the game until it is over; a drop, until the cross has risen again.
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_CrossLock", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
}

// The girls' slate of the family table, played with the stick and A: the corner, an edge and the blocks, until the
// slate faces a fork.
TEST_F(GamepadPlay, TheSlateIsWonWithTheStickAndTheButton) {
    Enter("Sisters_TicTacToe");
    pad.emplace();
    for (const int square : {1, 8, 6, 3, 9}) {
        SteerTo(ScreenOf(Find(fmt::format("Sisters_TicTacToe/Slate/Square{}", square))));
        input.PressPad(*pad, "A");
        Settle();
        // The slate thinks a second before its nought.
        StepSeconds(1.2);
    }
    EXPECT_TRUE(Executed("Sisters_TicTacToe", "Win"));
}

// The basement's code lock of the family table, pressed by the stick and A alone: a wrong order first, which blanks
// the windows, then the chalked one.
TEST_F(GamepadPlay, TheBasementLockIsPressedWithTheStickAndTheButton) {
    Enter("Sisters_BasementLock");
    pad.emplace();
    for (const char* button :
         {"Button1", "Button2", "Button3", "Button4", "Button3", "Button1", "Button5", "Button2"}) {
        EXPECT_FALSE(Executed("Sisters_BasementLock", "Win"));
        SteerTo(ScreenOf(Find(std::string("Sisters_BasementLock/Hard/") + button)));
        input.PressPad(*pad, "A");
        Settle();
    }
    EXPECT_TRUE(Executed("Sisters_BasementLock", "Win"));
}

} // namespace
