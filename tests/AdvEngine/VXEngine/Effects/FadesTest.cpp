/*
 * Pins down the pace of the screen fades in frames, the events they raise and the gameplay lock
 * they hold. FadeSimple darkens, clears or does both in turn; Fader goes to black by itself, stays
 * there and clears when told to. The tests listen to the events first and then start the fade,
 * because a first step may run inside the call. The last test follows the lock through completion,
 * reversal and killing.
 */
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Effects/FadeSimple.h"
#include "AdvEngine/VXEngine/Effects/Fader.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "support/GameTest.h"

#include "Engine/Motion/TweenAnimation.h"

using namespace Engine;
using namespace VX;

namespace {

// Gives each test a launched game and a way to measure a fade in frames.
class Fades : public GameTest {
protected:
    void SetUp() override { Launch(); }

    /// Steps until the flag is set, and answers how many frames that took.
    int FramesUntil(const bool& flag) {
        // Answers 0 if the flag is set already. It stops at 1000 frames, so a fade that never ends
        // gives a wrong count instead of a hang.
        int frames = 0;
        while (!flag && frames < 1000) {
            Step();
            ++frames;
        }
        return frames;
    }
};

// The counts are one short of the name on both sides. Of the ten steps up, one runs inside
// FadeFull and at least 9 are counted; of the twelve down, one runs in the frame that ended the
// rise and 11 are counted.
TEST_F(Fades, AFullFadeRisesInNoFewerThanTenFramesAndFallsInTwelve) {
    const Ref<FadeSimple> fade = SceneObject::Create("Fade")->AddComponent<FadeSimple>();
    bool darkest = false;
    bool clear = false;
    float lastProgress = 0;
    float darkestAlpha = 0;
    fade->OnFadeInCompleted.Add([&](Ref<FadeSimple> done) {
        darkest = true;
        // Read inside the event, since the fall takes its first step in this same frame and the
        // alpha is below 0.7 by the time the frame is over.
        darkestAlpha = done->Alpha();
    });
    fade->OnFadeOutCompleted.Add([&clear] { clear = true; });
    fade->OnFadeInProgress.Add([&lastProgress](float progress, Ref<FadeSimple>) { lastProgress = progress; });

    fade->FadeFull(/*lockGameplay=*/false, /*ignoreTimescale=*/false);
    EXPECT_GE(FramesUntil(darkest), 9) << "the first step runs inside the call";
    EXPECT_TRUE(fade->FadeInCompleted());
    EXPECT_FLOAT_EQ(darkestAlpha, 0.7f);
    EXPECT_GE(lastProgress, 1.0f);

    EXPECT_EQ(FramesUntil(clear), 11) << "its first step ran in the frame the fade-in ended";
    // The completed state lasts from the darkest point until the fall has ended, and is then taken
    // back.
    EXPECT_FALSE(fade->FadeInCompleted());
    EXPECT_EQ(fade->Alpha(), 0);
}

// The fade is told to follow the game's time, yet must take its full twelve frames with that time
// at a standstill. A fade that waited for the clock would never clear.
TEST_F(Fades, AGameTimeFadeOutKeepsItsPaceWhileTimeIsStopped) {
    const Ref<FadeSimple> fade = SceneObject::Create("Fade")->AddComponent<FadeSimple>();
    bool clear = false;
    fade->OnFadeOutCompleted.Add([&clear] { clear = true; });
    Time::SetScale(0);
    fade->FadeOut(/*lockGameplay=*/false, /*ignoreTimescale=*/false);
    EXPECT_EQ(FramesUntil(clear), 12);
    // The scale is shared by the whole game, so it is put back.
    Time::SetScale(1);
}

// The fade has not been played and is clear. Setting the direction to in only records it; setting
// it to out finds nothing left to clear and removes the fade.
TEST_F(Fades, SetFadeRemovesAClearFadeAndOnlyRecordsTheDirectionOtherwise) {
    const Ref<FadeSimple> fade = SceneObject::Create("Fade")->AddComponent<FadeSimple>();
    fade->SetFade(true);
    EXPECT_TRUE(fade->isFadeIn);
    fade->SetFade(false);
    Step();
    EXPECT_FALSE(fade);
}

// Creating the fader is enough to start it towards black. Its end event repeats for as long as it
// stays there, so a listener must bear being called more than once.
TEST_F(Fades, AFaderFadesToBlackThenToClearAndRemovesItself) {
    const Ref<Fader> fader = Fader::Create();
    ASSERT_TRUE(fader);
    EXPECT_EQ(fader->Owner().Parent()->Name(), "(singletons)");
    int ends = 0;
    fader->OnFadeEnd.Add([&ends] { ++ends; });
    StepSeconds(0.5);
    EXPECT_EQ(fader->alpha, 1);
    EXPECT_GE(ends, 2) << "raised in every frame at black";

    // The negative direction leads back to clear. The call itself leaves the alpha alone, and the
    // fader is gone once it has cleared.
    fader->BeginFade(-1);
    EXPECT_EQ(fader->alpha, 1);
    StepSeconds(0.5);
    EXPECT_FALSE(fader);
}

// Shows both extremes: an effect without parts ends one frame after the wait began, and one with a
// tween of half a second is still open after 0.3 seconds.
TEST_F(Fades, AnEffectCompletesWhenItsPartsHaveEndedAndNeverInsideTheCall) {
    const Ref<SceneObject> bare = SceneObject::Create("Bare");
    const Ref<vxEffect> empty = bare->AddComponent<vxEffect>();
    int emptyDone = 0;
    empty->WaitForAnimation([&emptyDone] { ++emptyDone; });
    EXPECT_EQ(emptyDone, 0);
    Step();
    EXPECT_EQ(emptyDone, 1) << "one frame after the wait began";

    const Ref<SceneObject> moving = SceneObject::Create("Moving");
    const Ref<TweenAnimation> tween = moving->AddComponent<TweenAnimation>();
    tween->Duration = 0.5f;
    tween->EndValue = Vec3(100, 0, 0);
    const Ref<vxEffect> effect = moving->AddComponent<vxEffect>();
    bool done = false;
    effect->OnAnimationComplete.Add([&done] { done = true; });
    effect->StartEffect();
    effect->WaitForAnimation();
    StepSeconds(0.3);
    EXPECT_FALSE(done);
    StepUntil([&done] { return done; }, 0.5);
}

} // namespace

namespace {

// The lock belongs to the fade that took it, and each way of ending has to give it back: reaching
// the darkest point, clearing, being turned round or being killed. One lock left behind would show
// in every check that follows, as all the steps share one GameManager.
TEST_F(Fades, FadesAndFadersHoldTheGameplayLockOnlyWhileTheyRun) {
    const Ref<GameManager> session = GameManager::Instance();
    const Ref<FadeSimple> fade = SceneObject::Create("Fade")->AddComponent<FadeSimple>();
    fade->FadeIn(/*lockGameplay=*/true, /*ignoreTimescale=*/true);
    EXPECT_TRUE(session->IsGameplayLocked());
    StepUntil([&fade] { return fade->FadeInCompleted(); }, 1);
    EXPECT_FALSE(session->IsGameplayLocked()) << "released at the darkest";
    // Asked not to lock, this fall must leave gameplay free from its first moment.
    fade->FadeOut(/*lockGameplay=*/false, /*ignoreTimescale=*/true);
    EXPECT_FALSE(session->IsGameplayLocked());

    // An effect's darkening locks as it plays; the fader from its creation until it is clear again.
    const Ref<Fader> fader = Fader::Create();
    EXPECT_TRUE(session->IsGameplayLocked());
    StepSeconds(0.5);
    EXPECT_TRUE(session->IsGameplayLocked()) << "held at black";
    fader->BeginFade(-1);
    StepUntil([&fader] { return !fader; }, 1);
    EXPECT_FALSE(session->IsGameplayLocked());

    // A fade-out begun while the fade-in runs takes over: the two never undo each other's steps for ever.
    const Ref<FadeSimple> turned = SceneObject::Create("Turned")->AddComponent<FadeSimple>();
    bool clear = false;
    turned->OnFadeOutCompleted.Add([&clear] { clear = true; });
    turned->FadeIn(/*lockGameplay=*/true, /*ignoreTimescale=*/true);
    // Three frames are well short of the ten a rise takes, so the fade is turned round half-way.
    Step(3);
    turned->FadeOut(/*lockGameplay=*/true, /*ignoreTimescale=*/true);
    EXPECT_TRUE(StepUntil([&clear] { return clear; }, 1));
    EXPECT_FALSE(session->IsGameplayLocked());
    // The rise was cut off, so it must not count as completed.
    EXPECT_FALSE(turned->FadeInCompleted());

    // Killing a fade mid-way gives its lock back too.
    const Ref<FadeSimple> killed = SceneObject::Create("Killed")->AddComponent<FadeSimple>();
    killed->FadeIn(/*lockGameplay=*/true, /*ignoreTimescale=*/false);
    Step();
    killed->Kill();
    EXPECT_FALSE(session->IsGameplayLocked());
}

} // namespace
