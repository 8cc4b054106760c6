/*
 * Drives a sprite animator through game time and checks which frame its renderer shows. The
 * fixture writes a sheet of three named sprites and two clips, one that ends and one that loops,
 * and Load puts both on a single object. The tests compare sprite names and indices, not pixels,
 * so the sheet needs no texture.
 */
#include "support/GameTest.h"

#include "Engine/Graphics/SpriteAnimator.h"
#include "Engine/Graphics/SpriteRenderer.h"

using namespace Engine;

class SpriteAnimation : public GameTest {
protected:
    SpriteAnimation() {
        WriteResource("Sheet.json",
                      R"({"$type": "SpriteSheet", "Sprites": [{"$name": "A"}, {"$name": "B"}, {"$name": "C"}]})");
        WriteResource("Clips.json",
                      R"({"$type": "SpriteClip", "FramesPerSecond": 10, "Frames": ["Sheet#A", "Sheet#B", "Sheet#C"]})");
        WriteResource(
            "Spin.json",
            R"({"$type": "SpriteClip", "Loop": true, "FramesPerSecond": 15, "Frames": ["Sheet#C", "Sheet#A"]})");
    }

    // Gives an empty name when there is no sprite. The scene sets none, so a name here comes from
    // the animator.
    std::string Shown() const { return renderer->Sprite() ? renderer->Sprite()->Name() : ""; }

    void Load() {
        LoadScene(R"({"SpriteRenderer": {}, "SpriteAnimator": {"Clips": ["Clips", "Spin"]}})");
        animator = Find<SpriteAnimator>("Test");
        renderer = Find<SpriteRenderer>("Test");
        animator->OnCompleted.Add([this] { ++completions; });
    }

    Ref<SpriteAnimator> animator;
    Ref<SpriteRenderer> renderer;
    int completions = 0;
};

TEST_F(SpriteAnimation, PlaysTheDefaultClipOnceAndReportsTheEnd) {
    Load();
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(animator->FrameCount(), 3);
    EXPECT_EQ(animator->Rate(), 10);
    EXPECT_EQ(Shown(), "A");
    StepSeconds(0.1);
    EXPECT_EQ(animator->FrameIndex(), 1);
    EXPECT_EQ(Shown(), "B");
    // 0.1 + 0.2 seconds at 10 frames a second is the full length of three frames: the clip ends,
    // stays on C and reports once.
    StepSeconds(0.2);
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animator->IsPlaying());
    StepSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SpriteAnimation, StopRewindJumpAndSwitchClips) {
    Load();
    StepSeconds(0.1);
    animator->Stop();
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), "B");
    animator->Rewind();
    EXPECT_EQ(Shown(), "A");
    EXPECT_FALSE(animator->IsPlaying());

    // Jumping to the last frame does not count as completing the clip, and Play from there starts
    // again at the first.
    animator->JumpToLast();
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(completions, 0);
    animator->Play();
    EXPECT_EQ(Shown(), "A");

    animator->PlayClip("Spin");
    animator->SetRate(30);
    // At 30 frames a second 0.1 seconds is 3 frames, and 3 % 2 = 1 in this clip of two.
    StepSeconds(0.1);
    EXPECT_EQ(animator->FrameIndex(), 1);
    StepSeconds(1);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(completions, 0);

    ExpectError("There is no sprite clip \"Walk\"");
    // An unknown name logs an error and leaves the current clip in place.
    animator->PlayClip("Walk");
    EXPECT_EQ(animator->Clip()->Name(), "Spin");
    // 99 is past the end of a clip of two frames, so the index stays at the last one, 1.
    animator->SetFrameIndex(99);
    EXPECT_EQ(animator->FrameIndex(), 1);
}
