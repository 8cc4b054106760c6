/*
 * Plays tweens described in JSON and checks values at known times, both ways, along with the call
 * made on completion. Steps are 1/30 s, so waits come to whole frames.
 */
#include "support/GameTest.h"

#include "Engine/Motion/TweenAnimation.h"

using namespace Engine;

namespace {

// Gives the fade an Alpha to find and counts completions through a private method that the
// registration makes callable by name.
class FadingVeil : public Component {
public:
    float Alpha = 1;
    int finished = 0;

private:
    void Finished() { ++finished; }
};

} // namespace

ENGINE_TYPE(FadingVeil, Engine::Component, Alpha, Finished);

using TweenAnimations = GameTest;

TEST_F(TweenAnimations, PlaysAfterItsDelayAndRunsBothWays) {
    const Ref<SceneObject> top =
        LoadScene(R"({"position": [10, 0], "FadingVeil": {}, "TweenAnimation": {"Kind": "LocalMove",
      "EndValue": [100, 0], "Relative": true, "Duration": 0.5, "Delay": 0.2, "Easing": "Linear", "OnCompleted": "->Finished"}})");
    const Ref<TweenAnimation> tween = top->GetComponent<TweenAnimation>();
    ASSERT_TRUE(tween->IsValid() && tween->HasTween());
    // A relative end is added to the starting position: 10 + 100.
    EXPECT_EQ(tween->BuiltEndValue(), Vec3(110, 0, 0));
    // Five frames are 0.17 s, still within the 0.2 s delay.
    Step(5);
    EXPECT_EQ(top->LocalPosition().x, 10);
    StepSeconds(0.25);
    // 13 frames are 0.433 s; less the delay that is 0.233 of 0.5 s, so 10 + 46.7.
    EXPECT_NEAR(top->LocalPosition().x, 56.7f, 0.1f);
    EXPECT_FALSE(tween->IsComplete());
    StepSeconds(0.3);
    EXPECT_EQ(top->LocalPosition().x, 110);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(top->GetComponent<FadingVeil>()->finished, 1);

    tween->PlayBackward();
    StepSeconds(0.25);
    // Going back starts without the delay: 8 frames take off 53.3 from 110.
    EXPECT_NEAR(top->LocalPosition().x, 56.7f, 0.1f);
    tween->PlayForward();
    StepSeconds(0.3);
    EXPECT_EQ(top->LocalPosition().x, 110);

    tween->Rewind();
    EXPECT_EQ(top->LocalPosition().x, 10);
    Step(3);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Restart();
    StepSeconds(0.8);
    // The first run, the second arrival forwards and the restart make three; turning round halfway
    // back added none.
    EXPECT_EQ(top->GetComponent<FadingVeil>()->finished, 3);

    tween->Kill();
    EXPECT_FALSE(tween->HasTween());
    EXPECT_FALSE(tween->IsComplete());
}

TEST_F(TweenAnimations, FadesWhatDeclaresAnAlphaEvenWithTimeStopped) {
    LoadScene(R"({"children": {
      "FadingVeil": {"FadingVeil": {}, "TweenAnimation": {"Kind": "Fade", "EndValue": [0, 0], "Duration": 0.3, "IgnoreTimeScale": true}},
      "Bare": {"TweenAnimation": {"Kind": "Fade", "AutoPlay": false}}}})");
    // Nothing on this object declares an Alpha, so there is nothing to fade.
    EXPECT_FALSE(Find<TweenAnimation>("Test/Bare")->IsValid());
    Time::SetScale(0);
    StepSeconds(0.4);
    EXPECT_EQ(Find<FadingVeil>("Test/FadingVeil")->Alpha, 0);
    EXPECT_TRUE(Find<TweenAnimation>("Test/FadingVeil")->IsComplete());
}
