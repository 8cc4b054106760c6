/*
 * Runs small scenes through a launched game and checks what the wind, difficulty, move lock,
 * flashing hint, timeline focus and top camera effects leave on other objects. Most tests build a
 * scene from JSON, change one input through a manager or a component, and step the clock before
 * reading the result. The wind manager reports through static events, so those tests collect the
 * values with listeners and judge the whole series. The flashing test runs on the profile fixture
 * instead, because its count has to be saved between scene loads.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Profile/ProfileFixture.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/DifficultyObject.h"
#include "AdvEngine/VXEngine/Effects/CameraFXTop.h"
#include "AdvEngine/VXEngine/Effects/FlashingEffect.h"
#include "AdvEngine/VXEngine/Effects/Wind/WindManager.h"
#include "AdvEngine/VXEngine/Effects/Wind/WindVelocity.h"
#include "AdvEngine/VXEngine/Effects/Wind/WindVelocityReciever.h"
#include "AdvEngine/VXEngine/MovesLocker.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Motion/Timeline.h"

using namespace VX;

namespace {

class SmallEffects : public GameTest {
protected:
    void SetUp() override { Launch(); }
};

// The burst of 150 with no further rate and a lifetime of 10 keeps the live count fixed while the
// wind is applied. The multiplier gives -40 * 0.5 = -20, and that value replaces the x velocity of
// each particle whatever its start speed was. The buffer size of 300 follows the 150 live
// particles, not the MaxParticles of 200.
TEST_F(SmallEffects, AReceiverPutsTheWindOnItsParticlesAndItsAnimation) {
    LoadScene(R"({"children": {"Grass": {
        "ParticleSystem": {"Rate": 0, "Burst": 150, "MaxParticles": 200, "Lifetime": 10, "StartSpeed": 3},
        "Animator": {}, "WindVelocityReciever": {"VelocityMultiplier": 0.5}}}})");
    Step(2);
    const Ref<WindVelocityReciever> receiver = Find<WindVelocityReciever>("Test/Grass");
    const Ref<ParticleSystem> particles = Find<ParticleSystem>("Test/Grass");
    ASSERT_EQ(particles->ParticleCount(), 150);
    receiver->ChangeVelocity(-40);
    EXPECT_EQ(receiver->Velocity, -20);
    EXPECT_TRUE(std::ranges::all_of(particles->Particles(), [](const Particle& one) { return one.velocity.x == -20; }));
    EXPECT_EQ(WindVelocityReciever::ParticleBufferSize(), 300u) << "twice the live count";
    EXPECT_FLOAT_EQ(Find<Animator>("Test/Grass")->Speed, 1.4f);
}

TEST_F(SmallEffects, TheVelocityGlidesOverTheChangePeriodAndGustsRiseAndFall) {
    const Ref<WindManager> wind = WindManager::Instance();
    ASSERT_TRUE(wind);
    LoadScene(R"({"children": {"Grass": {"WindVelocityReciever": {}},
        "Wind": {"WindVelocity": {"Objects": ["../Grass"]}}}})");
    const Ref<WindVelocity> velocity = Find<WindVelocity>("Test/Wind");
    std::vector<float> forces;
    WindManager::OnWindBlowChange.Add([&forces](float force) { forces.push_back(force); });

    // Both timers are set by hand because the manager otherwise draws the period at random. With 5
    // of 10 seconds left, the glide towards 40 stands at 40 * (1 - 5 / 10) = 20. One frame of 1/30
    // s moves it by about 0.13, which the tolerance of 0.2 allows for.
    wind->mChangeTimer = 10;
    wind->mRandTimer = 10;
    velocity->ChangeWindVelocity(true, 40);
    Step();
    wind->mRandTimer = 5;
    Step();
    EXPECT_NEAR(velocity->CurrentVelocity(), 20, 0.2) << "halfway through the period";

    // A gust: up at 0.5 a second from 0.1 to its peak, held 3 or 4 s, down again, then a pause of 4 to 6 s.
    wind->WindBlowEnd();
    // A pause of zero lets the next gust begin at once, and clearing the list keeps forces of an
    // earlier gust out of the maximum taken below.
    wind->BlowPause = 0;
    forces.clear();
    StepSeconds(1);
    EXPECT_TRUE(wind->IsWindBlowStarted);
    // Of the 30 frames in the second, the first starts the gust at 0.1 and 29 raise it, giving
    // about 0.58. That is below the lowest peak accepted here, 0.8, so the gust must still be
    // rising.
    EXPECT_NEAR(wind->BlowForce, 0.1f + 0.5f * 29 / 30.0f, 0.02f);
    EXPECT_LE(std::ranges::max(forces), 1.1f);
    StepUntil([&wind] { return !wind->IsWindBlowStarted; }, 10);
    // The listeners must hear the return to the resting force of 0.1 as the last value, or
    // whatever follows the wind would stay at a stronger one.
    EXPECT_FLOAT_EQ(forces.back(), 0.1f);
    EXPECT_GE(wind->BlowPause, 4);
    EXPECT_LE(wind->BlowPause, 6);
    const float peak = std::ranges::max(forces);
    EXPECT_GE(peak, 0.8f);
}

TEST_F(SmallEffects, ADrawnVelocityStaysWithinItsLimitsAndSaysWhetherItChanged) {
    const Ref<WindManager> wind = WindManager::Instance();
    std::vector<std::pair<bool, float>> changes;
    WindManager::OnWindChange.Add(
        [&changes](bool changed, float velocity) { changes.emplace_back(changed, velocity); });
    // The limits are checked over twenty draws because a single random one could fall inside them
    // by luck. The count is asserted first: each draw must report exactly once, and reading the
    // last entry needs a list that is not empty.
    for (int i = 0; i < 20; ++i) wind->ChangeWindVelocity();
    ASSERT_EQ(changes.size(), 20u);
    for (const auto& [changed, velocity] : changes) {
        EXPECT_LE(std::abs(velocity), wind->GetMaxVelLimit());
        EXPECT_TRUE(changed);
    }
    EXPECT_EQ(wind->mVel, changes.back().second);
    EXPECT_GE(wind->GetChangeTime(), 5);
    EXPECT_LE(wind->GetChangeTime(), 20);
}

// The difficulty is set before the load, so the object meets Casual when it first chooses and
// hides itself. It must go on hearing of changes while inactive, since nothing else here would
// bring it back. Hard is not in its list and leaves it hidden; Expert shows it with no frame
// stepped in between.
TEST_F(SmallEffects, AnObjectShowsOnlyAtItsDifficultiesAndComesBackWhenTheDifficultyChanges) {
    const Ref<GameManager> session = GameManager::Instance();
    session->SetDifficulty(GameManager::GameDifficulty::Casual);
    LoadScene(R"({"children": {"Clue": {"DifficultyObject": {"MyDifficulties": ["Expert"]}}}})");
    Step();
    EXPECT_FALSE(Find("Test/Clue")->IsActiveSelf());
    session->SetDifficulty(GameManager::GameDifficulty::Hard);
    EXPECT_FALSE(Find("Test/Clue")->IsActiveSelf());
    session->SetDifficulty(GameManager::GameDifficulty::Expert);
    EXPECT_TRUE(Find("Test/Clue")->IsActiveSelf());
}

// The lock belongs to both components together: switching A off gives up only its own hold, and
// the move lock ends with the last holder.
TEST_F(SmallEffects, TwoMovesLockersHoldTheMoveLockUntilBothAreOff) {
    LoadScene(R"({"children": {"A": {"MovesLocker": {}}, "B": {"MovesLocker": {}}}})");
    const Ref<GameManager> session = GameManager::Instance();
    EXPECT_TRUE(session->LockMove());
    Find<MovesLocker>("Test/A")->SetEnabled(false);
    EXPECT_TRUE(session->LockMove());
    Find<MovesLocker>("Test/B")->SetEnabled(false);
    EXPECT_FALSE(session->LockMove());
}

using SmallEffectsSaved = ProfileFixture;

// The saved count before the five visits is 0, 0, 1, 2 and 3. The strong variant shows while it is
// below three, so the uncounted first start makes four strong showings in all, and the fifth visit
// finds 3 and turns plain. The count is kept under the scene's name, so each visit has to load the
// scene as Gate_Yard.
TEST_F(SmallEffectsSaved, AFlashShowsTheStrongVariantForThreeCountedMeetingsThenThePlainOne) {
    ASSERT_EQ(StartProfiles(), 1);
    constexpr std::string_view kScene = R"({"children": {"Hint": {"FlashingEffect": {
        "FirstFlashingChild": "Strong", "CommonFlashingChild": "Plain"},
        "children": {"Strong": {"active": false}, "Plain": {"active": false}}}}})";
    std::vector<std::string> shown;
    for (int visit = 0; visit < 5; ++visit) {
        // Six seconds apart, so that each start counts.
        Time::SetUtcNow(Time::UtcNow() + std::chrono::seconds(6));
        LoadScene(kScene, "Gate_Yard");
        Step();
        shown.push_back(Find("Gate_Yard/Hint/Strong")->IsActiveSelf() ? "strong" : "plain");
        // The old scene must be gone before the next load, or the lookup by path could find the
        // previous visit's objects.
        Destroy(Find("Gate_Yard"));
        Step();
    }
    // The first start comes within a few seconds of the class's first use, so it is shown but not counted.
    EXPECT_EQ(shown, (std::vector<std::string>{"strong", "strong", "strong", "strong", "plain"}));
    EXPECT_EQ(Profile::LoadLocalVar<int32_t>("FlashingEffect", "Gate_Yard"), 3);
}

TEST_F(SmallEffects, ATimelineWaitsWhileTheGameHasNoFocus) {
    WriteResource("Long.json", R"({"$type": "TimelineAsset", "Duration": 10})");
    LoadScene(R"({"children": {"Scene": {"Timeline": {"Asset": "Long"}, "PlayableDirectiorFocusController": {}}}})");
    Step();
    const Ref<Timeline> timeline = Find<Timeline>("Test/Scene");
    ASSERT_TRUE(timeline->IsPlaying());
    InputInjection::Focus(false);
    Step();
    EXPECT_FALSE(timeline->IsPlaying());
    // The time is compared exactly: a paused timeline may not creep forward by even one frame
    // during the second without focus.
    const double held = timeline->Time();
    StepSeconds(1);
    EXPECT_EQ(timeline->Time(), held);
    InputInjection::Focus(true);
    Step();
    EXPECT_TRUE(timeline->IsPlaying());
}

TEST_F(SmallEffects, TheEffectsCameraDrawsAboveEveryOther) {
    const Ref<CameraFXTop> top = CameraFXTop::Instance();
    ASSERT_TRUE(top);
    Step();
    const Ref<Camera> camera = top->Owner().GetComponentInChildren<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->Depth(), 200);
}

} // namespace
