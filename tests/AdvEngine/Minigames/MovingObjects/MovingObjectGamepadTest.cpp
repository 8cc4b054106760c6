#include "../PiecesFixture.h"

#include "AdvEngine/Minigames/MovingObjects/MovingObject.h"
#include "AdvEngine/Minigames/MovingObjects/MovingObject_Gamepad.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioSource.h"
#include "support/InputDriver.h"

#include "../../../Engine/Media/SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Engine;
using Minigames::MovingObject;
using Minigames::MovingObject_Gamepad;

namespace {

/// Two pieces on a board that takes drops in its upper half only, with the pad's put mark and sounds of their own (a
/// tone for the take and one for the drop that counts) on the first. Their drags leave the pointer alone.
constexpr std::string_view kBoard = R"(
    "Board": {"position": [640, 540], "BoxCollider2D": {"Size": [1280, 360]}, "DropZone": {},
              "MovingObjectsController": {"MovingObjects": ["A", "B"]}, "children": {
      "A": {"position": [-200, 0], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"ReturnBack": false, "HideCursorIcon": false},
            "MovingObject": {}, "MovingObject_Gamepad": {"PutIconPrefab": "@Put"},
            "MovingObjectSounds": {"TakeSound": "Take:AudioSource", "MovedSound": "Moved:AudioSource"},
            "children": {"Take": {"AudioSource": {"Clip": "Sounds/Take", "PlayOnEnable": false}},
                         "Moved": {"AudioSource": {"Clip": "Sounds/Moved", "PlayOnEnable": false}}}},
      "B": {"position": [200, 0], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"ReturnBack": false, "HideCursorIcon": false},
            "MovingObject": {}, "MovingObject_Gamepad": {}}}})";

/// How many sounds of the clip the sound manager has been asked to play lately.
int Playing(const char* clip) {
    const Ref<VX::SoundManager> sounds = VX::SoundManager::Instance();
    return static_cast<int>(std::ranges::count_if(sounds->Sounds(), [&](const VX::SoundInfo& info) {
        return info.audio_source && info.audio_source->Clip() && info.audio_source->Clip()->Name() == clip;
    }));
}

class MovingObjectGamepad : public PiecesFixture {
protected:
    void SetUp() override {
        WriteResource("Put.json",
                      R"({"GamepadZoneIcon": {"IsStatic": true, "RootParent": false}, "children": {"Put": {}}})");
        WriteResource("Sounds/Take.wav", SoundFiles::ToneWave(1.0));
        WriteResource("Sounds/Moved.wav", SoundFiles::ToneWave(1.0));
        Open(kBoard);
        VX::GamepadManager::Instance();
    }

    void PlugInPad() {
        pad.emplace();
        Step(2);
        hand.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
    }

    static Ref<MovingObject_Gamepad> Marks(std::string_view piece) {
        return Find<MovingObject_Gamepad>(Path("Board/" + std::string(piece)));
    }
    static Ref<SceneObject> Piece(std::string_view piece) { return Find(Path("Board/" + std::string(piece))); }
    /// The piece is among those that hide the pointer.
    static bool HidesPointer(std::string_view piece) { return VX::PlayerCursor::IsVisible(Piece(piece)); }
    static Vec2 Pointer() { return Vec2(VX::vxInputManager::Instance()->GetMousePosition()); }

    /// Steers the pad's cursor with the stick, slowing down near the target.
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

    /// Takes the piece with A held and carries it by `by`, without letting go.
    void Carry(std::string_view piece, Vec2 by) {
        const Vec2 from = Piece(piece)->Position2D();
        SteerTo(from);
        pad->Press("A");
        Step(2);
        SteerTo(from + by);
    }
    void LetGo() {
        pad->Release("A");
        Step(2);
    }

    std::optional<VirtualGamepad> pad;
    InputDriver hand{[this] { Step(); }};
};

TEST_F(MovingObjectGamepad, WithTheMouseTheMarkIsOffAndShowsNothing) {
    EXPECT_FALSE(Marks("A")->IsEnabled()) << "off from its first frame";
    LayAt("Board/A", {640, 600});
    EXPECT_FALSE(Marks("A")->PutIcon);
    EXPECT_EQ(Playing("Sounds/Take"), 1);
    EXPECT_EQ(Playing("Sounds/Moved"), 1);
}

TEST_F(MovingObjectGamepad, ThePadCarryingAPieceShowsThePutMarkOnItInPlaceOfThePointer) {
    PlugInPad();
    ASSERT_TRUE(Marks("A")->IsEnabled());
    Carry("A", {150, 20});
    const Ref<VX::GamepadZoneIcon> mark = Marks("A")->PutIcon;
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->Owner().Parent(), Piece("A")) << "it rides on the piece";
    EXPECT_TRUE(HidesPointer("A"));
    EXPECT_EQ(Playing("Sounds/Take"), 1);
    LetGo();
    EXPECT_FALSE(Marks("A")->PutIcon);
    EXPECT_FALSE(mark);
    EXPECT_FALSE(HidesPointer("A"));
    EXPECT_EQ(Playing("Sounds/Moved"), 1);

    // Without a mark of its own a piece shows none and leaves the pointer be.
    Carry("B", {-100, 0});
    EXPECT_FALSE(Marks("B")->PutIcon);
    EXPECT_FALSE(HidesPointer("B"));
    LetGo();
}

TEST_F(MovingObjectGamepad, APadThatStopsMidCarryTakesItsMarkAwayAndGivesThePointerBack) {
    PlugInPad();
    Carry("A", {150, 20});
    ASSERT_TRUE(Marks("A")->PutIcon);
    ASSERT_TRUE(HidesPointer("A"));
    // The pad stops being the input (its manager locked) with A still held.
    VX::GamepadManager::OnActivate.Raise(false);
    Step();
    EXPECT_FALSE(Marks("A")->IsEnabled());
    EXPECT_FALSE(Marks("A")->PutIcon);
    EXPECT_FALSE(HidesPointer("A")) << "the pointer is not left hidden";
    LetGo();
    EXPECT_FALSE(HidesPointer("A"));
}

TEST_F(MovingObjectGamepad, ARefusedDropSoundsTheTakeButNotTheMove) {
    // Below the board no zone takes the drop.
    LayAt("Board/A", {640, 100});
    EXPECT_EQ(Playing("Sounds/Take"), 1);
    EXPECT_EQ(Playing("Sounds/Moved"), 0);
}

TEST_F(MovingObjectGamepad, SoundsWithoutTheirPieceSaySoAndSharedOnesSoundForEveryPiece) {
    ExpectError("Lone: MovingObjectSound:: MovingObject component is null!");
    LoadScene(R"({"children": {
        "Shared": {"MovingObjectSounds": {"CommonSounds": true, "MovedSound": "Moved:AudioSource"},
                   "children": {"Moved": {"AudioSource": {"Clip": "Sounds/Moved", "PlayOnEnable": false}}}},
        "Lone": {"MovingObjectSounds": {}}}})",
              "Elsewhere");
    LayAt("Board/A", {640, 600});
    LayAt("Board/B", {900, 600});
    EXPECT_EQ(Playing("Sounds/Moved"), 3) << "A by its own and the shared sounds, B by the shared ones";
}

} // namespace
