/*
 * Opens small JSON-built scenes around a tappable pane, feeds them mouse and pad input, and checks
 * the angles, sounds, material value, drag handle and icons that follow. OpenPanes builds and
 * opens the scene, and the input driver is given the fixture's step function so that input and
 * frames advance together. The pad tests add icon prefabs and a virtual gamepad during set-up, and
 * switch the input over to the pad before they expect a mark. Turns take time: 90 degrees at 360 a
 * second lasts 0.25 seconds, so the tests wait 0.4 before reading a finished quarter.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/Minigames/Rotation/DragRotate3D.h"
#include "AdvEngine/Minigames/Rotation/mgRotationButton.h"
#include "AdvEngine/Minigames/Rotation/mgRotationGamepadFeautures.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItemByButtons_Gamepad.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItemByDrag_Gamepad.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItemSounds.h"
#include "AdvEngine/Minigames/Rotation/mgRotationMaterialEffect.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"
#include "support/InputDriver.h"

#include "../../../Engine/Media/SoundFiles.h"

#include <cmath>
#include <optional>

using namespace Engine;
using Minigames::mgRotationItem;

namespace {

/// A pane that a tap turns a quarter counter-clockwise, upright at a quarter turn, with what a test adds to it; a
/// dial beside it that turns too but is no rotation item; and the sounds shared by every turning thing.
std::string Panes(std::string_view paneMore = "", std::string_view more = "", std::string_view align = "true") {
    // Doubled braces come out as single ones in the JSON. The arguments fill the gaps in order of
    // appearance: align, then paneMore inside the pane's own object, then more after the last
    // child. Both extras therefore have to start with a comma when they are not empty.
    return fmt::format(R"(
    "Pane": {{"position": [400, 360], "SpriteRenderer": {{}}, "CircleCollider2D": {{"Radius": 80}},
             "RotateObject": {{"RotationStep": [0, 0, 90], "RotationSpeed": [0, 0, 360], "Align": {}}},
             "mgRotationItem": {{"StartRotation": "../PaneStart", "TargetRotation": [0, 0, 90]}}{}}},
    "PaneStart": {{}},
    "Dial": {{"position": [900, 360], "CircleCollider2D": {{"Radius": 80}},
             "RotateObject": {{"RotationStep": [0, 0, 90], "RotationSpeed": [0, 0, 360]}}}},
    "Sounds": {{"mgRotationItemSounds": {{"CommonSounds": true, "RotateSound": "Turn:SoundComponent",
                                         "PlacedSound": "Placed:SoundComponent"}},
               "children": {{"Turn": {{"SoundComponent": {{"sound": "Sounds/Turn", "playWhenStart": false}}}},
                            "Placed": {{"SoundComponent": {{"sound": "Sounds/Placed", "playWhenStart": false}}}}}}}}{})",
                       align, paneMore, more);
}

class RotationPieces : public PiecesFixture {
protected:
    // The sound files are written before the scene is opened, because the scene's sound components
    // name them.
    void OpenPanes(std::string_view paneMore = "", std::string_view more = "", std::string_view align = "true") {
        WriteResource("Sounds/Turn.wav", SoundFiles::ToneWave(1.0));
        WriteResource("Sounds/Placed.wav", SoundFiles::ToneWave(1.0));
        Open(Panes(paneMore, more, align));
    }

    static Ref<SceneObject> Pane() { return Find(Path("Pane")); }
    static Ref<mgRotationItem> Item() { return Pane()->GetComponent<mgRotationItem>(); }
    static Ref<VX::SoundComponent> Sound(const char* name) {
        return Find<VX::SoundComponent>(Path(std::string("Sounds/") + name));
    }
    // The extra step after the click gives the scene a frame to react before the caller looks at
    // it.
    void TapAt(Vec2 at) {
        hand.Click(at);
        Step();
    }

    // The driver gets a callback that steps this fixture, so it can run frames between the parts
    // of a gesture.
    InputDriver hand{[this] { Step(); }};
};

TEST_F(RotationPieces, SharedSoundsTurnForEveryTurningThingAndChimeOnlyForAnItemEndingOnItsTarget) {
    OpenPanes();
    TapAt({900, 360});
    EXPECT_TRUE(Sound("Turn")->IsPlaying()) << "the dial is no rotation item, but it turns";
    StepSeconds(0.4);
    EXPECT_FALSE(Sound("Turn")->IsPlaying()) << "the turn's end stops it";
    EXPECT_FALSE(Sound("Placed")->IsPlaying());

    // The pane starts at 0, from PaneStart, and its target is 90, so a single tap completes it and
    // the second sound is due.
    TapAt({400, 360});
    EXPECT_TRUE(Sound("Turn")->IsPlaying());
    StepSeconds(0.4);
    ASSERT_TRUE(Item()->IsCompleted());
    EXPECT_TRUE(Sound("Placed")->IsPlaying()) << "the pane came upright";
}

// The value falls from 1 as the angle grows, as 1 - angle / 360: 90 degrees gives 0.75 and 270
// gives 0.25.
TEST_F(RotationPieces, TheMaterialTakesTheTurnAsItsFloat) {
    for (const auto& [angle, value] : {std::pair{0.0f, 1.0f}, {90, 0.75f}, {180, 0.5f}, {270, 0.25f}}) {
        EXPECT_FLOAT_EQ(Minigames::mgRotationMaterialEffect::ValueOf(angle), value) << angle;
    }
    // Bare carries the effect with neither a renderer named nor a turning part, so the scene also
    // has to open with such an object in it.
    OpenPanes(R"(, "mgRotationMaterialEffect": {"RotationRenderer": ".", "MaterialParamenerRotationName": "Amount"})",
              R"(, "Bare": {"mgRotationMaterialEffect": {"MaterialParamenerRotationName": "Amount"}})");
    const Ref<Renderer> glass = Pane()->GetComponent<Renderer>();
    EXPECT_FLOAT_EQ(glass->InstanceMaterial().Float("Amount"), 1);
    TapAt({400, 360});
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(glass->InstanceMaterial().Float("Amount"), 0.75f);
}

TEST_F(RotationPieces, ADragOfTheHandleTurnsThePieceTheOtherWayAndALockedPieceSwitchesItsHandleOff) {
    // Align is off here, so the pane may rest between quarters; with it on, an angle near 300
    // could not be expected to stay.
    OpenPanes("",
              R"(, "Handle": {"position": [400, 150], "BoxCollider2D": {"Size": [60, 60]}, "DragableObject": {},
                             "DragRotate3D": {"MyRotateObject": "../Pane", "RotateDirection": "Z"}})",
              "false");
    EXPECT_FALSE(Pane()->GetComponent<VX::RotateObject>()->RotationByDrag);
    // The handle goes 60 to the right in 6 moves, and the pane is expected to end about 60 degrees
    // clockwise, which is 300, give or take 20.
    hand.MouseDrag({400, 150}, {460, 150}, 6);
    StepSeconds(0.5);
    EXPECT_NEAR(std::fmod(Pane()->LocalAngle() + 360.0f, 360.0f), 300, 20) << "moved right, turned clockwise";
    EXPECT_NEAR(Find(Path("Handle"))->Position2D().x, 400, 1) << "the handle springs back";

    const Ref<VX::DragableObject> handle = Find<VX::DragableObject>(Path("Handle"));
    // Locking is done on the item, yet the component checked is on another object: the handle has
    // to follow the pane's lock both ways.
    Item()->SetIsActive(false);
    EXPECT_FALSE(handle->IsEnabled());
    Item()->SetIsActive(true);
    EXPECT_TRUE(handle->IsEnabled());
}

/// The pane with the pad's triggers and mark, two arrow buttons beside it, one of them that its sprite state hides.
class RotationGamepad : public RotationPieces {
protected:
    // The four prefabs are written first because the pane refers to them by name. Each has one
    // child named after its mark, which lets a test tell from the child's name which icon is
    // showing.
    void SetUp() override {
        WriteResource("Turn.json", R"({"GamepadZoneIcon": {"IsStatic": true}, "children": {"Turn": {}}})");
        WriteResource("Press.json", R"({"GamepadZoneIcon": {"IsStatic": true}, "children": {"Press": {}}})");
        WriteResource("Move.json", R"({"GamepadZoneIcon": {"IsStatic": true}, "children": {"Move": {}}})");
        WriteResource("Put.json", R"({"GamepadZoneIcon": {"IsStatic": true}, "children": {"Put": {}}})");
        OpenPanes(R"(, "mgRotationItemByButtons_Gamepad": {"OverIconPrefab": "@Turn",
                        "RotateCounterClockwise_ActionName": "DiaryFacts", "RotateClockwise_ActionName": "DiaryClues"},
                      "mgRotationItemByDrag_Gamepad": {"PressIconPrefab": "@Press", "MoveIconPrefab": "@Move",
                                                       "PutIconPrefab": "@Put"})",
                  R"(, "Arrows": {"mgRotationGamepadFeautures": {"RotationButtons": ["Left", "Right"]},
                                  "children": {"Left": {"mgRotationButton": {}},
                                               "Right": {"mgRotationButton": {"direction": -1}}}})");
        // The returned manager is not used; the call stands before the pad is created, and two
        // steps then run before a test body begins.
        VX::GamepadManager::Instance();
        pad.emplace();
        Step(2);
    }
    // A press of the right shoulder makes the pad the active input. The turning tests use the
    // triggers, so this press leaves the pane's angle alone.
    void UsePad() {
        hand.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
    }
    static Ref<Minigames::mgRotationItemByButtons_Gamepad> Buttons() {
        return Pane()->GetComponent<Minigames::mgRotationItemByButtons_Gamepad>();
    }
    static Ref<Minigames::mgRotationItemByDrag_Gamepad> Drag() {
        return Pane()->GetComponent<Minigames::mgRotationItemByDrag_Gamepad>();
    }

    // Left empty until set-up has opened the scene, so the pad appears in a running game.
    std::optional<VirtualGamepad> pad;
};

TEST_F(RotationGamepad, ThePadHidesTheArrowsAndShowsThemAgainWhenTheMouseComesBack) {
    EXPECT_TRUE(Find(Path("Arrows/Left"))->IsActiveSelf());
    UsePad();
    EXPECT_FALSE(Find(Path("Arrows/Left"))->IsActiveSelf());
    EXPECT_FALSE(Find(Path("Arrows/Right"))->IsActiveSelf());
    // The way back is checked by calling the switch directly, without sending mouse input.
    Find<Minigames::mgRotationGamepadFeautures>(Path("Arrows"))->SetRotationButtonsEnabled(true);
    EXPECT_TRUE(Find(Path("Arrows/Right"))->IsActiveSelf());
}

TEST_F(RotationGamepad, TheTriggersTurnThePaneOnlyWhileTheCursorIsOverIt) {
    UsePad();
    VX::vxInputManager::Instance()->SetMousePosition(Vec3(400, 360, 0));
    Step(2);
    ASSERT_TRUE(Buttons()->IsOver);
    EXPECT_TRUE(Buttons()->OverIcon) << "the triggers' mark";
    hand.PressPad(*pad, "RightTrigger");
    StepSeconds(0.4);
    // Adding 360 before fmod brings negative angles into range, as fmod keeps the sign of its
    // dividend: -90 becomes 270, and 270 becomes 630 and then 270 again.
    EXPECT_NEAR(std::fmod(Pane()->LocalAngle() + 360.0f, 360.0f), 270, 0.5f) << "a quarter clockwise";
    hand.PressPad(*pad, "LeftTrigger");
    StepSeconds(0.4);
    EXPECT_NEAR(std::fmod(Pane()->LocalAngle() + 360.0f, 360.0f), 0, 0.5f);

    // This point is about 376 from the pane's centre, well outside its radius of 80, and clear of
    // the dial too.
    VX::vxInputManager::Instance()->SetMousePosition(Vec3(640, 650, 0));
    Step(2);
    EXPECT_FALSE(Buttons()->IsOver);
    EXPECT_FALSE(Buttons()->OverIcon);
    hand.PressPad(*pad, "LeftTrigger");
    StepSeconds(0.4);
    EXPECT_NEAR(std::fmod(Pane()->LocalAngle() + 360.0f, 360.0f), 0, 0.5f) << "away from the pane, nothing turns";
}

TEST_F(RotationGamepad, NoMarkWhileGameplayIsLockedOrThePaneIsLockedButTheHoverIsStillFollowed) {
    UsePad();
    const Ref<SceneObject> holder = Find(Path("Pane"));
    game->SetGameplayLocked(true, holder, false);
    EXPECT_FALSE(Buttons()->ZoneOver(nullptr, true));
    EXPECT_FALSE(Buttons()->OverIcon);
    // Released with the same holder before the second half, so that the pane's own lock is the one
    // reason left for a missing mark.
    game->SetGameplayLocked(false, holder, false);

    Item()->SetIsActive(false);
    EXPECT_FALSE(Buttons()->ZoneOver(nullptr, true));
    // A false result means no mark is shown, not that the hover was ignored: the flag is still
    // set.
    EXPECT_TRUE(Buttons()->IsOver);
    EXPECT_FALSE(Buttons()->OverIcon);
}

TEST_F(RotationGamepad, ADraggedPaneShowsPressThenMoveAndPutMarks) {
    // Joins the names of the two icon slots, with a dash for an empty one: "Press-" is the press
    // mark alone, "MovePut" is both slots filled.
    const auto marks = [] {
        std::string text;
        for (const Ref<VX::GamepadZoneIcon>& icon : {Drag()->Icon, Drag()->PutIcon}) {
            text += icon ? icon->Owner().Child(0)->Name() : "-";
        }
        return text;
    };
    EXPECT_FALSE(Drag()->ZoneOver(nullptr, true)) << "without the pad the default hover shows";
    UsePad();
    EXPECT_TRUE(Drag()->ZoneOver(nullptr, true));
    EXPECT_EQ(marks(), "Press-");
    // The turn's begin and end events are raised by hand, so the change of marks is checked
    // without a real drag. The end has to empty the second slot and bring the press mark back.
    Pane()->GetComponent<VX::RotateObject>()->RotateBeginEvent();
    EXPECT_EQ(marks(), "MovePut");
    Pane()->GetComponent<VX::RotateObject>()->RotateEndEvent();
    EXPECT_EQ(marks(), "Press-");
}

} // namespace
