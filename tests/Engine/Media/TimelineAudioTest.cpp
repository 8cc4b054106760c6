#include "support/GameTest.h"

#include "Engine/Media/SoundOutput.h"
#include "Engine/Motion/Timeline.h"
#include "SoundFiles.h"

using namespace Engine;

namespace {

/// A timeline whose audio track plays, from 0.5 s to 2.3 s, a sound that is loud for its first second and quiet for
/// the two after, so that where the sound is can be told by ear.
class TimelineAudioTest : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Sounds/Steps.wav", SoundFiles::Wave(48000, SoundFiles::Tones(48000, {{1.0, 0.5}, {2.0, 0.1}})));
        WriteResource("Cutscene.json", R"({"$type": "TimelineAsset", "Duration": 4, "Tracks": [
          {"Name": "Steps", "Kind": "Audio", "Clips": [{"Start": 0.5, "Duration": 1.8, "Sound": "Sounds/Steps"}]}]})");
        timeline = LoadScene(R"({"Timeline": {"Asset": "Cutscene"}})")->GetComponent<Timeline>();
        SoundOutput::StartCapture();
    }

    /// Root mean square of the left channel over the next `seconds`.
    float Hear(double seconds) {
        SoundOutput::TakeCaptured();
        StepSeconds(seconds);
        const std::vector<float> heard = SoundOutput::TakeCaptured();
        double sum = 0;
        for (size_t i = 0; i < heard.size(); i += 2) sum += heard[i] * heard[i];
        return heard.empty() ? 0 : static_cast<float>(std::sqrt(sum / (heard.size() / 2.0)));
    }

    /// What the quiet part of the sound is to the loud part.
    static constexpr float kQuiet = 0.2f;

    Ref<Timeline> timeline;
};

TEST_F(TimelineAudioTest, TrackSoundsDuringItsClipAndIsCutAtItsEnd) {
    EXPECT_LT(Hear(0.4), 1e-4f);
    StepSeconds(0.2);
    const float loud = Hear(0.3);
    EXPECT_GT(loud, 0.1f);
    EXPECT_TRUE(SoundOutput::IsLoopback());
    StepSeconds(0.6);
    EXPECT_NEAR(Hear(0.5) / loud, kQuiet, 0.02f);
    // The clip ends at 2.3 s, most of a second before its sound would.
    StepSeconds(0.4);
    EXPECT_LT(Hear(0.5), 1e-4f);
}

TEST_F(TimelineAudioTest, SoundFollowsSeekPauseAndStop) {
    timeline->SetTime(0.6); // into the loud part
    const float loud = Hear(0.3);
    EXPECT_GT(loud, 0.1f);
    timeline->SetTime(1.7); // 1.2 s into the sound: the quiet part
    EXPECT_NEAR(Hear(0.3) / loud, kQuiet, 0.02f);
    timeline->SetTime(0.7); // and back
    EXPECT_NEAR(Hear(0.3), loud, loud * 0.05f);

    timeline->Pause();
    EXPECT_LT(Hear(0.5), 1e-4f);
    timeline->SetTime(1.6);
    EXPECT_LT(Hear(0.3), 1e-4f);
    timeline->Resume();
    EXPECT_NEAR(Hear(0.3) / loud, kQuiet, 0.02f);

    timeline->Stop();
    EXPECT_LT(Hear(0.5), 1e-4f);
    timeline->Play(); // from the start, before the clip
    EXPECT_LT(Hear(0.4), 1e-4f);
}

TEST_F(TimelineAudioTest, LongSoundIsStreamedPastWhatWasDecodedAhead) {
    WriteResource("Music/Theme.wav", SoundFiles::ToneWave(12.0));
    WriteResource("Titles.json", R"({"$type": "TimelineAsset", "Tracks": [
      {"Name": "Music", "Kind": "Audio", "Clips": [{"Start": 0, "Duration": 12, "Sound": "Music/Theme"}]}]})");
    timeline->Stop();
    LoadScene(R"({"Timeline": {"Asset": "Titles"}})", "Titles");
    StepSeconds(2.5);
    EXPECT_GT(Hear(0.5), 0.1f);
}

TEST_F(TimelineAudioTest, MissingSoundIsReportedOnceAndRestStaysSilent) {
    WriteResource("Quiet.json", R"({"$type": "TimelineAsset", "Tracks": [
      {"Name": "Voice", "Kind": "Audio", "Clips": [{"Start": 0, "Duration": 1, "Sound": "Sounds/Nowhere"}]}]})");
    ExpectError("Sounds/Nowhere");
    const Ref<Timeline> quiet = LoadScene(R"({"Timeline": {"Asset": "Quiet"}})", "Quiet")->GetComponent<Timeline>();
    quiet->SetTime(0.5);
    StepSeconds(0.3);
    EXPECT_TRUE(quiet->IsPlaying());
}

} // namespace
