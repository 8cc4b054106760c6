#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"
#include "AdvEngine/VXEngine/Sound/SoundInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioListener;
class AudioMixerGroup;
class AudioSource;
} // namespace Engine

namespace VX {

class MusicPlayListsManager;
class RootObject;
class SoundParams;
class SoundPlayWithDelay;

/// The one road for the game's sound effects and music. Keeps every sound it plays at the player's saved volumes,
/// drops it when it ends, reports musics that ended by themselves, plays after a delay, pauses all audio by a counter,
/// fades music and crossfades the effects when the player moves to another level.
class SoundManager : public SingletonMB<SoundManager> {
public:
    using OnMusicEndHandler = Callback<Ref<AudioClip>>;

    static constexpr const char* MUSIC_VOLUME_VAR = "music_volume";
    static constexpr const char* MUSIC_VOLUME_ON_VAR = "music_volume_on";
    static constexpr const char* SOUND_VOLUME_VAR = "sound_volume";
    static constexpr const char* SOUND_VOLUME_ON_VAR = "sound_volume_on";
    /// An effect longer than this, or a looping one, counts as background and fades out with its level.
    static constexpr double kBackgroundLength = 10;
    static constexpr float kMusicFadeInSeconds = 3.3f;
    static constexpr float kMusicFadeOutSeconds = 0.3f;
    static constexpr float kCrossFadeSeconds = 0.3f;

    /// A music stopped playing by itself; with its clip, or none when its source is gone.
    Event<Ref<AudioClip>> OnMusicEnd;
    /// The effects' volume or switch changed.
    static inline StaticEvent<> ChangeVolumeBroadcast;

    // Effects.
    Ref<AudioSource> PlaySound(Ref<AudioClip> data, float delayBySeconds, bool loop, float volume,
                               Ref<AudioMixerGroup> outputAudioMixerGroup);
    /// With `bCreateNewSource` a new source of the manager's plays `data`'s clip instead of `data`.
    Ref<AudioSource> PlaySound(Ref<AudioSource> data, float delayBySeconds, bool loop, float volume,
                               Ref<SceneObject> obj, bool bCreateNewSource);
    /// A clip of the resources; the delay is whole seconds.
    Ref<AudioSource> PlaySound(const std::string& path, int delayBySeconds, bool loop, float volume,
                               Ref<AudioMixerGroup> outputAudioMixerGroup);
    Ref<AudioSource> PlaySound_(Ref<AudioSource> data, float delayBySeconds, bool loop, float volume,
                                Ref<SceneObject> obj);

    // Musics.
    Ref<AudioSource> PlayMusic(Ref<AudioSource> data, float delayBySeconds, bool loop, float volume, bool fade,
                               Ref<SceneObject> obj);
    Ref<AudioSource> PlayMusic(Ref<AudioClip> data, float delayBySeconds, bool loop, float volume,
                               Ref<AudioMixerGroup> outputAudioMixerGroup);
    Ref<AudioSource> PlayMusic(const std::string& path, float delayBySeconds, bool loop, float volume);
    /// Fades out every music, then fades the clip in.
    void PlayMusicWithCrossFade(Ref<AudioClip> data, float delayBySeconds, bool loop, float volume,
                                Ref<AudioMixerGroup> outputAudioMixerGroup);

    // Stopping.
    /// One effect, and one delayed play of that source.
    void StopSound(Ref<AudioSource> data);
    /// Every effect; delayed plays go on waiting.
    void StopAllSounds();
    /// With the flag the playlists also forget their current track.
    void StopAllMusics(bool bStopPlayLists);
    /// Fades every music out over unscaled seconds, then stops them all. Runs on the manager; the handle can be
    /// awaited.
    Routine StopAllMusicsWithFade(float fadeTime, bool bStopPlayLists);
    void StopAll();

    /// Counted: the first request pauses everything that plays, the matching last release resumes it.
    void PauseAll(bool bPause);

    // The player's volumes, saved in the data shared by all profiles. None of the setters clamps.
    void SetSoundVolume(float volume);
    void SetSoundOn(bool bOn);
    void SetMusicVolume(float volume);
    void SetMusicOn(bool bOn);
    float GetSoundVolume() const { return sound_volume; }
    bool IsSoundOn() const { return bSoundOn; }
    float GetMusicVolume() const { return music_volume; }
    bool IsMusicOn() const { return bMusicOn; }
    /// For a source that the manager does not track: the effects' volume times `volume`.
    void SetSoundVolume(Ref<AudioSource> source, float volume);
    void SetSoundVolume(const SoundInfo& soundInfo, float volume);
    static bool IsBackgroundSound(const SoundInfo& sound);
    /// Reads the saved volumes and switches.
    void UpdateVars();

    float FadeVolume() const { return mFadeVolume; }
    /// Held to 0..1.
    void SetFadeVolume(float volume);
    Ref<MusicPlayListsManager> MusicPlayList() const { return _MusicPlayList; }

    const std::vector<SoundInfo>& Sounds() const { return sounds; }
    const std::vector<SoundInfo>& Musics() const { return musics; }
    const std::vector<std::shared_ptr<SoundPlayWithDelay>>& DelayedSounds() const { return delayedSounds; }
    static int PauseCount() { return *_refPause; }
    /// The current level's name; empty when no level is active.
    static std::string CurrentLevelName();
    /// The wall clock in ticks of 100 ns, as remembered delays are saved.
    static int64_t NowTicks();
    /// What is left of `delay` after the whole seconds passed since `startTicks`; 0 once it is over.
    static float RemainingDelay(float delay, int64_t startTicks);

    // Read by the video players and the option widgets.
    float current_music_volume = 1;
    float sound_volume = 0.8f;
    float music_volume = 0.8f;
    bool bSoundOn = true;
    bool bMusicOn = true;

private:
    friend class SoundPlayWithDelay;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void LoadSoundParams();
    Ref<AudioSource> AddSource(Ref<AudioClip> clip, Ref<AudioMixerGroup> group, float volume);
    float EffectsVolume() const { return bSoundOn ? sound_volume : 0; }
    void UpdateSounds();
    void UpdateMusics();
    void PauseEverything();
    void ResumeEverything();

    void HandleFocus(bool focused);
    void HandleProfileUpdate();
    void HandleLevelActivated(Ref<RootObject> level, bool bZoom);
    void HandleAllLevelsDeactivated();

    Routine PlayMusicWithFadeRoutine(Ref<AudioSource> source, float fadeTime);
    Routine FadeOutMusics(float fadeTime, bool bStopPlayLists);
    Routine PlayMusicWithCrossFadeRoutine(Ref<AudioSource> source, float delayBySeconds, bool loop, float volume);
    Routine CrossFadeSounds();
    /// The last step of a crossfade: the new level's sounds at full volume, the old background ones destroyed and the
    /// old short ones tracked again.
    void FinishCrossFade();

    std::vector<SoundInfo> sounds;
    std::vector<SoundInfo> musics;
    std::vector<std::shared_ptr<SoundPlayWithDelay>> delayedSounds;
    Ref<MusicPlayListsManager> _MusicPlayList;
    Ref<AudioMixerGroup> audio_mixer;
    Ref<AudioListener> listener;
    bool bMusicPaused = false;
    bool bSoundPaused = false;
    std::vector<Ref<AudioSource>> pausedSounds;
    Ref<SoundParams> soundParams;
    float mFadeVolume = 1;
    // The crossfade's working lists, and the one crossfade that owns them.
    std::vector<SoundInfo> tempSounds;
    std::vector<SoundInfo> oldBackgroundSounds;
    std::vector<SoundInfo> OldNonBackgroundSounds;
    Routine crossFade_;
    float crossFadeVolume_ = 0;
    static inline RunStatic<int> _refPause{0};
};

} // namespace VX
