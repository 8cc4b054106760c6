/*
 * Drives timers by stepping game time and checks when they complete, pause, loop, get cancelled or
 * die with an owner. Registering a timer hands it to a manager object in the scene, which advances
 * its timers in one pass per frame from the next frame on. Most tests count completions in a
 * shared counter, so an extra or a missing callback shows as a wrong count.
 */
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/Other/Timer/CustomTimer.h"

using namespace Adv;

namespace {

class CustomTimerTest : public GameTest {
protected:
    void SetUp() override { LoadScene(R"({"children": {"Owner": {}}})"); }

    /// Steps until game time reaches `seconds`.
    void StepTo(double seconds) {
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // cost an extra frame. The second argument bounds the wait.
        StepUntil([&] { return Time::Now() >= seconds - 1e-6; }, seconds + 5);
    }

    std::shared_ptr<CustomTimer> Register(float duration, bool looped = false, bool realTime = false) {
        // The empty argument is the per-frame update callback, which the tests using this helper
        // don't need.
        return CustomTimer::Register(
            duration, [this] { ++completions; }, {}, looped, realTime);
    }

    int completions = 0;
};

TEST_F(CustomTimerTest, ATimerCompletesOnceAtItsTimeAndIsDropped) {
    StepTo(10);
    const auto timer = Register(2);
    std::vector<float> updates;
    const auto watched = CustomTimer::Register(2, {}, [&](float elapsed) { updates.push_back(elapsed); });
    Step();
    EXPECT_EQ(updates.size(), 1u) << "advanced from the next frame on";
    StepUntil([&] { return completions > 0; });
    // Started at 10 for 2 s, the timer has to fire in the first frame at or after 12, hence a
    // window one frame of 1/30 s wide.
    EXPECT_GE(Time::Now(), 12 - 1e-6);
    EXPECT_LT(Time::Now(), 12 + 1.0 / 30);
    EXPECT_TRUE(timer->isCompleted());
    EXPECT_FLOAT_EQ(timer->GetRatioComplete(), 1);
    StepSeconds(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Find("CustomTimerManager"));
}

TEST_F(CustomTimerTest, PausingMovesTheCompletionBack) {
    StepTo(10);
    const auto timer = Register(2);
    StepTo(11);
    CustomTimer::Pause(timer);
    const float elapsed = timer->GetTimeElapsed();
    // One of the two seconds is used up at the pause. The five seconds from 11 to 16 don't count,
    // so completion moves from 12 to 17, and the checks at 16.9 and 17.1 enclose it.
    StepTo(16);
    EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), elapsed);
    CustomTimer::Resume(timer);
    StepTo(16.9);
    EXPECT_EQ(completions, 0);
    StepTo(17.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(CustomTimerTest, LoopingCancellingAndAllAtOnce) {
    const auto looped = Register(1, /*looped=*/true);
    // The extra 0.05 s keeps the third completion, due at 3 s, clear of frame rounding.
    StepSeconds(3.05);
    EXPECT_EQ(completions, 3);
    looped->Cancel();
    const float frozen = looped->GetTimeElapsed();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(looped->GetTimeElapsed(), frozen);
    EXPECT_TRUE(looped->isDone());

    // Cancelled after a second, a 4 s timer reads a quarter until it would have completed.
    const auto cancelled = Register(4);
    StepSeconds(1);
    cancelled->Cancel();
    EXPECT_NEAR(cancelled->GetRatioComplete(), 0.25, 0.02);
    StepSeconds(3.1);
    EXPECT_FLOAT_EQ(cancelled->GetRatioComplete(), 1);
    EXPECT_EQ(completions, 3);

    // Timers registered since the last pass are dropped, the others cancelled.
    const auto running = Register(1);
    Step();
    const auto fresh = Register(1);
    CustomTimer::CancelAllRegisteredTimers();
    StepSeconds(2);
    EXPECT_TRUE(running->isCancelled());
    // The fresh timer was discarded before it joined a pass, so it never reads as cancelled, yet
    // its callback doesn't run either: the count stays at 3.
    EXPECT_FALSE(fresh->isCancelled());
    EXPECT_EQ(completions, 3);
}

TEST_F(CustomTimerTest, AnOwnedTimerEndsWithItsOwner) {
    const Ref<SceneObject> owner = Find("Test/Owner");
    const auto timer =
        CustomTimerExtensions::AttachTimer(*owner->AddComponent<Component>(), 1, [this] { ++completions; });
    Step();
    DestroyNow(owner);
    StepSeconds(2);
    EXPECT_TRUE(timer->isDone());
    // Losing the owner makes a timer done without making it completed, so isDone alone doesn't
    // tell that the callback ran.
    EXPECT_FALSE(timer->isCompleted());
    EXPECT_EQ(completions, 0);
}

TEST_F(CustomTimerTest, OnlyARealTimeTimerRunsWhileTimeStands) {
    const auto game = Register(1);
    const auto real = Register(1, false, /*realTime=*/true);
    Time::SetScale(0);
    StepSeconds(2);
    EXPECT_TRUE(real->isCompleted());
    EXPECT_FALSE(game->isDone());
    EXPECT_FLOAT_EQ(game->GetTimeElapsed(), 0);
    // The scale is static state, so it is put back for whatever runs next.
    Time::SetScale(1);
}

TEST_F(CustomTimerTest, ACallbackThatThrowsEndsThatFramesPass) {
    ExpectError("lamp broke");
    // Thrown before it counts as complete, so it completes again in the next pass.
    int throws = 0;
    CustomTimer::Register(0.1f, [&throws] {
        if (throws++ == 0) throw std::runtime_error("lamp broke");
    });
    // Both timers are due at 0.1 s, and the first one throws before this one has its turn. In the
    // next pass the first completes normally, which makes two calls, and this one follows.
    const auto later = Register(0.1f);
    StepUntil([&] { return CountLogged("lamp broke") > 0; });
    EXPECT_EQ(completions, 0) << "the later timer waits for the next pass";
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(throws, 2);
    EXPECT_TRUE(later->isCompleted());
}

TEST_F(CustomTimerTest, ANewManagerIsMadeAfterItsSceneWent) {
    Register(5);
    Step();
    const Ref<SceneObject> manager = Find("CustomTimerManager");
    ASSERT_TRUE(manager);
    DestroyNow(manager);
    // With the old manager destroyed, registering has to create another one. The 5 s timer can't
    // complete within the half second stepped, so the one completion belongs to the new timer.
    Register(0.1f);
    StepSeconds(0.5);
    EXPECT_EQ(completions, 1);
}

} // namespace
