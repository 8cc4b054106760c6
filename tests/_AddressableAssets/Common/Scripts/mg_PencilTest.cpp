#include "../../../AdvEngine/Minigames/PiecesFixture.h"

#include "_AddressableAssets/Common/Scripts/mg_Pencil.h"

#include "AdvEngine/Minigames/Hatching/mgHatchingMovedController.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Media/AudioSource.h"

#include <algorithm>

using namespace Engine;
using Minigames::mgHatchingMovedController;

namespace {

/// The archivist's pencil beside a leaf of paper, the paper's bottom left at (330, 150); with a drag-path scratch-off
/// over it, started by its observer or left to the test to start, or without one.
class PencilSoundTest : public PiecesFixture {
protected:
    void Open(bool scratchOff = true, bool observed = true) {
        const std::string observer =
            R"("Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Board"}], "MinigameAction": "Win"},
                           "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},)";
        const std::string scratchOffFields =
            R"("mgHatchingMovedController": {"CoverObject": "Paper", "HatchingToolDragableObject": "Pencil",
                                             "HatchingToolTransform": "Pencil/Point",
                                             "HatchingToolTexture": "art/minigames/RubbingBrush", "MaxHatchingToolStep": 20},)";
        PiecesFixture::Open(fmt::format(R"({}
            "Board": {{{}
              "children": {{
                "Paper": {{"position": [330, 150, 1], "SpriteRenderer": {{"Sprite": "art/minigames/RubbingPaper#Paper"}},
                          "PolygonCollider2D": {{"Points": [[0, 0], [600, 0], [600, 400], [0, 400]]}}}},
                "Pencil": {{"template": "Minigames/Hatching/Pencil", "position": [1085, 235, -3]}}}}}})",
                                        scratchOff && observed ? observer : "", scratchOff ? scratchOffFields : ""),
                            R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})");
    }

    static Ref<mgHatchingMovedController> Board() { return Find<mgHatchingMovedController>(Path("Board")); }
    static Ref<SceneObject> Pencil() { return Find(Path("Board/Pencil")); }
    static Ref<AudioSource> Scratch() { return Pencil()->GetComponent<AudioSource>(); }

    /// Where the pencil's lead touches, in the world.
    static Vec2 Lead() { return Find(Path("Board/Pencil/Point"))->Position2D() + Vec2(20, 20); }

    /// Takes the pencil up by its middle, brings its lead to `from`, draws it to `to` at an even pace, then holds it
    /// still a moment before letting go. Answers the loudest the scratch was on the way from `from` to `to`.
    float Draw(Vec2 from, Vec2 to, int frames = 15) {
        const Vec2 grip = Pencil()->Position2D();
        // The drag begins a step away from the press, and the pencil keeps that step behind the pointer.
        const Vec2 step(-16, 0);
        const Vec2 offset = grip - Lead() + step;
        InputInjection::MouseButton(grip, 0, true);
        Step();
        InputInjection::MouseMove(grip + step);
        Step();
        for (int i = 1; i <= 10; ++i) {
            InputInjection::MouseMove(grip + step + (from + offset - grip - step) * (static_cast<float>(i) / 10));
            Step();
        }
        float loudest = 0;
        for (int i = 0; i <= frames; ++i) {
            InputInjection::MouseMove(from + offset + (to - from) * (static_cast<float>(i) / frames));
            Step();
            EXPECT_TRUE(Scratch()->IsPlaying()) << i;
            loudest = std::max(loudest, Scratch()->Volume);
        }
        // Held still, the pencil's move dies away within a few frames, and the scratch with it.
        Step(12);
        stillVolume = Scratch()->Volume;
        InputInjection::MouseButton(to + offset, 0, false);
        Step(2);
        return loudest;
    }

    float stillVolume = -1;
};

// The scratch plays only while the pencil is drawn, is loud over fresh paper, quiet over paper already rubbed, and
// silent while the pencil is held still; let go, the pencil goes back to its place.
TEST_F(PencilSoundTest, TheScratchFollowsThePencilOverThePaper) {
    Open();
    const Vec3 home = Pencil()->Position();
    EXPECT_FALSE(Scratch()->IsPlaying());
    const float fresh = Draw({420, 350}, {840, 350});
    EXPECT_GT(fresh, 0.15f);
    EXPECT_FLOAT_EQ(stillVolume, 0);
    EXPECT_FALSE(Scratch()->IsPlaying());
    EXPECT_TRUE(StepUntil([&] { return Pencil()->Position() == home; }, 3)) << "the pencil goes back";
    EXPECT_GT(Board()->mShowedPixelsNum, 0);

    const float rubbed = Draw({420, 350}, {840, 350});
    // Over rubbed paper it keeps little more than its least.
    EXPECT_LT(rubbed - 0.1f, (fresh - 0.1f) * 0.6f);
    EXPECT_GE(rubbed, 0.1f);
}

// Without a drag-path scratch-off in the scene the pencil's scratch still plays while it is drawn, at no volume.
TEST_F(PencilSoundTest, WithoutAScratchOffTheScratchIsSilent) {
    Open(/*scratchOff=*/false);
    EXPECT_FALSE(*mgHatchingMovedController::Controller);
    EXPECT_FLOAT_EQ(Draw({420, 350}, {840, 350}), 0);
}

// A blank brush counts no texel: the pencil's scratch takes none of it as over rubbed paper, and stays a sound.
TEST_F(PencilSoundTest, ABlankBrushLeavesTheScratchAudible) {
    Open(/*scratchOff=*/true, /*observed=*/false);
    const Ref<Texture> blank = Texture::Create({8, 8}, "Blank");
    Board()->HatchingToolTexture = blank;
    Board()->SetMinigameStarted(true);
    ASSERT_EQ(Board()->GetHatchingToolNotAlphaCount(), 0);
    const float loudest = Draw({420, 350}, {840, 350});
    EXPECT_GT(loudest, 0.3f);
    EXPECT_LE(loudest, 0.5f);
    EXPECT_EQ(Board()->mShowedPixelsNum, 0);
}

} // namespace
