/*
 * Plays cutscenes through GameScenesManager and checks how they end, how they are skipped and when
 * the skip plate shows. SetUp subscribes to the cutscene events and notes them in "heard" in the
 * order they arrive, so a test can compare the whole sequence at once. Play() writes a cutscene
 * scene from a few JSON fields, loads it, and returns once both the cutscene and its interface
 * panel exist. Time then moves by steps, and taps go through the InputDriver as clicks on the
 * screen.
 */
#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/AdventureEngine/Cutscenes/advCutsceneButtons.h"
#include "AdvEngine/AdventureEngine/Cutscenes/advCutsceneInterface.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Video/Video.h"
#include "Engine/UI/Image.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

using namespace Adv;

namespace {

// kSkip lies on the skip plate, kAnywhere well away from it, so a tap there can bring up the plate
// without pressing it.
constexpr Vec2 kSkip{1130, 70};
constexpr Vec2 kAnywhere{400, 420};

/// What the analytics workers are handed.
class RecordingWorker : public IOtherAnalyticsWorker {
public:
    // Keeps each event with its parameters, so tests can check both the number of events and their
    // content.
    void OutsideEvent(int32_t eventType, const std::vector<AnalyticsParameter>& parameters) override {
        events.emplace_back(eventType, parameters);
    }
    std::vector<std::pair<int32_t, std::vector<AnalyticsParameter>>> events;
};

class advCutsceneTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        advCutscene::OnCutsceneSkip.Add(
            Callback<Ref<advCutscene>>([this](Ref<advCutscene>) { heard.push_back("skip"); }));
        advCutscene::OnCutsceneSkipBroadcast.Add(
            Callback<Ref<advCutscene>>([this](Ref<advCutscene>) { heard.push_back("skip broadcast"); }));
        // The end event carries a flag that tells a skipped end from a natural one; the two are
        // noted under different words.
        advCutscene::OnCutsceneEndBroadcast.Add(Callback<Ref<advCutscene>, bool>(
            [this](Ref<advCutscene>, bool skipped) { heard.push_back(skipped ? "end skipped" : "end"); }));
    }

    /// A cutscene scene of the given advCutscene fields, with the shipped interface panel over it.
    Ref<advCutscene> Play(std::string_view fields, std::string_view name = "Intro_Knock") {
        // In the format string a doubled brace stands for one literal brace, and the single pair
        // in the middle takes the fields. With "Duration": 2 as fields the component becomes
        // "advCutscene": {"Duration": 2}.
        WriteScene(name,
                   fmt::format(R"({{"RootObject": {{"sceneType": "Cutscene"}}, "advCutscene": {{{}}}}})", fields));
        GameScenesManager::Instance()->LoadCutscene(std::string(name));
        // An EXPECT, because a GoogleTest ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(StepUntil([] { return bool(advCutscene::CurrentCutscene()) && Skip(); }, 5));
        // After the first scene, whose start makes the analytics afresh.
        AnalyticInPoint::AddWorker(analytics);
        return advCutscene::CurrentCutscene();
    }

    static Ref<SceneObject> Skip() { return Find("Movie_widescreen/Canvas/Skip"); }
    // The panel may not be loaded yet, so the object is tested before its state is read.
    static bool SkipShown() { return Skip() && Skip()->IsActiveSelf(); }

    std::shared_ptr<RecordingWorker> analytics = std::make_shared<RecordingWorker>();
    std::vector<std::string> heard;
    InputDriver input{[this] { Step(); }};
};

TEST_F(advCutsceneTest, TheShippedClipPlaysUnderItsPanelAndEndsOnItsOwn) {
    GameScenesManager::Instance()->LoadCutscene("Intro_Letter");
    ASSERT_TRUE(StepUntil([] { return bool(advCutscene::CurrentCutscene()) && Skip(); }, 5));
    const Ref<advCutscene> cutscene = advCutscene::CurrentCutscene();
    ASSERT_EQ(cutscene->Videos.size(), 1U);
    const Ref<Video> clip = cutscene->Videos.front();
    // The clip starts some time after the scene is loaded, so its start, and then its picture, are
    // waited for.
    EXPECT_TRUE(StepUntil([&] { return clip->IsPlay(); }, 2));
    const Ref<UI::RawImage> screen = Find<UI::RawImage>("Intro_Letter/Canvas/Screen");
    EXPECT_TRUE(StepUntil([&] { return screen->IsEnabled() && screen->Picture; }, 2))
        << "the picture shows in the cutscene's own scene, under the panel";
    EXPECT_FALSE(SkipShown()) << "the skip plate waits for a tap";
    ASSERT_TRUE(StepUntil([&] { return cutscene->CutsceneEnded; }, 20));
    // A natural end gives only "end", with no skip event before it.
    EXPECT_EQ(heard, (std::vector<std::string>{"end"}));
}

TEST_F(advCutsceneTest, ATapShowsTheSkipPlateForAMomentAndSkippingAnnouncesOneSkippedEnd) {
    const Ref<advCutscene> cutscene = Play(R"("FixedDuration": true, "Duration": 60)");
    Step(3);
    EXPECT_FALSE(SkipShown());
    input.Click(kAnywhere);
    EXPECT_TRUE(SkipShown());
    // 3.2 s is just over the 3 s that the plate stays, so the next tap has to bring it up again
    // before it can be pressed.
    StepSeconds(3.2);
    EXPECT_FALSE(SkipShown()) << "it hides again after 3 s";
    input.Click(kAnywhere);
    ASSERT_TRUE(SkipShown());
    input.Click(kSkip);
    // The order matters: the skip is announced before the end that it causes, and that end is
    // flagged as skipped.
    EXPECT_EQ(heard, (std::vector<std::string>{"skip", "skip broadcast", "end skipped"}));
    ASSERT_EQ(analytics->events.size(), 1U);
    EXPECT_EQ(analytics->events[0].first, static_cast<int32_t>(OtherAnalyticsEventType::AdvEvent_CutsceneSkip));
    // The only parameter is the name of the cutscene's scene, the default one of Play().
    EXPECT_EQ(analytics->events[0].second, (std::vector<AnalyticsParameter>{std::string("Intro_Knock")}));

    // The skip and the end are one-shot: a second press, a second skip or the natural end change nothing.
    Find<advCutsceneSkipButton>("Movie_widescreen/Canvas/Skip")->OnButtonClick();
    cutscene->CutsceneSkip();
    cutscene->CutsceneEnd(false);
    EXPECT_EQ(heard.size(), 3U);
    EXPECT_EQ(analytics->events.size(), 1U);
}

TEST_F(advCutsceneTest, TheSkipPlateAlsoShowsByItselfAfterItsTime) {
    Play(R"("FixedDuration": true, "Duration": 60, "ShowSkipAfterSeconds": 5)");
    // At 4.5 s the plate's time of 5 s has not come; at 5.5 s it has. After 3.2 s more, at 8.7 s,
    // its 3 s are over as well.
    StepSeconds(4.5);
    EXPECT_FALSE(SkipShown());
    StepSeconds(1);
    EXPECT_TRUE(SkipShown());
    StepSeconds(3.2);
    EXPECT_FALSE(SkipShown());
}

TEST_F(advCutsceneTest, TapsCountDownToThePlate) {
    Play(R"("FixedDuration": true, "Duration": 60, "ShowSkipAfterClicks": 3)");
    Step(3);
    // With a count of 3 the first two taps show nothing and the third shows the plate. Once it has
    // hidden, the fourth tap is only the first of a new count.
    input.Click(kAnywhere);
    input.Click(kAnywhere);
    EXPECT_FALSE(SkipShown());
    input.Click(kAnywhere);
    EXPECT_TRUE(SkipShown());
    StepSeconds(3.2);
    input.Click(kAnywhere);
    EXPECT_FALSE(SkipShown()) << "the count starts again";
}

TEST_F(advCutsceneTest, AShownPlateHidesAfterItsMomentAndTapsDoNotBringItBack) {
    // With HideSkipButton false the plate is there from the start, without a tap. It still hides
    // after its 3 s, but here a tap no longer recalls it.
    Play(R"("FixedDuration": true, "Duration": 60, "HideSkipButton": false)");
    EXPECT_TRUE(SkipShown());
    StepSeconds(3.2);
    EXPECT_FALSE(SkipShown());
    input.Click(kAnywhere);
    EXPECT_FALSE(SkipShown());
}

TEST_F(advCutsceneTest, AFixedDurationEndsOnceAndASkipAfterTheEndDoesNothing) {
    const Ref<advCutscene> cutscene = Play(R"("FixedDuration": true, "Duration": 2)");
    EXPECT_TRUE(advCutscene::IsCutSceneRunned());
    // 1.5 s is short of the duration of 2 s, and 0.7 s more make 2.2 s, so the end has come
    // exactly once.
    StepSeconds(1.5);
    EXPECT_TRUE(heard.empty());
    StepSeconds(0.7);
    EXPECT_EQ(heard, (std::vector<std::string>{"end"}));
    cutscene->CutsceneSkip();
    EXPECT_EQ(heard, (std::vector<std::string>{"end"}));
    // A skip that comes too late must not mark the cutscene as skipped either.
    EXPECT_FALSE(cutscene->IsSkip());
}

TEST_F(advCutsceneTest, ACutsceneWithNothingToWaitForEndsAtOnceAndItsGoingClearsTheCurrentOne) {
    // No fields means neither a fixed duration nor a video, so nothing holds back the end.
    const Ref<advCutscene> cutscene = Play("");
    EXPECT_TRUE(StepUntil([&] { return cutscene->CutsceneEnded; }, 1));
    // The cutscene has ended but its scene is still loaded; the test unloads it and expects the
    // current cutscene to be cleared with it.
    GameScenesManager::Instance()->UnloadByName("Intro_Knock", /*force=*/true);
    EXPECT_TRUE(StepUntil([] { return !advCutscene::IsCutSceneRunned(); }, 2));
}

TEST_F(advCutsceneTest, TheFullScreenButtonWithoutItsInterfaceSaysSo) {
    ExpectError("advCutsceneFullscreenButton:: CutSceneInterface not selected!");
    LoadScene(R"({"advCutsceneFullscreenButton": {}})")->GetComponent<advCutsceneFullscreenButton>()->OnButtonClick();
}

} // namespace
