/*
 * Runs tweens on a small scene, stepping game time by hand and comparing positions, angles, scales
 * and callbacks at known moments. The fixture loads one parent carrying a watcher component and
 * one child box, which most checks animate. Tweens are started through static calls and advance
 * only as the tests step frames, so values set between the start call and the first step matter.
 * Callbacks write into counters or lists, which show both whether they ran and in what order.
 */
#include "support/GameTest.h"

#include "Engine/Motion/Tween.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Records what it sees when a wait of game time ends.
class TweenWatcher : public Component {
public:
    Routine ReadAfter(float seconds, Ref<SceneObject> object) {
        // Both values are copied at the moment the wait ends, so they show what had already
        // happened by then in that frame. Reading them after the step would also include later
        // work.
        co_await Seconds(seconds);
        seen = object->Position();
        callbacksBeforeWait = callbacks;
    }

    void Count() { ++callbacks; }

    Vec3 seen;
    int callbacks = 0;
    // -1 means the wait has not ended yet. The test steps until this is 0 or more, then sets it
    // back to -1 before the next duration.
    int callbacksBeforeWait = -1;
};

} // namespace

ENGINE_TYPE(TweenWatcher, Engine::Component);

class Tweening : public GameTest {
protected:
    void SetUp() override {
        top = LoadScene(R"({"TweenWatcher": {}, "children": {"Box": {"position": [10, 20, 5]}}})");
        box = top->Child(0);
        watcher = top->GetComponent<TweenWatcher>();
    }

    Ref<SceneObject> top;
    Ref<SceneObject> box;
    Ref<TweenWatcher> watcher;
};

TEST_F(Tweening, EndsExactlyBeforeAWaitOfTheSameLengthResumes) {
    for (const float seconds : {0.0f, 0.1f, 0.5f, 1.3f}) {
        // The goal has uneven fractions so that the exact comparison below fails if the last
        // update lands merely close to it.
        const Vec3 goal(seconds * 100 + 0.37f, -3.1f, 5);
        box->SetPosition({});
        // The tween starts before the routine with the same length, 0 seconds included. At the
        // moment the wait ends, the box must be on its goal and the completion counted.
        Tweens::Move(box, goal, seconds).SetEase(Ease::InOutCubic).OnComplete({watcher.Get(), &TweenWatcher::Count});
        watcher->StartRoutine(watcher->ReadAfter(seconds, box));
        StepUntil([&] { return watcher->callbacksBeforeWait >= 0; });
        EXPECT_EQ(watcher->seen, goal) << seconds;
        EXPECT_EQ(watcher->callbacksBeforeWait, watcher->callbacks) << seconds;
        watcher->callbacksBeforeWait = -1;
    }
    // One completion for each of the four durations, so none was missed or repeated.
    EXPECT_EQ(watcher->callbacks, 4);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(Tweening, ReadsItsStartAtTheFirstUpdateWhileFromJumpsAtOnce) {
    Tweens::Move(box, Vec2(100, 0), 1, Space::Local).SetEase(Ease::Linear);
    // Moving the box after the call changes the start: one frame of 1/30 s covers a thirtieth of
    // the way from 50 to 100. A start of 10, read at the call, would give 13 instead. The Vec2
    // goal leaves z at 5.
    box->SetLocalPosition({50, 0, 5});
    Step();
    EXPECT_NEAR(box->LocalPosition().x, 50 + 50 / 30.0f, 1e-3);
    EXPECT_EQ(box->LocalPosition().z, 5);
    // Ends the one-second move, which would otherwise still be running alongside the next one.
    Tweens::Kill(box);

    box->SetPosition({1, 2, 3});
    // From swaps the ends: the box jumps to the given point within the call and travels back to
    // where it stood.
    Tweens::Move(box, Vec3(-40, 0, 0), 0.5f).From();
    EXPECT_EQ(box->Position(), Vec3(-40, 0, 0));
    StepSeconds(0.6);
    EXPECT_EQ(box->Position(), Vec3(1, 2, 3));
}

TEST_F(Tweening, TurnsTheShortestWayAndKeepsTheSignOfAHalfTurn) {
    const struct {
        float start, goal, halfway;
    } cases[] = {{350, 10, 0}, {10, 350, 0}, {90, 270, -0.5f}, {90, -90, 0}, {0, 180, 90}, {0, -180, 270}};
    for (const auto& turn : cases) {
        box->SetLocalAngle(turn.start);
        Tweens::Rotate(box, {0, 0, turn.goal}, 1).SetEase(Ease::Linear);
        StepSeconds(0.5);
        const float expected = turn.halfway < 0 ? 180 : turn.halfway;
        // DeltaAngle compares directions, so 270 and -90 count as equal.
        EXPECT_NEAR(DeltaAngle(box->LocalAngle(), expected), 0, 1e-3) << turn.start << " to " << turn.goal;
        Tweens::Complete(box);
        EXPECT_NEAR(DeltaAngle(box->LocalAngle(), turn.goal), 0, 1e-4);
    }

    box->SetLocalAngle(10);
    Tweens::Rotate(box, {0, 0, 350}, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(box->LocalAngle(), 350);
    StepSeconds(0.5);
    EXPECT_NEAR(DeltaAngle(box->LocalAngle(), 0), 0, 1e-3) << "a turn from also goes the short way";
}

TEST_F(Tweening, PerTargetCallsCompleteOrKillOnlyThatTarget) {
    const Ref<SceneObject> other = SceneObject::Create("Other");
    std::vector<std::string> done;
    // The returned callback keeps its own copy of the name but refers to the shared list, which
    // must outlive the tweens.
    const auto note = [&](std::string name) { return [&done, name] { done.push_back(name); }; };
    Tweens::Move(box, Vec3(1, 1, 1), 5).OnComplete(note("move"));
    Tweens::Scale(box, Vec3(2), 5).OnComplete(note("scale"));
    Tweens::Move(other, Vec3(9, 9, 9), 5).OnComplete(note("other"));

    EXPECT_EQ(Tweens::Complete(box), 2);
    EXPECT_THAT(done, ElementsAre("move", "scale"));
    EXPECT_EQ(box->Position(), Vec3(1, 1, 1));
    EXPECT_EQ(box->LocalScale(), Vec3(2));
    EXPECT_TRUE(Tweens::IsTweening(other));

    Tweens::Move(box, Vec3(5, 5, 5), 5).OnComplete(note("silent"));
    // The box still jumps to its goal; only the callback is left out, so "silent" never reaches
    // the list.
    Tweens::Complete(box, /*withCallbacks=*/false);
    EXPECT_EQ(box->Position(), Vec3(5, 5, 5));
    Tweens::Kill(other);
    // Longer than the 5 second tweens, so a killed tween that was still running would have moved
    // the other object and added its name by now.
    StepSeconds(6);
    EXPECT_THAT(done, ElementsAre("move", "scale"));
    EXPECT_EQ(other->Position(), Vec3());
}

TEST_F(Tweening, GoesOnWhileInactiveAndDiesSilentlyWithItsTarget) {
    int calls = 0;
    Tweens::Move(box, Vec3(10, 0, 0), 0.5f).OnComplete([&] { ++calls; });
    box->SetActive(false);
    StepSeconds(0.6);
    EXPECT_EQ(box->Position(), Vec3(10, 0, 0));
    EXPECT_EQ(calls, 1);

    Tweens::Move(box, Vec3(20, 0, 0), 0.5f).OnComplete([&] { ++calls; });
    // The setter counts as well, so a total that stays at 1 shows that this tween neither updated
    // nor completed after its target was destroyed.
    Tweens::Value(
        watcher, [] { return 0.0f; }, [&](float) { ++calls; }, 1, 0.5f);
    Destroy(box);
    DestroyNow(watcher);
    StepSeconds(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(Tweening, SequencesChainAndJoin) {
    std::vector<std::string> order;
    const auto note = [&](std::string name) { return [&order, name] { order.push_back(name); }; };
    Tweens::Sequence()
        .Append(Tweens::Scale(box, Vec3(1.5f), 0.15f).OnComplete(note("grow")))
        .Append(Tweens::Scale(box, Vec3(0.75f), 0.4f))
        .Join(Tweens::Move(box, Vec3(100, 0, 0), 0.4f).OnComplete(note("move")))
        .OnComplete(note("all"));
    // Four frames are 0.133 s, short of the 0.15 s of the first tween; the fifth reaches 0.167 s.
    // Only then may the appended scale and the move joined to it begin.
    Step(4);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(box->Position(), Vec3(10, 20, 5)) << "the move starts after the first step";
    Step();
    EXPECT_THAT(order, ElementsAre("grow"));
    // Reaches 0.667 s in all, past the 0.55 s of the sequence. The joined move reports before the
    // sequence as a whole does.
    StepSeconds(0.5);
    EXPECT_THAT(order, ElementsAre("grow", "move", "all"));
    EXPECT_EQ(box->LocalScale(), Vec3(0.75f));
    EXPECT_EQ(box->Position(), Vec3(100, 0, 0));
}

TEST_F(Tweening, ValuesGoThroughTheirSetters) {
    Vec2 anchored(10, 10);
    Rgba tint = Rgba::White();
    Tweens::Value(
        watcher, [&] { return anchored; }, [&](Vec2 value) { anchored = value; }, Vec2(50, -10), 0.4f)
        .SetEase(Ease::OutSine);
    Tweens::Value(
        watcher, [&] { return tint; }, [&](Rgba value) { tint = value; }, Rgba::Clear(), 0.4f)
        .SetEase(Ease::Linear);
    // Set after the tween was made but before its first update, so the tween starts from 0 and not
    // from 10. At half time sine-out has covered about 0.71 of the way, near 35.
    anchored = {0, 0};
    StepSeconds(0.2);
    EXPECT_GT(anchored.x, 25) << "sine-out is past the middle at half time, from where the value was next frame";
    EXPECT_NEAR(tint.a, 0.5f, 1e-4);
    EXPECT_EQ(Tweens::Complete(top), 2) << "a component's tweens count as its object's";
    EXPECT_EQ(anchored, Vec2(50, -10));
    EXPECT_EQ(tint, Rgba::Clear());
}

TEST_F(Tweening, FloatsUnscaledTimeSnapAndCompleteAll) {
    std::vector<float> steps;
    // A length of zero still calls the setter, once, with the end value.
    Tweens::Float(watcher, 0, 1, 0, [&](float value) { steps.push_back(value); });
    Step();
    EXPECT_THAT(steps, ElementsAre(1.0f));

    // With game time stopped, only the unscaled move advances; the scale tween waits at 1.
    // Snapping rounds the positions on the way as well as the goal, where 0.4 becomes 0 and 10.6
    // becomes 11.
    Time::SetScale(0);
    Tweens::Move(box, Vec3(0.4f, 10.6f, 0), 1).SetUnscaled().SetSnap();
    Tweens::Scale(box, Vec3(3), 1);
    StepSeconds(0.5);
    EXPECT_EQ(box->Position(), glm::round(box->Position()));
    EXPECT_EQ(box->LocalScale(), Vec3(1));
    StepSeconds(0.6);
    EXPECT_EQ(box->Position(), Vec3(0, 11, 0));
    // The move has ended by itself after 1.1 s, so the stalled scale tween is the only one left to
    // complete.
    EXPECT_EQ(Tweens::CompleteAll(), 1);
    EXPECT_EQ(box->LocalScale(), Vec3(3));
}
