#include "SwapBoard.h"

#include "AdvEngine/Minigames/Swap/SwapObjectSounds.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioSource.h"

#include "../../../Engine/Media/SoundFiles.h"

#include <algorithm>
#include <optional>

using namespace Engine;
using Minigames::mgSwapItem_Gamepad;

namespace {

/// The tray with the gamepad's marks on every spool, played with the virtual pad.
class SwapGamepad : public SwapBoard {
protected:
    void SetUp() override {
        WriteResource("Take.json", R"({"GamepadZoneIcon": {"IsStatic": true}, "children": {"Take": {}}})");
        WriteResource("Put.json", R"({"GamepadZoneIcon": {"IsStatic": true}, "children": {"Put": {}}})");
        OpenTray({.components = R"(, "mgSwapItem_Gamepad": {"TakeIconPrefab": "@Take", "PutIconPrefab": "@Put",
                                                         "SwapController": ".."})"});
        VX::GamepadManager::Instance();
        pad.emplace();
        Step(2);
        hand.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
    }

    static Ref<mgSwapItem_Gamepad> Marks(std::string_view spool) {
        return Spool(spool)->Owner().GetComponent<mgSwapItem_Gamepad>();
    }
    /// Which mark the spool shows: "Take", "Put" or "none".
    static std::string Mark(std::string_view spool) {
        const Ref<VX::GamepadZoneIcon> icon = Marks(spool)->OverIcon;
        if (!icon) return "none";
        return icon->Owner().FindChild("Take") ? "Take" : "Put";
    }

    std::optional<VirtualGamepad> pad;
};

TEST_F(SwapGamepad, TheCursorOverASpoolShowsTheTakeMarkThenOnceOneIsChosenThePutMark) {
    VX::vxInputManager::Instance()->SetMousePosition(Vec3(At("PegA"), 0));
    Step(2);
    EXPECT_EQ(Mark("Red"), "Take");
    // A choice sends the hover away; the cursor, still there, comes back to the put mark.
    Controller()->ItemSelect(Spool("Blue"));
    Step(2);
    EXPECT_EQ(Mark("Red"), "Put");
    Controller()->ItemUnselect(Spool("Blue"));
    Step(2);
    EXPECT_EQ(Mark("Red"), "Take");
}

TEST_F(SwapGamepad, NoMarkShowsOverWhatCannotMoveNorWhileGameplayIsLocked) {
    const Ref<mgSwapItem_Gamepad> red = Marks("Red");
    EXPECT_TRUE(red->ZoneOver(nullptr, true));
    ASSERT_EQ(Mark("Red"), "Take");

    // Locked, the cursor's coming shows nothing new, but its going still takes the mark away.
    const Ref<SceneObject> holder = Find(Path("Box"));
    game->SetGameplayLocked(true, holder, false);
    EXPECT_FALSE(red->ZoneOver(nullptr, true));
    EXPECT_TRUE(red->ZoneOver(nullptr, false));
    EXPECT_EQ(Mark("Red"), "none");
    game->SetGameplayLocked(false, holder, false);

    Spool("Red")->SetIsLocked(true);
    EXPECT_FALSE(red->ZoneOver(nullptr, true)) << "a moving spool leaves the hover to the default";
    EXPECT_EQ(Mark("Red"), "none");
    Spool("Red")->SetIsLocked(false);
    Spool("Red")->SetItemEnabled(false);
    EXPECT_FALSE(red->ZoneOver(nullptr, true));
    EXPECT_EQ(Mark("Red"), "none");
}

TEST_F(SwapGamepad, WithoutItsControllerTheMarkSaysSo) {
    ExpectError("SwapObject_Gamepad:: OnTake: SwapController == null");
    Marks("Green")->SwapController = nullptr;
    EXPECT_TRUE(Marks("Green")->ZoneOver(nullptr, true));
    EXPECT_EQ(Mark("Green"), "none");
}

/// How many sounds of the clip the sound manager has been asked to play lately.
int Playing(const char* clip) {
    const Ref<VX::SoundManager> sounds = VX::SoundManager::Instance();
    return static_cast<int>(std::ranges::count_if(sounds->Sounds(), [&](const VX::SoundInfo& info) {
        return info.audio_source && info.audio_source->Clip() && info.audio_source->Clip()->Name() == clip;
    }));
}

/// A take and a swap sound beside every spool, each a tone of a second.
constexpr std::string_view kSounds =
    R"(, "SwapObjectSounds": {"TakeSound": "Take:AudioSource", "SwapSound": "Swap:AudioSource"},
        "children": {"Take": {"AudioSource": {"Clip": "Sounds/Take", "PlayOnEnable": false}},
                     "Swap": {"AudioSource": {"Clip": "Sounds/Swap", "PlayOnEnable": false}}})";

/// The tray with those sounds.
class SwapSounds : public SwapBoard {
protected:
    void SetUp() override {
        WriteResource("Sounds/Take.wav", SoundFiles::ToneWave(1.0));
        WriteResource("Sounds/Swap.wav", SoundFiles::ToneWave(1.0));
        OpenTray({.components = kSounds});
    }
};

TEST_F(SwapSounds, ADragOntoAnotherSpoolSoundsTwiceForTheDraggedOneAndAChoiceSoundsOnlyFirst) {
    TapPeg("PegA");
    EXPECT_EQ(Playing("Sounds/Take"), 1);
    TapPeg("PegC");
    EXPECT_EQ(Playing("Sounds/Take"), 1) << "the second choice takes nothing";
    StepSeconds(0.7);

    LayAt(At("PegC"), At("PegB"));
    EXPECT_EQ(Playing("Sounds/Take"), 1) << "the drag's take";
    // At the drop and again at the drag's end for the dragged spool, once for the one it changed places with.
    EXPECT_EQ(Playing("Sounds/Swap"), 3);
}

TEST_F(SwapSounds, ASharedSoundComponentSoundsForEverySpoolBesideTheirOwn) {
    ExpectError("Lone: MovingObjectSound:: MovingObject component is null!");
    LoadScene(R"({"children": {
        "Shared": {"SwapObjectSounds": {"CommonSounds": true, "SwapSound": "Swap:AudioSource"},
                   "children": {"Swap": {"AudioSource": {"Clip": "Sounds/Swap", "PlayOnEnable": false}}}},
        "Lone": {"SwapObjectSounds": {}}}})",
              "Elsewhere");
    TapPeg("PegA");
    TapPeg("PegB");
    EXPECT_EQ(Playing("Sounds/Swap"), 4) << "each of the two spools by its own sounds and by the shared ones";
}

} // namespace
