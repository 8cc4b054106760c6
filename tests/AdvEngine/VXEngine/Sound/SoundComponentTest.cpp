/*
 * Checks a SoundComponent through playing, replaying, stopping and ending, and what it keeps in
 * the profile between activations. LoadSound builds a level with a single sound object, either
 * directly under the root, where it plays on the manager's source, or one object deeper. Profile
 * entries are keyed by the object's name and stored under the level's name, so a test must read
 * them with the names it loaded. The last tests cover SoundContainer, which chooses the next clip,
 * and the case where no clip is found.
 */
#include "SoundTest.h"

#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "AdvEngine/VXEngine/Sound/SoundContainer.h"

using namespace Engine;
using namespace VX;

namespace {

class SoundComponentTest : public SoundTest {
protected:
    /// A level with one sound object "Rain" directly under its root, or deeper under "Room" when `nested`.
    Ref<SoundComponent> LoadSound(std::string_view fields, bool nested = false, std::string_view level = "Gate_Yard") {
        // Some tests pass a second "sound" in fields; they rely on the later of the two equal keys
        // being the one that counts.
        const std::string sound =
            fmt::format(R"({{"Rain": {{"SoundComponent": {{"sound": "Sounds/Hum", {}}}}}}})", fields);
        LoadLevel(level, nested ? fmt::format(R"({{"Room": {{"children": {}}}}})", sound) : sound);
        Step();
        return Find<SoundComponent>(std::string(level) + (nested ? "/Room/Rain" : "/Rain"));
    }
};

TEST_F(SoundComponentTest, ALoopUnderALevelRootComesBackWhereItStopped) {
    Start();
    const Ref<SoundComponent> rain = LoadSound(R"("looped": true, "RememberPosition": true)");
    ASSERT_TRUE(rain->IsGameLevel());
    StepSeconds(2);
    // It plays on the manager's source, for the level crossfade.
    ASSERT_TRUE(rain->SourceIsPlaying());
    // Compares addresses, so it has to be the manager's very own object and not one that merely
    // looks the same.
    EXPECT_EQ(&rain->SourceIsPlaying()->Owner(), &manager->Owner());

    rain->Owner().SetActive(false);
    // Two seconds into the 5-second Hum, saved as the fraction 2 / 5 = 0.4.
    EXPECT_NEAR(Profile::LoadLocalVar<float>("BGRSoundPos_Rain", "Gate_Yard"), 0.4f, 0.02f);
    EXPECT_TRUE(manager->Sounds().empty());
    EXPECT_LT(HearSettled(), 1e-4f);

    rain->Owner().SetActive(true);
    // Activation alone restarts the loop; nothing calls PlayMe here.
    ASSERT_TRUE(rain->SourceIsPlaying());
    EXPECT_NEAR(rain->SourceIsPlaying()->Time(), 2.0f, 0.1f);
    StepSeconds(0.5);
    EXPECT_TRUE(rain->IsPlaying());
    EXPECT_FALSE(rain->IsSoundCompleted());
    EXPECT_GT(Hear(0.2), 0.05f);
}

TEST_F(SoundComponentTest, PlayingALoopAgainLeavesOneThatStopMeSilences) {
    Start();
    // Run for both placements, since a sound directly under the root plays on the manager's
    // source. Each round loads a level of its own.
    for (const bool nested : {false, true}) {
        const Ref<SoundComponent> rain = LoadSound(R"("looped": true)", nested, nested ? "Sisters_Hall" : "Gate_Yard");
        StepSeconds(0.5);
        // If a replay left the earlier loop running without a reference to it, StopMe could not
        // reach it and the silence check below would fail.
        rain->PlayMe();
        rain->PlayMe();
        EXPECT_GT(HearSettled(), 0.05f) << nested;
        rain->StopMe();
        EXPECT_LT(HearSettled(), 1e-4f) << nested;
        EXPECT_FALSE(rain->IsPlaying());
    }
}

TEST_F(SoundComponentTest, AOneShotReportsItsEnd) {
    Start();
    const Ref<SoundComponent> beep = LoadSound(R"("sound": "Sounds/Beep")");
    EXPECT_TRUE(beep->IsPlaying());
    // Beep lasts one second: at 0.8 it is still going, at 0.8 + 0.4 = 1.2 it has ended.
    StepSeconds(0.8);
    EXPECT_FALSE(beep->IsSoundCompleted());
    StepSeconds(0.4);
    EXPECT_TRUE(beep->IsSoundCompleted());
    EXPECT_FALSE(beep->IsPlaying());
}

TEST_F(SoundComponentTest, OnceMeansOncePerProfile) {
    Start();
    const Ref<SoundComponent> bell = LoadSound(R"("sound": "Sounds/Beep", "Once": true)");
    EXPECT_TRUE(bell->IsPlaying());
    // The first play must be over, so that the silence after PlayMe comes from Once and not from a
    // sound already running.
    StepSeconds(1.5);
    bell->PlayMe();
    EXPECT_FALSE(bell->IsPlaying());
    EXPECT_TRUE(manager->Sounds().empty());
    // The mark is kept in the profile, which is what makes Once hold for the profile and not just
    // for this component.
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("Started_Rain", "Gate_Yard"));
}

TEST_F(SoundComponentTest, AContainerTakesItsClipsInTurn) {
    Start();
    LoadLevel("Gate_Yard", R"({"Steps": {"SoundContainer": {"sounds": ["Sounds/Beep", "Sounds/Chime", "Sounds/Hum"],
                                                            "SelectingMethod": "Forward"}},
                              "Random": {"SoundContainer": {"sounds": ["Sounds/Beep", "Sounds/Chime"]}}})");
    const Ref<SoundContainer> steps = Find<SoundContainer>("Gate_Yard/Steps");
    std::vector<std::string> taken;
    taken.reserve(4);
    // Each call moves the container on, so the fourth wraps round to the first clip.
    for (int i = 0; i < 4; ++i) taken.push_back(steps->GetSoundClip()->Name());
    EXPECT_EQ(taken, (std::vector<std::string>{"Sounds/Beep", "Sounds/Chime", "Sounds/Hum", "Sounds/Beep"}));
    // The saved index is that of the clip taken last, 0 after the wrap, and not the next one,
    // which would be 1.
    EXPECT_EQ(Profile::LoadLocalVar<int32_t>("Steps_snd_cont_index", "Gate_Yard"), 0);

    const Ref<SoundContainer> random = Find<SoundContainer>("Gate_Yard/Random");
    std::string last;
    for (int i = 0; i < 20; ++i) {
        const std::string next = random->GetSoundClip()->Name();
        // The same clip must not come twice running, which with two clips means strict
        // alternation. The empty starting value lets the first comparison pass.
        EXPECT_NE(next, last);
        last = next;
    }
}

TEST_F(SoundComponentTest, NoClipIsReportedAndCountsAsEnded) {
    Start();
    // The component has no clip of its own and the container it points to is empty, so both of
    // them report.
    ExpectError("SoundComponent.sound == null; Scene: Gate_Yard; Object: Rain");
    ExpectError("SoundContainer.sounds is not selected!");
    LoadLevel("Gate_Yard", R"({"Rain": {"SoundComponent": {"ContainerOfSounds": ":SoundContainer"},
                                        "SoundContainer": {}}})");
    Step();
    EXPECT_FALSE(Find<SoundComponent>("Gate_Yard/Rain")->IsPlaying());
    // Whoever waits for its end goes on.
    EXPECT_TRUE(Find<SoundComponent>("Gate_Yard/Rain")->IsSoundCompleted());
}

} // namespace
