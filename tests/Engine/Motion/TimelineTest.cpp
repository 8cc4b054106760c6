/*
 * Plays a timeline with one show track and one audio track, and compares the object's active state
 * and a log of sound calls with the clip times. The log takes the place of the sound output, so
 * each play, pause and stop can be checked in order without any sound being made. The subtitle
 * runs from 0.5 s to 1.0 s and the voice from 0.2 s to 1.5 s, which is also the length of the
 * whole.
 */
#include "support/GameTest.h"

#include "Engine/Motion/Timeline.h"

#include <fmt/format.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Writes down what the timeline asks of the sound output.
class SoundLog : public TimelineSound {
public:
    void Play(uint64_t key, const std::string& sound, double offset, float) override {
        lines.push_back(fmt::format("play {} {} at {:.2f}", key, sound, offset));
    }
    void Pause(uint64_t key) override { lines.push_back(fmt::format("pause {}", key)); }
    void Stop(uint64_t key) override { lines.push_back(fmt::format("stop {}", key)); }

    std::vector<std::string> lines;
};

} // namespace

class TimelinePlaying : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Cutscene.json", R"({"$type": "TimelineAsset", "Tracks": [
          {"Name": "Subtitles", "Target": "Line", "Clips": [{"Start": 0.5, "Duration": 0.5}]},
          {"Name": "Voice", "Kind": "Audio", "Clips": [{"Start": 0.2, "Duration": 1.3, "Sound": "Voice/Hello"}]}]})");
        Launch();
        // The log is put in place after the launch but before the scene loads, because the
        // timeline starts playing by itself.
        Engine::Timelines::SetSound(sound);
        top = LoadScene(R"({"Timeline": {"Asset": "Cutscene"}, "children": {"Line": {"active": false}}})");
        timeline = top->GetComponent<Timeline>();
        line = Find("Test/Line");
    }

    std::shared_ptr<SoundLog> sound = std::make_shared<SoundLog>();
    Ref<SceneObject> top;
    Ref<Timeline> timeline;
    Ref<SceneObject> line;
};

TEST_F(TimelinePlaying, ShowTracksAndSoundsFollowPlayPauseAndSeek) {
    EXPECT_TRUE(timeline->IsPlaying());
    EXPECT_EQ(timeline->Duration(), 1.5);
    StepSeconds(0.3);
    EXPECT_FALSE(line->IsActiveSelf());
    // The offset counts from the start of the clip, not of the timeline.
    EXPECT_THAT(sound->lines, ElementsAre("play 1 Voice/Hello at 0.00"));
    StepSeconds(0.3);
    EXPECT_TRUE(line->IsActiveSelf());

    timeline->Pause();
    const double paused = timeline->Time();
    Step(5);
    EXPECT_EQ(timeline->Time(), paused);
    // A seek while paused still updates the objects, and 1.2 s is past the subtitle's end. It also
    // logs the second pause below, and Resume then plays at 1.2 - 0.2 = 1.00.
    timeline->SetTime(1.2);
    EXPECT_FALSE(line->IsActiveSelf());
    timeline->Resume();
    EXPECT_THAT(sound->lines,
                ElementsAre("play 1 Voice/Hello at 0.00", "pause 1", "pause 1", "play 1 Voice/Hello at 1.00"));

    // Reaches 1.6 s, past the end at 1.5 s, where the timeline returns to 0 and stops its sound.
    StepSeconds(0.4);
    EXPECT_FALSE(timeline->IsPlaying()) << "it stops at its end";
    EXPECT_EQ(timeline->Time(), 0);
    EXPECT_EQ(sound->lines.back(), "stop 1");
}

TEST_F(TimelinePlaying, DestroyedMidSoundLetsItsSoundGo) {
    StepSeconds(0.3);
    Destroy(top);
    Step();
    // The sound is released by a final stop and not just left paused.
    EXPECT_THAT(sound->lines, ElementsAre("play 1 Voice/Hello at 0.00", "pause 1", "stop 1"));
}

TEST_F(TimelinePlaying, MutedTracksLeaveTheirObjectsAlone) {
    timeline->SetTrackMuted("Subtitles", true);
    timeline->SetTrackMuted("Voice", true);
    // Both clips would be running at 0.7 s if their tracks were not muted.
    StepSeconds(0.7);
    EXPECT_FALSE(line->IsActiveSelf());
    EXPECT_TRUE(sound->lines.empty());
    timeline->SetTrackMuted("Subtitles", false);
    // Unmuting takes effect inside the call, without a step.
    EXPECT_TRUE(line->IsActiveSelf());
    timeline->Stop();
    // Stop hides the object although the subtitle's clip was still under way.
    EXPECT_FALSE(line->IsActiveSelf());
    EXPECT_FALSE(timeline->IsPlaying());
}
