/*
 * Runs a small door controller through its states and checks the pose, the parameters and the
 * calls its clips make. The fixture writes two clips and a controller as JSON, then loads an
 * animated object with a lamp on itself and another on its child; the clip's curves drive the
 * child's lamp, while its events ring the lamp beside the animator. Steps last 1/30 s and the
 * opening clip 0.5 s, so at normal speed a frame adds 1/15 to the normalized time.
 */
#include "support/GameTest.h"

#include "Engine/Motion/AnimationClip.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Motion/AnimatorController.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Stands in for a game component that clips animate: curves write the public fields, and events
// call Ring by name, which works although it is private because the type registration below lists
// it.
class AnimatedLamp : public Component {
public:
    float Level = 0;
    Rgba Tint;
    std::vector<int> rings;
    int written = 0;

private:
    void Ring(int loudness) { rings.push_back(loudness); }
    // Counts the notices that fields were written from outside, so a test can tell that the
    // animator announces its changes.
    void OnFieldsWritten() override { ++written; }
};

/// Picks a number as its state begins, as a random pick would.
class CountStateEntries : public StateBehaviour {
public:
    // Writes a parameter from inside the state's entry, so the count also shows how often the
    // state was entered.
    void OnStateEnter(Animator& animator, int) override {
        animator.SetInteger("Entries", animator.GetInteger("Entries") + 1);
    }
};

} // namespace

ENGINE_TYPE(AnimatedLamp, Engine::Component, Level, Tint, Ring);
ENGINE_TYPE(CountStateEntries, Engine::StateBehaviour);

class Animating : public GameTest {
protected:
    // The clips are written before the controller that names them, and all of them before the
    // scene loads. Opening is reached by the trigger Open while Locked is false, and is left for
    // Done at its end with a 0.2 s blend.
    void SetUp() override {
        WriteResource("Anim/Open.json", R"({"$type": "AnimationClip", "Length": 0.5,
          "Curves": [{"Field": "LocalPosition", "Keys": [[0, 0, 0], [0.5, 100, 0]]},
                     {"Path": "Bulb", "Component": "AnimatedLamp", "Field": "Level", "Keys": [[0, 0], [0.5, 1]]},
                     {"Path": "Bulb", "Component": "AnimatedLamp", "Field": "Tint", "Keys": [[0, 1, 1, 1, 1], [0.5, 1, 0, 0, 0.5]]}],
          "Events": [{"Time": 0.25, "Method": "Ring", "Argument": 3}]})");
        WriteResource("Anim/Idle.json", R"({"$type": "AnimationClip", "Loop": true, "Length": 1,
          "Events": [{"Time": 0, "Method": "Ring", "Argument": 0}]})");
        WriteResource("Anim/Door.json", R"({"$type": "AnimatorController",
          "Parameters": [{"Name": "Open"}, {"Name": "Locked", "Kind": "Bool"}, {"Name": "Entries", "Kind": "Int"},
                         {"Name": "Wind", "Kind": "Float", "Default": 0.5}],
          "Layers": [{"States": [{"Name": "Idle", "Clip": "Anim/Idle"},
                                 {"Name": "Opening", "Clip": "Anim/Open", "Behaviours": [{"$type": "CountStateEntries"}]},
                                 {"Name": "Done"}],
                      "Transitions": [
                        {"From": "Idle", "To": "Opening", "Conditions": [{"Parameter": "Open"}, {"Parameter": "Locked", "Mode": "IfNot"}]},
                        {"From": "Opening", "To": "Done", "HasExitTime": true, "Duration": 0.2}]},
                     {"Name": "Glow", "States": [{"Name": "Pulse"}]}]})");
        top = LoadScene(
            R"({"Animator": {"Controller": "Anim/Door"}, "AnimatedLamp": {}, "children": {"Bulb": {"AnimatedLamp": {}}}})");
        animator = top->GetComponent<Animator>();
        bulb = Find<AnimatedLamp>("Test/Bulb");
    }

    Ref<SceneObject> top;
    Ref<Animator> animator;
    Ref<AnimatedLamp> bulb;
};

TEST_F(Animating, TriggersTakeTheirTransitionInTheSameFrameAndTimeGrowsPastTheEnd) {
    animator->SetBool("Locked", true);
    animator->SetTrigger("Open");
    // The trigger is not used up while Locked blocks the transition: it stays set through these
    // three steps and fires once the lock is off.
    Step(3);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle")) << "a condition still fails";

    animator->SetBool("Locked", false);
    Step();
    EXPECT_TRUE(animator->CurrentState().IsName("Opening"));
    EXPECT_EQ(animator->GetInteger("Entries"), 1);
    EXPECT_EQ(animator->CurrentClip()->Name(), "Open");
    EXPECT_EQ(animator->CurrentState().length, 0.5f);

    // The bound is just under 1 because adding up steps of 1/30 s in floats may fall a hair short
    // of the end.
    StepUntil([&] { return animator->CurrentState().normalizedTime >= 0.99999f; }, 1);
    EXPECT_EQ(top->LocalPosition(), Vec3(100, 0, 0));
    EXPECT_EQ(bulb->Level, 1);
    EXPECT_EQ(bulb->Tint, (Rgba{1, 0, 0, 0.5f}));
    EXPECT_GT(bulb->written, 0);
    // Idle's event at time 0 rang once with 0, and the opening clip's event at 0.25 s once with 3.
    EXPECT_THAT(top->GetComponent<AnimatedLamp>()->rings, ElementsAre(0, 3));

    // No exit time is given, so the blend begins as the clip ends.
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->NextState().IsName("Done"));
    Step(3);
    // During the blend the old state stays current and its time runs on: three frames add 3 / 15 =
    // 0.2, which gives about 1.2.
    EXPECT_GT(animator->CurrentState().normalizedTime, 1.1f);
    // With the 0.1 s already spent, this goes past the 0.2 s blend.
    StepSeconds(0.2);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->CurrentState().IsName("Done"));
    EXPECT_EQ(animator->GetInteger("Entries"), 1);
}

TEST_F(Animating, PlayHoldsAStateAtATimeEvenEveryFrame) {
    // The repeated 0.5 checks that an explicit time also sets back a state that is already
    // playing.
    for (const float at : {0.2f, 0.5f, 0.5f, 0.9f}) {
        animator->Play("Opening", -1, at);
        EXPECT_NEAR(top->LocalPosition().x, at * 100, 1e-3) << "the pose is set inside the call";
        Step();
        // The step after Play does not advance the time, so calling Play in every frame pins the
        // pose.
        EXPECT_NEAR(animator->CurrentState().normalizedTime, at, 1e-6);
        EXPECT_NEAR(top->LocalPosition().x, at * 100, 1e-3);
    }
    // The state goes on from 0.9 to about 0.97; a restart would have dropped it to the beginning.
    animator->Play("Opening");
    Step();
    EXPECT_GT(animator->CurrentState().normalizedTime, 0.9f) << "without a time, the playing state goes on";

    // No layer is given, and the state is found in the second one.
    animator->Play(Animator::StringToHash("Pulse"));
    EXPECT_TRUE(animator->CurrentState(1).IsName("Pulse"));
    // The first layer has no name in the JSON and answers to this one.
    EXPECT_EQ(animator->GetLayerIndex("Base Layer"), 0);
    EXPECT_EQ(animator->GetLayerIndex("Glow"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Shine"), -1);
}

TEST_F(Animating, ParametersSpeedAndClock) {
    EXPECT_TRUE(animator->HasParameter(Animator::StringToHash("Wind")));
    EXPECT_FALSE(animator->HasParameter("Rain"));
    EXPECT_EQ(animator->GetFloat("Wind"), 0.5f);
    animator->SetFloat("Wind", 2);
    animator->SetInteger("Entries", 7);
    EXPECT_EQ(animator->GetFloat("Wind"), 2);
    EXPECT_EQ(animator->GetInteger("Entries"), 7);

    animator->Play("Opening", 0, 0);
    Step();
    animator->Speed = 2;
    Time::SetScale(0);
    Step(3);
    const float stopped = animator->CurrentState().normalizedTime;
    EXPECT_NEAR(stopped, 0, 1e-6) << "game time is stopped";
    animator->UnscaledTime = true;
    Step(3);
    // Three frames at double speed are 3 x 2 / 30 = 0.2 s, and over a 0.5 s clip that is 0.4.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 3 * 2 / 30.0f / 0.5f, 1e-4);

    animator->SetController(nullptr);
    Step();
    EXPECT_EQ(animator->LayerCount(), 0);
    EXPECT_FALSE(animator->IsInTransition());
    // Setting the controller again starts afresh: the first state, and Wind at its default and not
    // at the 2 set earlier.
    animator->SetController(Resources::Load<AnimatorController>("Anim/Door"));
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    EXPECT_EQ(animator->GetFloat("Wind"), 0.5f);
}

TEST_F(Animating, MistakesInAControllerAreReportedByName) {
    WriteResource("Anim/Bad.json", R"({"$type": "AnimatorController", "Layers": [{"States": [{"Name": "A"}],
      "Transitions": [{"From": "A", "To": "B"}]}]})");
    // The expected error is announced before the load that raises it. The whole controller is
    // refused, so the load gives null and not a controller lacking one transition.
    ExpectError("a transition names no state \"B\"");
    EXPECT_FALSE(Resources::Load<AnimatorController>("Anim/Bad"));
}
