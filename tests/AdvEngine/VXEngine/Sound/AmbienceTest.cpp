/*
 * Checks ambience sounds fired from a playlist at intervals, and scene audio sources that follow
 * the effects volume without being played by the manager. The first test writes its playlist
 * before the game starts, then steps game time and samples the manager's tracked sounds. The
 * second puts two equal sources side by side, each with a different volume component, and expects
 * both to react alike to the manager.
 */
#include "SoundTest.h"

#include "AdvEngine/VXEngine/Sound/AudioVolumeSetter.h"
#include "AdvEngine/VXEngine/Sound/BackgroundPlayList.h"
#include "AdvEngine/VXEngine/Sound/BackgroundSoundsPlayer.h"
#include "AdvEngine/VXEngine/Sound/vxAudioSource.h"

using namespace Engine;
using namespace VX;

namespace {

class AmbienceTest : public SoundTest {};

TEST_F(AmbienceTest, BackgroundSoundsFireAtTheirIntervalsOfGameTime) {
    WriteResource("Sound/Night.json", R"({"$type": "VX.BackgroundPlayList", "Rare": 60, "Sounds": [
                      {"Sound": "Sounds/Beep", "Frequency": "Custom", "CustomMin": 10, "CustomMax": 10},
                      {"Sound": "Sounds/Chime", "Frequency": "Rare", "CustomMin": 1, "CustomMax": 1}]})");
    Start();
    const Ref<BackgroundPlayList> night = Resources::Load<BackgroundPlayList>("Sound/Night");
    const Ref<BackgroundSoundsPlayer> player =
        LoadScene(R"({"BackgroundSoundsPlayer": {}})", "Ambience")->GetComponent<BackgroundSoundsPlayer>();
    player->AddPlayListOn(night);
    EXPECT_TRUE(player->IsPlayListOn(night));
    Step();
    // The list's Rare value of 60 replaces the entry's own limits of 1 with a range of 20 percent
    // either way: 60 * 0.8 = 48 and 60 * 1.2 = 72. The values are read after a frame has passed
    // since the list was switched on.
    EXPECT_FLOAT_EQ(night->Sounds[1].CustomMin, 48);
    EXPECT_FLOAT_EQ(night->Sounds[1].CustomMax, 72);

    // Sampled once a second: a beep (one second long) heard at a sample began within the second before it.
    std::vector<int> beepsAt;
    for (int second = 1; second <= 35; ++second) {
        StepSeconds(1);
        for (const SoundInfo& info : manager->Sounds()) {
            if (info.audio_source->Clip()->Name() == "Sounds/Beep" && info.audio_source->IsPlaying())
                beepsAt.push_back(second);
        }
    }
    // With both custom limits at 10 the interval is fixed, so 35 seconds hold exactly three beeps.
    EXPECT_EQ(beepsAt, (std::vector<int>{10, 20, 30}));

    // Time stopped stops the ambience too.
    Time::SetScale(0);
    // Twenty seconds would be long enough for two more beeps if the intervals ignored the time
    // scale.
    StepSeconds(20);
    EXPECT_TRUE(manager->Sounds().empty());
    Time::SetScale(1);
    player->RemovePlayListOn(night);
    EXPECT_FALSE(player->IsPlayListOn(night));
}

TEST_F(AmbienceTest, SourcesOutsideTheManagerFollowTheEffectsVolumeAndSwitch) {
    Start();
    LoadScene(R"({"children": {
                   "Fire": {"AudioSource": {"Clip": "Sounds/Hum", "Loop": true, "Volume": 0.5}, "vxAudioSource": {}},
                   "Wind": {"AudioSource": {"Clip": "Sounds/Hum", "Loop": true, "Volume": 0.5}, "AudioVolumeSetter": {}}}})",
              "Room");
    const Ref<AudioSource> fire = Find<AudioSource>("Room/Fire");
    const Ref<AudioSource> wind = Find<AudioSource>("Room/Wind");
    // The source's own 0.5 times the default effects volume of 0.8. The product is written back to
    // the source, so later changes must start from the remembered 0.5: 0.5 * 0.5 = 0.25 below.
    EXPECT_FLOAT_EQ(fire->Volume, 0.4f);
    EXPECT_FLOAT_EQ(wind->Volume, 0.4f);
    manager->SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(fire->Volume, 0.25f);
    EXPECT_FLOAT_EQ(wind->Volume, 0.25f);
    manager->SetSoundOn(false);
    // Switching effects off mutes the sources instead of setting their volume to zero.
    EXPECT_TRUE(fire->Mute && wind->Mute);
    EXPECT_LT(HearSettled(), 1e-4f);

    // The setter takes effect at once, even while muted: 0.2 * 0.5 = 0.1.
    Find<vxAudioSource>("Room/Fire")->SetVolume(0.2f);
    EXPECT_FLOAT_EQ(fire->Volume, 0.1f);
    // A plain field write, picked up at the next frame, hence the step before the check.
    Find<AudioVolumeSetter>("Room/Wind")->volume = 0.2f;
    Step();
    EXPECT_FLOAT_EQ(wind->Volume, 0.1f);
}

} // namespace
