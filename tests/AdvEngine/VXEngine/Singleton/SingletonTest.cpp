/*
 * Checks components that exist once per run and the shared host that steps coroutines on behalf of
 * other components. Lamplighter records what a request sees during its own creation, and
 * RoutineClock offers two routines that leave their progress in its fields. The tests load small
 * scenes, advance frames by hand and then read those fields, the log and the host's count of
 * running routines. Frame numbers matter throughout, since a routine runs up to its first wait
 * inside the call that adds it.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Singleton/CoroutineManager.h"

using namespace VX;

namespace SingletonTests {

class Lamplighter : public SingletonMB<Lamplighter> {
public:
    int destroyedCleanUps = 0;
    // Filled by a request made inside OnCreate, so the instance has to be registered before that
    // hook runs; otherwise the request could not find it.
    Ref<Lamplighter> seenWhileCreating;

private:
    void OnCreate() override { seenWhileCreating = Instance(); }
    void InnerDestroy() override { ++destroyedCleanUps; }
};

/// Counts its own steps on the shared host.
class RoutineClock : public Component {
public:
    int steps = 0;
    // Stays at -1 until WaitLong passes its wait, then holds the frame number at which the routine
    // resumed, not a number of steps.
    int64_t stepsAfterLongWait = -1;

    Routine Tick() {
        // Does not end by itself, so it runs until the host stops or drops it. Each resumption
        // adds one step.
        while (true) {
            ++steps;
            co_await NextFrame();
        }
    }
    Routine WaitLong() {
        // Asks for five seconds, but on the shared host the wait lasts a single frame.
        co_await Seconds(5);
        stepsAfterLongWait = Time::FrameCount();
    }
};

} // namespace SingletonTests

// The test scenes name these types in their JSON, and CreateByName looks one up by its full name,
// written with a dot where C++ has a double colon.
ENGINE_TYPE(SingletonTests::Lamplighter, Engine::Component);
ENGINE_TYPE(SingletonTests::RoutineClock, Engine::Component);

using namespace SingletonTests;
using SingletonComponents = GameTest;

TEST_F(SingletonComponents, FirstRequestMakesOneObjectUnderThePersistentRoot) {
    Launch();
    const Ref<Lamplighter> lamplighter = Lamplighter::Instance();
    ASSERT_TRUE(lamplighter);
    EXPECT_EQ(lamplighter, Lamplighter::Instance());
    EXPECT_EQ(lamplighter->Owner().Name(), "(singleton) SingletonTests.Lamplighter");
    EXPECT_EQ(lamplighter->Owner().Parent()->Name(), "(singletons)");
    EXPECT_EQ(lamplighter->Owner().GetScene(), Scenes::Persistent());
    // Asking again from its own creation finds the one being made.
    EXPECT_EQ(lamplighter->seenWhileCreating, lamplighter);
    EXPECT_EQ(FindComponents<Lamplighter>().size(), 1u);
}

TEST_F(SingletonComponents, AdoptsTheOneASceneHoldsAndWarnsOfTwo) {
    LoadScene(R"({"Lamplighter": {}})", "Street");
    const Ref<Lamplighter> adopted = Lamplighter::Instance();
    EXPECT_EQ(adopted->Owner().Name(), "Street");
    EXPECT_EQ(CountLogged("[Singleton] Using instance already created: Street"), 1);
    Relaunch();

    // The first half of the test logs this line as well, so a baseline is taken; finding two
    // instances must not add another.
    const int adoptedBefore = CountLogged("Using instance already created");
    LoadScene(R"({"children": {"A": {"Lamplighter": {}}, "B": {"Lamplighter": {}}}})", "Square");
    // Registered ahead of the request, because the request is what discovers the duplicate. The
    // error does not leave the caller empty-handed: the component on A, the first child, is
    // returned.
    ExpectError("[Singleton type = Lamplighter] Something went really wrong  - there should never be more than 1");
    EXPECT_EQ(Lamplighter::Instance()->Owner().Name(), "A");
    EXPECT_EQ(CountLogged("Using instance already created"), adoptedBefore);
}

TEST_F(SingletonComponents, OnceDestroyedNeverMadeAgainInThatRun) {
    Launch();
    const Ref<Lamplighter> first = Lamplighter::Instance();
    DestroyNow(first->Owner());
    Step();
    EXPECT_FALSE(Lamplighter::Instance());
    // Loading another scene does not lift the ban on making a new instance; the relaunch further
    // down does.
    LoadScene(R"({})", "Elsewhere");
    EXPECT_FALSE(Lamplighter::Instance());
    EXPECT_TRUE(FindComponents<Lamplighter>().empty());

    Relaunch();
    EXPECT_TRUE(Lamplighter::Instance());
}

TEST_F(SingletonComponents, TheStartUpListReachesTypesByFullName) {
    Launch();
    // Besides returning a result that tests true, the call makes the component, as the count after
    // it shows. An unknown name gives a false result.
    EXPECT_TRUE(VX::Singletons::CreateByName("SingletonTests.Lamplighter"));
    EXPECT_EQ(FindComponents<Lamplighter>().size(), 1u);
    EXPECT_FALSE(VX::Singletons::CreateByName("SingletonTests.Nobody"));
}

using SharedRoutines = GameTest;

TEST_F(SharedRoutines, EveryWaitCountsAsOneFrame) {
    const Ref<RoutineClock> clock = LoadScene(R"({"RoutineClock": {}})")->GetComponent<RoutineClock>();
    const int64_t start = Time::FrameCount();
    // The routine reaches its wait inside this call, at frame start. It resumes on the first of
    // the two frames stepped below, which is why start + 1 is recorded.
    CoroutineManager::Instance()->AddCoroutine(clock, clock->WaitLong());
    Step(2);
    EXPECT_EQ(clock->stepsAfterLongWait, start + 1);
}

TEST_F(SharedRoutines, HeldWhileTheOwnerIsInactiveAndDroppedWithIt) {
    LoadScene(R"({"children": {"Gear": {"RoutineClock": {}}}})");
    const Ref<RoutineClock> clock = Find<RoutineClock>("Test/Gear");
    const Ref<CoroutineManager> host = CoroutineManager::Instance();
    host->AddCoroutine(clock, clock->Tick());
    EXPECT_EQ(clock->steps, 1); // the first step runs inside the call

    Step(3);
    // One step from the call that added the routine and one for each of the three frames.
    EXPECT_EQ(clock->steps, 4);
    clock->Owner().SetActive(false);
    Step(10);
    const int held = clock->steps;
    EXPECT_EQ(held, 5); // the step that was due when it was deactivated
    clock->Owner().SetActive(true);
    Step(3);
    EXPECT_GT(clock->steps, held);

    DestroyNow(clock->Owner());
    Step(2);
    // Tick would go on forever, so a count of zero shows that the host let go of it together with
    // its destroyed owner.
    EXPECT_EQ(host->RunningCount(), 0u);
}

TEST_F(SharedRoutines, StoppingAnOwnerLeavesTheOthersRunning) {
    LoadScene(R"({"children": {"A": {"RoutineClock": {}}, "B": {"RoutineClock": {}}}})");
    const Ref<RoutineClock> a = Find<RoutineClock>("Test/A");
    const Ref<RoutineClock> b = Find<RoutineClock>("Test/B");
    const Ref<CoroutineManager> host = CoroutineManager::Instance();
    // Three routines for one owner, so that stopping has to remove all of them and not just the
    // first it finds.
    for (int i = 0; i < 3; ++i) host->AddCoroutine(a, a->Tick());
    host->AddCoroutine(b, b->Tick());

    host->StopClassCoroutines(a);
    // A null owner matches nothing: b's routine must still be counted afterwards.
    host->StopClassCoroutines(nullptr);
    EXPECT_EQ(host->RunningCount(), 1u);
    const int aSteps = a->steps;
    Step(4);
    EXPECT_EQ(a->steps, aSteps);
    // One step inside AddCoroutine plus four frames; stopping a must not cost b a frame.
    EXPECT_EQ(b->steps, 5);
}
