/*
 * Plays generated sounds through AudioSource and checks both the state it reports and the loudness
 * of the captured output. A test writes its sound file first, then loads a scene whose source
 * names it, then steps the game while listening. Time moves with the game's steps, so positions
 * can be compared closely; one test turns the fixed clock off and waits in real time instead.
 * Loudness is checked against wide limits or as a ratio, since only its rough level matters.
 */
#include "support/GameTest.h"

#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Media/SoundOutput.h"
#include "MediaFiles.h"
#include "SoundFiles.h"

using namespace Engine;

namespace {

/// Hears the run through the in-memory sound device.
class AudioSourceTest : public GameTest {
protected:
    // Loads a scene with one source on it and starts capturing the output. The fields are pasted
    // in after the clip and a comma, so they must hold at least one JSON member. By default the
    // source stays silent until Play is called.
    Ref<AudioSource> Source(std::string_view clip, std::string_view fields = R"("PlayOnEnable": false)") {
        const Ref<SceneObject> top =
            LoadScene(fmt::format(R"({{"AudioSource": {{"Clip": "{}", {}}}}})", clip, fields), "Speaker");
        SoundOutput::StartCapture();
        return top->GetComponent<AudioSource>();
    }

    /// Root mean square of the left channel over the next `seconds`, heard while the game steps through them.
    float Hear(double seconds) {
        // Throws away what was captured before, so that the mean covers only the steps that
        // follow.
        SoundOutput::TakeCaptured();
        StepSeconds(seconds);
        const std::vector<float> heard = SoundOutput::TakeCaptured();
        double sum = 0;
        // The samples alternate left and right, so every second one belongs to the left channel.
        for (size_t i = 0; i < heard.size(); i += 2) sum += heard[i] * heard[i];
        // Half the samples are left ones, hence the division by two. With nothing captured the
        // result is 0 instead of a division by zero.
        return heard.empty() ? 0 : static_cast<float>(std::sqrt(sum / (heard.size() / 2.0)));
    }
};

TEST_F(AudioSourceTest, PlaysToItsEndOnTheGameClock) {
    WriteResource("Sounds/Beep.wav", SoundFiles::ToneWave(1.0));
    const Ref<AudioSource> source = Source("Sounds/Beep");
    EXPECT_EQ(source->Clip()->Name(), "Sounds/Beep");
    EXPECT_NEAR(source->Clip()->Length(), 1.0, 1e-6);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(SoundOutput::IsLoopback());
    const float playing = Hear(0.5);
    EXPECT_GT(playing, 0.1f);
    EXPECT_NEAR(source->Time(), 0.5, 1e-3);
    EXPECT_GT(Hear(0.4), 0.1f);

    // So far 0.5 + 0.4 = 0.9 of the one second has played; these steps carry it past the end,
    // where the time goes back to 0.
    Step(3);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    EXPECT_LT(Hear(0.5), 1e-4f);
}

TEST_F(AudioSourceTest, VolumeAndMuteScaleWhatIsHeard) {
    WriteResource("Sounds/Hum.wav", SoundFiles::ToneWave(5.0));
    const Ref<AudioSource> source = Source("Sounds/Hum");
    source->Play();
    const float full = Hear(0.5);
    // The device eases a change in over the frame in which it is made.
    source->Volume = 0.25f;
    Step();
    // Volume scales the amplitude directly, so the root mean square falls by the same factor.
    // Comparing with the first hearing keeps the check free of the device's own level.
    EXPECT_NEAR(Hear(0.5) / full, 0.25f, 0.02f);
    source->Mute = true;
    Step();
    EXPECT_LT(Hear(0.5), full * 0.01f);
    // Mute takes away the sound but does not stop the playback.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndSoundUntilUnpausedOrPlayed) {
    WriteResource("Sounds/Beep.wav", SoundFiles::ToneWave(1.0));
    const Ref<AudioSource> source = Source("Sounds/Beep");
    source->Play();
    StepSeconds(0.5);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // A whole second passes here, longer than the half second left, so a source that secretly ran
    // on would have ended.
    EXPECT_LT(Hear(1.0), 1e-4f);
    EXPECT_NEAR(source->Time(), 0.5, 1e-3);

    source->Play(); // resumes, as Unpause does
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(Hear(0.4), 0.1f);
    // Play went on from the pause: 0.5 + 0.4 = 0.9. Had it started over, the time would be 0.4.
    EXPECT_NEAR(source->Time(), 0.9, 1e-3);
    source->Stop();
    EXPECT_EQ(source->Time(), 0);
    source->Unpause(); // only a paused source goes on
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopsWithoutEnding) {
    WriteResource("Sounds/Tick.wav", SoundFiles::ToneWave(0.3));
    const Ref<AudioSource> source = Source("Sounds/Tick", R"("PlayOnEnable": true, "Loop": true)");
    EXPECT_TRUE(source->IsPlaying());
    // Two seconds are more than six passes of the 0.3 second sound.
    EXPECT_GT(Hear(2.0), 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    // The time is the place within the current pass, so it stays below the clip's length.
    EXPECT_LT(source->Time(), 0.3f);
    EXPECT_GT(Hear(0.2), 0.1f);
}

TEST_F(AudioSourceTest, SeeksBeforeAndDuringPlay) {
    // Quiet for a second, then loud for a second: where it plays from can be heard.
    WriteResource("Sounds/Steps.wav", SoundFiles::Wave(48000, SoundFiles::Tones(48000, {{1.0, 0.1}, {1.0, 0.8}})));
    const Ref<AudioSource> source = Source("Sounds/Steps");
    source->SetTime(1.2f);
    // A source that is not playing keeps the time it was given, and Play starts from there.
    EXPECT_NEAR(source->Time(), 1.2, 1e-6);
    source->Play();
    EXPECT_GT(Hear(0.3), 0.25f);

    source->SetTime(0.1f);
    EXPECT_LT(Hear(0.3), 0.06f);
    // 0.1 + 0.3 = 0.4, still inside the quiet first second.
    EXPECT_NEAR(source->Time(), 0.4, 1e-3);
    source->Pause();
    source->SetTime(1.5f);
    source->Unpause();
    EXPECT_GT(Hear(0.3), 0.25f);
    // The seek made during the pause counts: 1.5 + 0.3 = 1.8, all of it in the loud second.
    EXPECT_NEAR(source->Time(), 1.8, 1e-3);
    source->SetTime(99);
    // A time past the end is held to the clip's length of 2 seconds, and the next step then ends
    // the playback.
    EXPECT_NEAR(source->Time(), 2.0, 1e-6);
    Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PitchPlaysFasterAndEndsSooner) {
    WriteResource("Sounds/Beep.wav", SoundFiles::ToneWave(1.0));
    const Ref<AudioSource> source = Source("Sounds/Beep", R"("PlayOnEnable": true, "Pitch": 2)");
    EXPECT_GT(Hear(0.4), 0.1f);
    // Time is measured in the clip, not in the game: 0.4 seconds at pitch 2 cover 0.8 of it. The
    // 0.2 left need just 0.1 seconds more.
    EXPECT_NEAR(source->Time(), 0.8, 1e-3);
    StepSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Hear(0.3), 1e-4f);
}

TEST_F(AudioSourceTest, LongSoundsStreamAndSeek) {
    // Twelve seconds, the last two loud.
    WriteResource("Music/Theme.wav", SoundFiles::Wave(8000, SoundFiles::Tones(8000, {{10.0, 0.1}, {2.0, 0.8}})));
    const Ref<AudioSource> source = Source("Music/Theme");
    EXPECT_TRUE(source->Clip()->IsStreamed());
    EXPECT_NEAR(source->Clip()->Length(), 12.0, 1e-3);
    source->Play();
    const float quiet = Hear(3.0);
    EXPECT_GT(quiet, 0.02f);
    // The lower limit shows that the stream is heard at all, the upper one that it is not yet in
    // the loud part.
    EXPECT_LT(quiet, 0.06f);
    source->SetTime(10.5f);
    EXPECT_GT(Hear(1.0), 0.25f);
    // The seek and the hearing lead to 10.5 + 1.0 = 11.5, and 0.6 more passes the end at 12.
    StepSeconds(0.6);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Hear(0.3), 1e-4f);
}

TEST_F(AudioSourceTest, InactiveAndClipLessSourcesDoNotPlay) {
    WriteResource("Sounds/Beep.wav", SoundFiles::ToneWave(1.0));
    LoadScene(R"({"children": {
      "On": {"AudioSource": {"Clip": "Sounds/Beep", "Loop": true}},
      "Off": {"active": false, "AudioSource": {"Clip": "Sounds/Beep"}},
      "Empty": {"AudioSource": {}}}})");
    const Ref<AudioSource> on = Find<AudioSource>("Test/On");
    // The list holds sources on active objects whether they play or not, so the one without a clip
    // is in it and the inactive one is not.
    EXPECT_EQ(AudioSource::FindAllActive(), (std::vector{on, Find<AudioSource>("Test/Empty")}));
    EXPECT_TRUE(on->IsPlaying());
    Find<AudioSource>("Test/Empty")->Play();
    EXPECT_FALSE(Find<AudioSource>("Test/Empty")->IsPlaying());

    on->Owner().SetActive(false);
    EXPECT_FALSE(on->IsPlaying());
    EXPECT_EQ(AudioSource::FindAllActive(), std::vector{Find<AudioSource>("Test/Empty")});
    Find("Test/Off")->SetActive(true);
    // The scene leaves PlayOnEnable out, so this also shows that it is on by default.
    EXPECT_TRUE(Find<AudioSource>("Test/Off")->IsPlaying());
}

TEST_F(AudioSourceTest, OggVorbisPlaysWholeOrStreamedAndACutFileFails) {
    ASSERT_EQ(MediaFiles::WriteSound(content.Path() / "resources/Sounds/Chime.ogg", 1.0), "");
    ASSERT_EQ(MediaFiles::WriteSound(content.Path() / "resources/Music/Song.ogg", 11.0), "");
    const std::string whole = content.Read("resources/Music/Song.ogg");
    // The first two thirds of a good file: it begins as a proper sound but ends too early.
    WriteResource("Sounds/Cut.ogg", whole.substr(0, whole.size() * 2 / 3));

    const Ref<AudioSource> chime = Source("Sounds/Chime", R"("PlayOnEnable": true)");
    EXPECT_NEAR(chime->Clip()->Length(), 1.0, 0.01);
    EXPECT_FALSE(chime->Clip()->IsStreamed());
    EXPECT_GT(Hear(0.5), 0.1f);
    chime->Stop();

    const Ref<AudioSource> song = Source("Music/Song", R"("PlayOnEnable": true)");
    EXPECT_TRUE(song->Clip()->IsStreamed());
    EXPECT_NEAR(song->Clip()->Length(), 11.0, 0.05);
    EXPECT_GT(Hear(2.5), 0.1f);
    song->SetTime(10.5f);
    EXPECT_GT(Hear(0.4), 0.1f);
    // 10.5 + 0.4 + 0.2 = 11.1, just past the end of the eleven seconds.
    StepSeconds(0.2);
    EXPECT_FALSE(song->IsPlaying());

    ExpectError("The sound Sounds/Cut is cut short");
    EXPECT_FALSE(Source("Sounds/Cut", R"("PlayOnEnable": true)")->IsPlaying());
}

TEST_F(AudioSourceTest, KeepsTimeOnTheMachinesClockWithOrWithoutADevice) {
    // Has to be set before LoadScene, as the run starts with the options it finds.
    options.fixedClock = false;
    WriteResource("Sounds/Beep.wav", SoundFiles::ToneWave(0.3));
    const auto start = std::chrono::steady_clock::now(); // before the run, whose clock cannot run ahead of it
    const Ref<AudioSource> source =
        LoadScene(R"({"AudioSource": {"Clip": "Sounds/Beep"}})")->GetComponent<AudioSource>();
    // The scene is loaded directly and not through Source, so no capture was started.
    EXPECT_FALSE(SoundOutput::IsLoopback());
    EXPECT_TRUE(source->IsPlaying());
    WaitUntil([&] { return !source->IsPlaying(); }, 5);
    // One millisecond below the clip's 300 leaves room for rounding. There is no close upper
    // limit, because a busy machine may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(299));
}

TEST_F(AudioSourceTest, DamagedSoundsFailOnceAndStaySilent) {
    WriteResource("Sounds/Noise.wav", "RIFF\x10\0\0\0WAVEjunkjunkjunkjunk");
    WriteResource("Sounds/Cut.wav", SoundFiles::Wave(48000, SoundFiles::Tones(48000, {{0.3, 0.5}}), 96000));
    WriteResource("Sounds/Garbage.ogg", std::string(5000, '\x5a'));
    for (const char* name : {"Sounds/Noise", "Sounds/Cut", "Sounds/Garbage"}) {
        SCOPED_TRACE(name);
        ExpectError(fmt::format("The sound {} is", name));
        const Ref<AudioSource> first = Source(name, R"("PlayOnEnable": true)");
        // The second source asks for the same damaged clip; it has to get the failed one without a
        // second message in the log.
        const Ref<AudioSource> second = Source(name, R"("PlayOnEnable": true)");
        EXPECT_FALSE(first->IsPlaying());
        EXPECT_FALSE(second->Clip()->IsValid());
        EXPECT_EQ(second->Clip()->Length(), 0);
        StepSeconds(0.2);
        EXPECT_EQ(CountLogged(name), 1);
    }
}

} // namespace
