/*
 * Drives the sound manager directly and compares source volumes, tracked lists and the level
 * actually heard with what its volumes, switches, pauses and fades should give. Effects, musics
 * and delayed plays are tracked in separate lists; a source that is stopped or faded out is
 * destroyed, so a reference held by the test turns false. Loading a level starts a crossfade in
 * which FadeVolume climbs from 0 to 1 for the new level while the old level's background sounds
 * sink. Time moves when a test steps it, so the order and length of the steps are part of each
 * check.
 */
#include "SoundTest.h"

#include "AdvEngine/VXEngine/Sound/SoundPlayWithDelay.h"

using namespace Engine;
using namespace VX;

namespace {

class SoundManagerTest : public SoundTest {
protected:
    // Hides the fixture's Start so that the reference level is measured again after each launch.
    // Expected levels are written as multiples of it.
    void Start(bool relaunch = false) {
        SoundTest::Start(relaunch);
        full = FullLevel();
    }

    /// A level that has become current, its crossfade over.
    void EnterLevel(std::string_view name) {
        LoadLevel(name);
        StepSeconds(0.5);
    }

    float full = 0;
};

TEST_F(SoundManagerTest, WhatIsHeardFollowsTheVolumesAndSwitches) {
    Start();
    // A fresh profile has both volumes stored as 0.8, while the switch has no entry of its own
    // yet.
    EXPECT_FLOAT_EQ(Profile::LoadGlobalVar<float>("sound_volume", true), 0.8f);
    EXPECT_FLOAT_EQ(Profile::LoadGlobalVar<float>("music_volume", true), 0.8f);
    EXPECT_FALSE(Profile::IsGlobalVarExist("sound_volume_on", true));
    int broadcasts = 0;
    SoundManager::ChangeVolumeBroadcast.Add(Callback<>([&broadcasts] { ++broadcasts; }));

    const Ref<AudioSource> effect = manager->PlaySound(Clip("Hum"), 0, /*loop=*/true, 0.5f, nullptr);
    // The level heard is the product of the effects volume and the sound's own volume: 0.8 * 0.5
    // gives 0.4 of full.
    EXPECT_NEAR(HearSettled(), full * 0.8f * 0.5f, 0.01f);

    manager->SetSoundVolume(0.4f);
    EXPECT_NEAR(HearSettled(), full * 0.4f * 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(Profile::LoadGlobalVar<float>("sound_volume", true), 0.4f);

    // Switched off, the effect still plays and is tracked, silently.
    manager->SetSoundOn(false);
    EXPECT_LT(HearSettled(), 1e-4f);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(manager->Sounds().size(), 1u);
    manager->SetSoundOn(true);
    EXPECT_NEAR(HearSettled(), full * 0.4f * 0.5f, 0.01f);
    // One for the volume change and one for each use of the switch.
    EXPECT_EQ(broadcasts, 3);

    // Music has its own volume, and its own switch.
    manager->StopAllSounds();
    manager->PlayMusic(Clip("Hum"), 0, /*loop=*/true, 1, nullptr);
    // Still 0.8, although the effects volume is down to 0.4 by now.
    EXPECT_NEAR(HearSettled(), full * 0.8f, 0.01f);
    manager->SetMusicVolume(0.25f);
    EXPECT_NEAR(HearSettled(), full * 0.25f, 0.01f);
    manager->SetMusicOn(false);
    EXPECT_LT(HearSettled(), 1e-4f);
    EXPECT_FALSE(Profile::LoadGlobalVar<bool>("music_volume_on", true));
}

TEST_F(SoundManagerTest, AMissingEffectsVolumeKeepsTheDefaultRatherThanSilence) {
    Start();
    Profile::SaveGlobalVar("music_volume", 0.5f, true);
    Profile::DeleteGlobalVar("sound_volume", true);
    // Saved before the relaunch so that the new run reads a profile with one volume changed and
    // the other missing. The changed one proves that the profile was read at all.
    Profile::SaveCommon();
    Start(/*relaunch=*/true);
    EXPECT_FLOAT_EQ(manager->GetMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(manager->GetSoundVolume(), 0.8f);
    manager->PlaySound(Clip("Hum"), 0, false, 1, nullptr);
    EXPECT_NEAR(HearSettled(), full * 0.8f, 0.01f);
}

TEST_F(SoundManagerTest, ThePauseOfAllAudioIsCounted) {
    Start();
    const Ref<AudioSource> music = manager->PlayMusic(Clip("Hum"), 0, true, 1, nullptr);
    const Ref<AudioSource> effect = manager->PlaySound(Clip("Hum"), 0, true, 1, nullptr);
    StepSeconds(0.5);
    // Two holds, so it takes two releases before anything resumes.
    manager->PauseAll(true);
    manager->PauseAll(true);
    EXPECT_LT(HearSettled(), 1e-4f);
    // Resuming must continue from this point; a restart would show as a time near zero.
    const float pausedAt = effect->Time();

    // Started during the pause, a sound plays; and nothing paused is dropped as ended.
    manager->PlaySound(Clip("Beep"), 0, false, 1, nullptr);
    EXPECT_GT(HearSettled(), 0.05f);
    StepSeconds(1);
    EXPECT_EQ(manager->Musics().size(), 1u);

    manager->PauseAll(false);
    // The first release leaves one hold in place.
    EXPECT_FALSE(effect->IsPlaying());
    manager->PauseAll(false);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(effect->Time(), pausedAt, 1e-3);
    EXPECT_GT(HearSettled(), 0.3f);

    // A release with nothing held does not count below zero.
    manager->PauseAll(false);
    // If the extra release had taken the count to -1, this hold would bring it only to 0 and the
    // sounds would go on.
    manager->PauseAll(true);
    EXPECT_LT(HearSettled(), 1e-4f);
    manager->PauseAll(false);
}

TEST_F(SoundManagerTest, ALevelChangeFadesOutTheOldLevelsBackgroundSounds) {
    Start();
    EnterLevel("Gate_Yard");
    // One sound for each case the crossfade tells apart: a loop, a long clip that does not loop
    // and a short one.
    const Ref<AudioSource> rain = manager->PlaySound(Clip("Hum"), 0, /*loop=*/true, 1, nullptr);
    const Ref<AudioSource> longRain = manager->PlaySound(Clip("Rain"), 0, /*loop=*/false, 1, nullptr);
    const Ref<AudioSource> chime = manager->PlaySound(Clip("Chime"), 0, /*loop=*/false, 1, nullptr);
    // A tracked sound carries the level that was current when it started.
    EXPECT_EQ(manager->Sounds()[0].Location, "Gate_Yard");
    Step();

    LoadLevel("Gate_Well");
    // Falls to 0 as soon as the level is loaded, before any frame is stepped, so a sound started
    // now begins silent.
    EXPECT_FLOAT_EQ(manager->FadeVolume(), 0);
    // The well's own sound waits two frames, then rises with the fade.
    const Ref<AudioSource> drip = manager->PlaySound(Clip("Hum"), 0, true, 1, nullptr);
    Step(2);
    EXPECT_FLOAT_EQ(drip->Volume, 0);
    StepSeconds(0.15);
    // Between its full 0.8 and silence. The wide bounds show that a fade is under way without
    // depending on its exact curve.
    EXPECT_GT(rain->Volume, 0.1f);
    EXPECT_LT(rain->Volume, 0.7f);
    EXPECT_GT(manager->FadeVolume(), 0.2f);
    StepSeconds(0.3);

    // The looping and the long sound are gone; the short chime plays on and is tracked again.
    EXPECT_FALSE(rain);
    EXPECT_FALSE(longRain);
    EXPECT_TRUE(chime && chime->IsPlaying());
    EXPECT_FLOAT_EQ(manager->FadeVolume(), 1);
    // The surviving chime and the new level's drip.
    EXPECT_EQ(manager->Sounds().size(), 2u);
    EXPECT_NEAR(drip->Volume, 0.8f, 1e-5);
}

TEST_F(SoundManagerTest, ASecondLevelChangeDuringACrossfadeStillEndsTheOldLoops) {
    Start();
    EnterLevel("Gate_Yard");
    const Ref<AudioSource> rain = manager->PlaySound(Clip("Hum"), 0, /*loop=*/true, 1, nullptr);
    Step();
    LoadLevel("Gate_Well");
    Step();
    // Comes one frame into the first crossfade, so rain now belongs to the level before last. If
    // the new crossfade forgot the sounds still fading, the loop would never end.
    LoadLevel("Sisters_Hall");
    StepSeconds(1);
    EXPECT_FALSE(rain);
    EXPECT_TRUE(manager->Sounds().empty());
    EXPECT_LT(Hear(0.5), 1e-4f);
    EXPECT_FLOAT_EQ(manager->FadeVolume(), 1);
}

TEST_F(SoundManagerTest, AZoomWindowKeepsTheLevelsSoundsAsTheyAre) {
    Start();
    EnterLevel("Gate_Yard");
    const Ref<AudioSource> rain = manager->PlaySound(Clip("Hum"), 0, true, 1, nullptr);
    Step();
    LoadLevel("Gate_Yard_Box", "{}", R"({"IsZoomWindow": true})");
    // Although the level's name has changed, a zoom window starts no crossfade; a normal load
    // would show 0 here.
    EXPECT_FLOAT_EQ(manager->FadeVolume(), 1);
    StepSeconds(1);
    EXPECT_TRUE(rain && rain->IsPlaying());
    EXPECT_NEAR(rain->Volume, 0.8f, 1e-5);
}

TEST_F(SoundManagerTest, ADisabledManagerHearsNoLevelEvents) {
    Start();
    EnterLevel("Gate_Yard");
    const Ref<AudioSource> rain = manager->PlaySound(Clip("Hum"), 0, true, 1, nullptr);
    manager->SetEnabled(false);
    LoadLevel("Gate_Well");
    // Both kinds of level event are sent while the manager is disabled, and neither may stop the
    // rain or touch the fade.
    game->AllLevelsDeactivated();
    StepSeconds(0.5);
    EXPECT_TRUE(rain && rain->IsPlaying());
    EXPECT_FLOAT_EQ(manager->FadeVolume(), 1);

    // Enabled again, it hears each level once.
    manager->SetEnabled(true);
    int crossfades = 0;
    LoadLevel("Sisters_Hall");
    for (int frame = 0; frame < 20; ++frame) {
        // Counts the frames that begin with the fade at exactly 0. Were the load heard twice, a
        // restarted fade would hold it at 0 for longer.
        crossfades += manager->FadeVolume() == 0 ? 1 : 0;
        Step();
    }
    EXPECT_EQ(crossfades, 2); // the split frame and the one after it
    // The loop from two levels back, spared while the manager was disabled, goes with the first
    // crossfade that is heard.
    EXPECT_FALSE(rain);
}

TEST_F(SoundManagerTest, DelayedPlaysWaitForGameTimeAndCanBeCancelled) {
    Start();
    // The source is returned at once and can be kept or stopped, though it stays silent until the
    // delay is over.
    const Ref<AudioSource> late = manager->PlaySound(Clip("Beep"), 1.0f, false, 1, nullptr);
    EXPECT_EQ(manager->DelayedSounds().size(), 1u);
    Time::SetScale(0);
    // Twice the delay goes by with the time scale at 0, and none of it counts.
    StepSeconds(2);
    EXPECT_FALSE(late->IsPlaying());
    Time::SetScale(1);
    // Just past the delay of 1.0, and early enough to catch the one-second clip still playing.
    StepSeconds(1.1);
    EXPECT_TRUE(late->IsPlaying());
    EXPECT_TRUE(manager->DelayedSounds().empty());

    const Ref<AudioSource> cancelled = manager->PlaySound(Clip("Beep"), 0.5f, false, 1, nullptr);
    manager->StopSound(cancelled);
    EXPECT_TRUE(manager->DelayedSounds().empty());
    // Long past the cancelled delay of 0.5, so a play that was still pending would have started by
    // now.
    StepSeconds(3);
    EXPECT_LT(Hear(0.3), 1e-4f);
    // The source made for it goes with it, however often a room with a late sound is left early.
    EXPECT_FALSE(cancelled);
}

TEST_F(SoundManagerTest, AMusicThatEndsByItselfIsReportedOnce) {
    Start();
    std::vector<std::string> ended;
    manager->OnMusicEnd.Add(
        Callback<Ref<AudioClip>>([&ended](Ref<AudioClip> clip) { ended.push_back(clip ? clip->Name() : "(none)"); }));
    manager->PlayMusic(Clip("Beep"), 0, false, 1, nullptr);
    // A loop cannot end by itself; it is here to show that stopping it is not reported as an end.
    const Ref<AudioSource> stopped = manager->PlayMusic(Clip("Hum"), 0, true, 1, nullptr);
    StepSeconds(1.5);
    EXPECT_EQ(ended, std::vector<std::string>{"Sounds/Beep"});
    manager->StopAllMusics(false);
    StepSeconds(0.5);
    // Still the one entry from Beep, after StopAllMusics has removed the loop.
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FALSE(stopped);
}

TEST_F(SoundManagerTest, MusicFadesOutAndTheNextFadesIn) {
    Start();
    const Ref<AudioSource> old = manager->PlayMusic(Clip("Hum"), 0, true, 1, nullptr);
    // The two fades run one after the other: the old music is gone within 0.45 seconds, and at
    // that point the new one has barely begun to rise.
    manager->PlayMusicWithCrossFade(Clip("Rain"), 0, false, 1, nullptr);
    StepSeconds(0.15);
    EXPECT_GT(old->Volume, 0.1f);
    EXPECT_LT(old->Volume, 0.7f);
    StepSeconds(0.3);
    EXPECT_FALSE(old);
    ASSERT_EQ(manager->Musics().size(), 1u);
    const Ref<AudioSource> next = manager->Musics()[0].audio_source;
    EXPECT_LT(next->Volume, 0.2f);
    // The rise is much slower than the fall, so it needs this longer wait to reach the full 0.8.
    StepSeconds(3.5);
    EXPECT_NEAR(next->Volume, 0.8f, 1e-4);
    EXPECT_NEAR(Hear(0.3), full * 0.8f, 0.01f);
}

TEST_F(SoundManagerTest, BadCallsLogAndChangeNothing) {
    Start();
    ExpectError("PlaySound AudioSource data is null");
    ExpectError("PlayMusic AudioSource data is null");
    // A null argument is logged and gives back an empty reference, so callers have to check the
    // result before using it.
    EXPECT_FALSE(manager->PlaySound_(nullptr, 0, false, 1, nullptr));
    EXPECT_FALSE(manager->PlayMusic(Ref<AudioSource>(), 0, false, 1, false, nullptr));
    // A clip that names nothing gives a silent source, dropped at the next frame.
    manager->PlaySound("Sounds/Nothing", 0, false, 1, nullptr);
    Step();
    EXPECT_TRUE(manager->Sounds().empty());
    // Values outside 0 to 1 are clamped: 1.5 becomes 1 and -1 becomes 0.
    manager->SetFadeVolume(1.5f);
    EXPECT_FLOAT_EQ(manager->FadeVolume(), 1);
    manager->SetFadeVolume(-1);
    EXPECT_FLOAT_EQ(manager->FadeVolume(), 0);
}

} // namespace
