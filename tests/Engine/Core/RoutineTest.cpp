/*
 * Runs coroutines on a Host component and checks when their steps happen. StartRoutine runs a
 * routine to its first wait, and frames advanced by the test carry it on from there. Each step
 * adds a line to the host's list, so comparing that list shows order and timing together. The
 * tests also cover what ends a routine early: an exception, a stop, or the loss of its host.
 */
#include "support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Host : public Component {
public:
    std::vector<std::string> steps;

    // The label is added only once the wait is over, so a missing label means that the wait never
    // ended.
    Routine Sleep(Wait wait, std::string label) {
        co_await wait;
        steps.push_back(std::move(label));
    }
    Routine Twice() {
        steps.push_back("first step");
        co_await NextFrame();
        steps.push_back("second step");
    }
    // Takes a routine that has not been started; awaiting it is what runs it.
    Routine Outer(Routine inner) {
        co_await inner;
        steps.push_back("outer after inner");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("the wick broke");
    }
    Routine CatchesInner() {
        try {
            co_await Throws();
        } catch (const std::runtime_error& error) {
            steps.push_back(error.what());
        }
    }
    Routine StopsItself() {
        steps.push_back("before stop");
        // Stops the running routine as well, but takes effect at its next co_await.
        StopAllRoutines();
        steps.push_back("runs to its next wait");
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine AwaitsAll(Ref<Host> other) {
        // The other routine starts here, so both waits run side by side and the longer one, 1 s,
        // decides. Its label goes to the list of other, not to this one.
        co_await WaitForAll(*this, {Seconds(0.5f), other->StartRoutine(other->Sleep(Seconds(1), "other slept"))});
        steps.push_back("all done");
    }
};

class RoutineSteps : public GameTest {
protected:
    /// How many frames pass before the routine is over.
    int FramesUntilDone(const Routine& routine) {
        int frames = 0;
        // The limit turns a routine that never ends into a wrong count instead of a hang.
        for (; !routine.IsDone() && frames < 1000; ++frames) Step();
        return frames;
    }
};

} // namespace

ENGINE_TYPE(Host, Engine::Component);

TEST_F(RoutineSteps, TheFirstStepRunsInsideTheStartAndEachWaitEndsOnTime) {
    Launch();
    const Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    const Routine twice = host->StartRoutine(host->Twice());
    EXPECT_THAT(host->steps, ElementsAre("first step"));
    EXPECT_TRUE(twice.IsRunning());

    struct Case {
        Wait wait;
        int frames;
    };
    // At 30 frames a second, 0.5 s is 15 frames. A condition that holds at once goes straight on.
    const std::vector<Case> cases = {{NextFrame(), 1},
                                     {Seconds(0.5f), 15},
                                     {RealSeconds(0.5f), 15},
                                     {Until([] { return true; }), 0},
                                     {Seconds(0), 1}};
    for (const Case& c : cases) {
        // Seconds(0) still costs a frame, while a condition that already holds costs none.
        const Routine routine = host->StartRoutine(host->Sleep(c.wait, "slept"));
        EXPECT_EQ(FramesUntilDone(routine), c.frames);
    }
}

TEST_F(RoutineSteps, GameWaitsFreezeWhileTimeIsStoppedButFramesGoOn) {
    Launch();
    const Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    Time::SetScale(0);
    const Routine game = host->StartRoutine(host->Sleep(Seconds(0.1f), "game"));
    const Routine real = host->StartRoutine(host->Sleep(RealSeconds(0.1f), "real"));
    const Routine frame = host->StartRoutine(host->Sleep(NextFrame(), "frame"));
    // At scale 0 no game time passes, so the 0.1 s of "game" are still whole after a full second.
    StepSeconds(1);
    EXPECT_EQ(Time::Delta(), 0.0f);
    EXPECT_THAT(host->steps, ElementsAre("frame", "real"));
    Time::SetScale(1);
    StepSeconds(0.2);
    EXPECT_THAT(host->steps, ElementsAre("frame", "real", "game"));
}

TEST_F(RoutineSteps, AwaitedRoutinesRunInsideTheirCallerAndPassOnWhatTheyThrow) {
    Launch();
    const Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    host->StartRoutine(host->Outer(host->Twice()));
    // The start went through Outer into Twice, up to the wait in there.
    EXPECT_THAT(host->steps, ElementsAre("first step"));
    // One frame finishes the inner routine and its caller together, with no extra frame between
    // them.
    Step();
    EXPECT_THAT(host->steps, ElementsAre("first step", "second step", "outer after inner"));

    host->steps.clear();
    host->StartRoutine(host->CatchesInner());
    Step(2);
    EXPECT_THAT(host->steps, ElementsAre("the wick broke"));

    // Nobody awaits this one, so the exception ends up in the log and the routine counts as done.
    ExpectError("the wick broke");
    const Routine failing = host->StartRoutine(host->Throws());
    Step(2);
    EXPECT_TRUE(failing.IsDone());
}

TEST_F(RoutineSteps, AWaitOnAnotherHostsRoutineEndsWhenThatRoutineEndsOrDies) {
    Launch();
    const Ref<Host> waiter = SceneObject::Create("Waiter")->AddComponent<Host>();
    const Ref<Host> other = SceneObject::Create("Other")->AddComponent<Host>();
    const Routine forever = other->StartRoutine(other->Sleep(Until([] { return false; }), "never"));
    // A routine can itself be used as a wait.
    const Routine waiting = waiter->StartRoutine(waiter->Sleep(forever, "the other ended"));
    Step(3);
    EXPECT_TRUE(waiting.IsRunning());
    // The condition never holds, so only the death of its host can end that routine; the waiter
    // goes on all the same.
    DestroyNow(&other->Owner());
    Step(2);
    EXPECT_THAT(waiter->steps, ElementsAre("the other ended"));

    waiter->StartRoutine(waiter->AwaitsAll(SceneObject::Create("Third")->AddComponent<Host>()));
    // Past the 0.5 s wait but short of the 1 s one, so nothing is added yet.
    StepSeconds(0.9);
    EXPECT_THAT(waiter->steps, ElementsAre("the other ended"));
    StepSeconds(0.2);
    EXPECT_THAT(waiter->steps, ElementsAre("the other ended", "all done"));
}

TEST_F(RoutineSteps, DeactivationStopsThemDisablingDoesNotAndAnInactiveHostStartsNone) {
    Launch();
    const Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    const Routine survives = host->StartRoutine(host->Sleep(Seconds(0.1f), "survived disabling"));
    host->SetEnabled(false);
    StepSeconds(0.2);
    EXPECT_THAT(host->steps, ElementsAre("survived disabling"));

    const Routine dies = host->StartRoutine(host->Sleep(Seconds(0.1f), "never"));
    host->Owner().SetActive(false);
    // Done at once, without a frame in between.
    EXPECT_TRUE(dies.IsDone());
    // Refused before its first step, which is why "first step" does not appear below.
    const Routine refused = host->StartRoutine(host->Twice());
    EXPECT_TRUE(refused.IsDone());
    EXPECT_EQ(CountLogged("cannot start on an inactive object"), 1);
    // Coming back to life does not resume what was stopped.
    host->Owner().SetActive(true);
    StepSeconds(0.2);
    EXPECT_THAT(host->steps, ElementsAre("survived disabling"));

    host->StartRoutine(host->StopsItself());
    Step(2);
    EXPECT_THAT(host->steps, ElementsAre("survived disabling", "before stop", "runs to its next wait"));
}

TEST_F(RoutineSteps, AHostMaySteerARoutineByHand) {
    Launch();
    const Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    // Not started: the call alone runs nothing. Each Step by hand goes on to the next wait,
    // without waiting for a frame, and returns whether there is more to come.
    const Routine routine = host->Twice();
    EXPECT_TRUE(routine.Step());
    EXPECT_THAT(host->steps, ElementsAre("first step"));
    EXPECT_FALSE(routine.Step());
    EXPECT_THAT(host->steps, ElementsAre("first step", "second step"));
}
