/*
 * Plays effects and musics by keeping a record for each in `sounds` or `musics`, and every frame
 * sets the volumes of those records anew or drops the ones whose source has stopped. The public
 * play calls narrow down to PlaySound_ and one PlayMusic, which either record and start a source
 * or hand it to a delayed play. Fades and the level crossfade run as routines over the same
 * records. While all audio is paused the per-frame updates stand still, because a paused source
 * would look like an ended one.
 */
#include "AdvEngine/VXEngine/Sound/SoundManager.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/Sound/MusicPlayListsManager.h"
#include "AdvEngine/VXEngine/Sound/SoundParams.h"
#include "AdvEngine/VXEngine/Sound/SoundPlayWithDelay.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioLabels.h"
#include "Engine/Media/AudioSource.h"

ENGINE_TYPE(VX::SoundManager, Engine::Component);
ENGINE_TYPE(VX::SoundParams, Engine::Component, audioMixer);

namespace VX {
namespace {

constexpr bool kCommon = true;

template <class List> auto FindSource(List& list, const Ref<AudioSource>& source) {
    return std::ranges::find_if(list, [&](const SoundInfo& info) { return info.audio_source == source; });
}

} // namespace

std::string SoundManager::CurrentLevelName() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->GetCurrentLevelName() : std::string();
}

int64_t SoundManager::NowTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(Time::UtcNow().time_since_epoch()).count();
}

float SoundManager::RemainingDelay(float delay, int64_t startTicks) {
    // Integer division drops the part of a second: with a delay of 5 and 2.7 s gone, 2 are counted
    // and 3 remain.
    const int64_t elapsed = (NowTicks() - startTicks) / 10'000'000;
    return delay < static_cast<float>(elapsed) ? 0 : delay - static_cast<float>(elapsed);
}

// --- Creation and subscriptions ---

void SoundManager::OnCreate() {
    // Loading the parameters comes first, so the mixer is set before the playlists are made.
    LoadSoundParams();
    listener = Owner().GetOrAddComponent<AudioListener>();
    // The playlists ask for this manager while they are made; the singleton is reachable by then.
    _MusicPlayList = Owner().AddComponent<MusicPlayListsManager>();
    UpdateVars();
}

void SoundManager::LoadSoundParams() {
    const Ref<SceneObject> params = Resources::Load<SceneObject>("SoundParams");
    if (!params) return;
    const Ref<SceneObject> copy = Instantiate(params, Ref<SceneObject>(&Owner()));
    soundParams = copy->GetComponent<SoundParams>();
    if (soundParams) audio_mixer = soundParams->audioMixer;
}

void SoundManager::OnEnable() {
    vxApplication::OnGameFocused.Add(this, &SoundManager::HandleFocus);
    Profile::OnProfileUpdate.Add(this, &SoundManager::HandleProfileUpdate);
    GameManager::OnLevelActivated.Add(this, &SoundManager::HandleLevelActivated);
    GameManager::OnAllLevelsDeactivated.Add(this, &SoundManager::HandleAllLevelsDeactivated);
}

// All four go, so that a manager enabled again does not hear a level twice.
void SoundManager::OnDisable() {
    vxApplication::OnGameFocused.Remove(this, &SoundManager::HandleFocus);
    Profile::OnProfileUpdate.Remove(this, &SoundManager::HandleProfileUpdate);
    GameManager::OnLevelActivated.Remove(this, &SoundManager::HandleLevelActivated);
    GameManager::OnAllLevelsDeactivated.Remove(this, &SoundManager::HandleAllLevelsDeactivated);
}

// Shares the counter with every other caller of PauseAll, so regaining focus does not resume audio
// that something else still holds paused.
void SoundManager::HandleFocus(bool focused) { PauseAll(!focused); }

void SoundManager::HandleProfileUpdate() { UpdateVars(); }

void SoundManager::HandleLevelActivated(Ref<RootObject> /*level*/, bool bZoom) {
    if (bZoom) return;
    // A crossfade still running owns the working lists: it ends first, as if its time were up.
    if (crossFade_.IsRunning()) {
        crossFade_.Stop();
        FinishCrossFade();
    }
    crossFade_ = StartRoutine(CrossFadeSounds());
}

void SoundManager::HandleAllLevelsDeactivated() { StopAllSounds(); }

// --- Saved volumes ---

void SoundManager::UpdateVars() {
    // The music volume stands for the whole set: when it is missing, both current volumes are
    // written out as the starting values.
    if (Profile::IsGlobalVarExist(MUSIC_VOLUME_VAR, kCommon)) {
        music_volume = Profile::LoadGlobalVar<float>(MUSIC_VOLUME_VAR, kCommon);
        // Saved by an older version without the effects' volume: keep the default rather than silence.
        if (Profile::IsGlobalVarExist(SOUND_VOLUME_VAR, kCommon))
            sound_volume = Profile::LoadGlobalVar<float>(SOUND_VOLUME_VAR, kCommon);
    } else {
        Profile::SaveGlobalVar(SOUND_VOLUME_VAR, sound_volume, kCommon);
        Profile::SaveGlobalVar(MUSIC_VOLUME_VAR, music_volume, kCommon);
    }
    if (Profile::IsGlobalVarExist(MUSIC_VOLUME_ON_VAR, kCommon))
        bMusicOn = Profile::LoadGlobalVar<bool>(MUSIC_VOLUME_ON_VAR, kCommon);
    if (Profile::IsGlobalVarExist(SOUND_VOLUME_ON_VAR, kCommon))
        bSoundOn = Profile::LoadGlobalVar<bool>(SOUND_VOLUME_ON_VAR, kCommon);
    // Musics are scaled by this derived value, so it must be worked out again after each change of
    // the volume or the switch, as the setters below do too.
    current_music_volume = bMusicOn ? music_volume : 0;
}

void SoundManager::SetSoundVolume(float volume) {
    sound_volume = volume;
    Profile::SaveGlobalVar(SOUND_VOLUME_VAR, volume, kCommon);
    // Applies the new volume at once. During a pause this does nothing, and the first update after
    // resuming catches up.
    UpdateSounds();
    ChangeVolumeBroadcast.Raise();
}

void SoundManager::SetSoundOn(bool bOn) {
    bSoundOn = bOn;
    Profile::SaveGlobalVar(SOUND_VOLUME_ON_VAR, bOn, kCommon);
    UpdateSounds();
    ChangeVolumeBroadcast.Raise();
}

void SoundManager::SetMusicVolume(float volume) {
    music_volume = volume;
    Profile::SaveGlobalVar(MUSIC_VOLUME_VAR, volume, kCommon);
    current_music_volume = bMusicOn ? music_volume : 0;
    UpdateMusics();
}

void SoundManager::SetMusicOn(bool bOn) {
    bMusicOn = bOn;
    Profile::SaveGlobalVar(MUSIC_VOLUME_ON_VAR, bOn, kCommon);
    current_music_volume = bMusicOn ? music_volume : 0;
    UpdateMusics();
}

void SoundManager::SetSoundVolume(Ref<AudioSource> source, float volume) {
    if (source) source->Volume = sound_volume * volume;
}

void SoundManager::SetSoundVolume(const SoundInfo& soundInfo, float volume) {
    // Here `volume` takes the place of the effects' volume and any fade together; the crossfade
    // passes their product.
    if (soundInfo.audio_source) soundInfo.audio_source->Volume = soundInfo.base_volume * volume;
}

bool SoundManager::IsBackgroundSound(const SoundInfo& sound) {
    const Ref<AudioSource>& source = sound.audio_source;
    if (!source) return false;
    if (source->Loop) return true;
    const Ref<AudioClip> clip = source->Clip();
    // Strictly longer: a clip of exactly 10 s that does not loop is not background.
    return clip && clip->Length() > kBackgroundLength;
}

void SoundManager::SetFadeVolume(float volume) { mFadeVolume = std::clamp(volume, 0.0f, 1.0f); }

// --- Every frame ---

void SoundManager::OnFrame() {
    UpdateSounds();
    UpdateMusics();
}

// Walked by index: destroying a record's owner may start or stop other sounds.
void SoundManager::UpdateSounds() {
    // Without this check every paused effect would be taken for an ended one and destroyed.
    if (bSoundPaused) return;
    for (size_t i = 0; i < sounds.size();) {
        // Looked at in place while it plays, every frame; copied only to be let go of.
        if (const SoundInfo& playing = sounds[i]; playing.audio_source && playing.audio_source->IsPlaying()) {
            // Built anew from its factors, so nothing accumulates from frame to frame: fade 0.5,
            // effects 0.8 and base 0.5 give 0.2.
            playing.audio_source->Volume = mFadeVolume * EffectsVolume() * playing.base_volume;
            ++i;
            continue;
        }
        // The record leaves the list before its objects are destroyed, so a StopSound called
        // meanwhile cannot find it again. `i` stays put, as the next record has moved into its
        // place.
        const SoundInfo info = sounds[i];
        sounds.erase(sounds.begin() + static_cast<ptrdiff_t>(i));
        info.Desroy();
    }
}

void SoundManager::UpdateMusics() {
    if (bMusicPaused) return;
    for (size_t i = 0; i < musics.size();) {
        // Looked at in place while it plays, every frame; copied only to be let go of.
        if (const SoundInfo& playing = musics[i]; playing.audio_source && playing.audio_source->IsPlaying()) {
            playing.audio_source->Volume = playing.base_volume * current_music_volume;
            ++i;
            continue;
        }
        const SoundInfo info = musics[i];
        musics.erase(musics.begin() + static_cast<ptrdiff_t>(i));
        // Raised after the erase, so a handler may start the next music in a consistent list, and
        // before Desroy, while the source can still be asked for its clip.
        OnMusicEnd.Raise(info.audio_source ? info.audio_source->Clip() : nullptr);
        info.Desroy();
    }
}

// --- Effects ---

Ref<AudioSource> SoundManager::AddSource(Ref<AudioClip> clip, Ref<AudioMixerGroup> group, float volume) {
    // The source is added to the manager's own object, which is how SoundInfo::Desroy knows that
    // it may remove it.
    const Ref<AudioSource> source = Owner().AddComponent<AudioSource>();
    source->PlayOnEnable = false;
    source->SetClip(clip);
    source->MixerGroup = group;
    source->Volume = volume;
    return source;
}

Ref<AudioSource> SoundManager::PlaySound(Ref<AudioClip> data, float delayBySeconds, bool loop, float volume,
                                         Ref<AudioMixerGroup> outputAudioMixerGroup) {
    return PlaySound_(AddSource(data, outputAudioMixerGroup, volume), delayBySeconds, loop, volume, nullptr);
}

Ref<AudioSource> SoundManager::PlaySound(Ref<AudioSource> data, float delayBySeconds, bool loop, float volume,
                                         Ref<SceneObject> obj, bool bCreateNewSource) {
    // The new source sits on the manager's object and so does not depend on the object of `data`.
    // Callers must go on with the returned source. A null `data` passes through and is logged in
    // PlaySound_.
    if (data && bCreateNewSource) data = AddSource(data->Clip(), data->MixerGroup, volume);
    return PlaySound_(data, delayBySeconds, loop, volume, obj);
}

Ref<AudioSource> SoundManager::PlaySound(const std::string& path, int delayBySeconds, bool loop, float volume,
                                         Ref<AudioMixerGroup> outputAudioMixerGroup) {
    return PlaySound(AudioClip::LoadResource(path), static_cast<float>(delayBySeconds), loop, volume,
                     outputAudioMixerGroup);
}

Ref<AudioSource> SoundManager::PlaySound_(Ref<AudioSource> data, float delayBySeconds, bool loop, float volume,
                                          Ref<SceneObject> obj) {
    if (!data) {
        Log::Error("PlaySound AudioSource data is null");
        return nullptr;
    }
    // No record is made yet. The source is returned all the same, and StopSound accepts it to
    // cancel the wait.
    if (delayBySeconds > 0) {
        std::make_shared<SoundPlayWithDelay>()->Play(data, delayBySeconds, loop, volume, /*bIsMusic=*/false);
        return data;
    }
    // The level is noted at the start of the sound, since the crossfade later sorts effects by it.
    SoundInfo info{.base_volume = volume, .audio_source = data, .game_object = obj, .Location = CurrentLevelName()};
    data->Volume = mFadeVolume * EffectsVolume() * volume;
    data->Loop = loop;
    data->Play();
    sounds.push_back(std::move(info));
    return data;
}

// --- Musics ---

Ref<AudioSource> SoundManager::PlayMusic(Ref<AudioSource> data, float delayBySeconds, bool loop, float volume,
                                         bool fade, Ref<SceneObject> obj) {
    if (!data) {
        Log::Error("PlayMusic AudioSource data is null");
        return nullptr;
    }
    if (delayBySeconds > 0) {
        std::make_shared<SoundPlayWithDelay>()->Play(data, delayBySeconds, loop, volume, /*bIsMusic=*/true);
        return data;
    }
    // The base must be read before the source's volume is overwritten below. With a source at 0.5,
    // `volume` 0.8 and music volume 0.5, the base is 0.4 and the source is set to 0.2, the same
    // product that UpdateMusics forms later.
    SoundInfo info{.base_volume = data->Volume * volume, .audio_source = data, .game_object = obj};
    data->IgnoreListenerVolume = true;
    data->Volume = data->Volume * volume * current_music_volume;
    data->Loop = loop;
    if (fade) {
        StartRoutine(PlayMusicWithFadeRoutine(data, kMusicFadeInSeconds));
    } else {
        data->Play();
    }
    musics.push_back(std::move(info));
    return data;
}

Ref<AudioSource> SoundManager::PlayMusic(Ref<AudioClip> data, float delayBySeconds, bool loop, float volume,
                                         Ref<AudioMixerGroup> outputAudioMixerGroup) {
    // The source starts at volume 1 because PlayMusic multiplies by the source's own volume;
    // passing `volume` here as well would apply it twice.
    return PlayMusic(AddSource(data, outputAudioMixerGroup, 1), delayBySeconds, loop, volume, /*fade=*/false, nullptr);
}

Ref<AudioSource> SoundManager::PlayMusic(const std::string& path, float delayBySeconds, bool loop, float volume) {
    return PlayMusic(AudioClip::LoadResource(path), delayBySeconds, loop, volume, nullptr);
}

Routine SoundManager::PlayMusicWithFadeRoutine(Ref<AudioSource> source, float fadeTime) {
    if (!source) co_return;
    const float target = source->Volume;
    float timer = 0;
    if (!source->IsPlaying()) source->Play();
    // The source is tested on every round, as it may be destroyed while the routine waits for a
    // frame. A fade time of 0 skips the loop and goes straight to the target.
    while (timer <= 1 && fadeTime > 0 && source) {
        timer += Time::UnscaledDelta() / fadeTime;
        source->Volume = timer * target;
        co_await NextFrame();
    }
    if (source) source->Volume = target;
}

void SoundManager::PlayMusicWithCrossFade(Ref<AudioClip> data, float delayBySeconds, bool loop, float volume,
                                          Ref<AudioMixerGroup> outputAudioMixerGroup) {
    const Ref<AudioSource> source = AddSource(data, outputAudioMixerGroup, 1);
    StartRoutine(PlayMusicWithCrossFadeRoutine(source, delayBySeconds, loop, volume));
}

Routine SoundManager::PlayMusicWithCrossFadeRoutine(Ref<AudioSource> source, float delayBySeconds, bool loop,
                                                    float volume) {
    // The new source is not yet in `musics`, so the fade-out neither lowers nor destroys it. The
    // playlists keep their current track.
    co_await StopAllMusicsWithFade(kMusicFadeOutSeconds, /*bStopPlayLists=*/false);
    PlayMusic(source, delayBySeconds, loop, volume, /*fade=*/true, nullptr);
}

// --- Stopping ---

void SoundManager::StopSound(Ref<AudioSource> data) {
    if (const auto found = FindSource(sounds, data); found != sounds.end()) {
        // Copied first, because the erase invalidates what `found` points to.
        const SoundInfo info = *found;
        sounds.erase(found);
        info.Desroy();
    }
    const auto delayed = std::ranges::find_if(
        delayedSounds, [&](const std::shared_ptr<SoundPlayWithDelay>& play) { return play->data == data; });
    if (delayed == delayedSounds.end()) return;
    (*delayed)->Stop();
    delayedSounds.erase(delayed);
    // A source made for a play that never began would otherwise stay on the manager for the rest of the run.
    SoundInfo{.audio_source = data}.Desroy();
}

void SoundManager::StopAllSounds() {
    // The list is emptied before anything is destroyed, so a sound started by that destruction
    // lands in the fresh list and the loop is not disturbed.
    const std::vector<SoundInfo> stopped = std::exchange(sounds, {});
    for (const SoundInfo& info : stopped) info.Desroy();
}

void SoundManager::StopAllMusics(bool bStopPlayLists) {
    // Musics stopped this way leave the list without OnMusicEnd, which is raised only for those
    // UpdateMusics finds ended.
    const std::vector<SoundInfo> stopped = std::exchange(musics, {});
    for (const SoundInfo& info : stopped) {
        if (info.audio_source) info.Desroy();
    }
    if (bStopPlayLists && _MusicPlayList) _MusicPlayList->StopAllMusic();
}

Routine SoundManager::StopAllMusicsWithFade(float fadeTime, bool bStopPlayLists) {
    return StartRoutine(FadeOutMusics(fadeTime, bStopPlayLists));
}

Routine SoundManager::FadeOutMusics(float fadeTime, bool bStopPlayLists) {
    // Also keeps the division by `fadeTime` below away from zero.
    if (fadeTime <= 0) {
        StopAllMusics(bStopPlayLists);
        co_return;
    }
    float timer = 0;
    while (true) {
        timer += Time::UnscaledDelta() / fadeTime;
        const float left = std::clamp(1 - timer, 0.0f, 1.0f);
        // The list is read again each frame, so a music started during the fade is lowered and
        // finally stopped with the rest. With 0.3 s, a frame of 0.03 s takes off a tenth.
        for (const SoundInfo& info : std::vector(musics)) {
            if (info.audio_source && info.audio_source->Clip())
                info.audio_source->Volume = current_music_volume * info.base_volume * left;
        }
        co_await NextFrame();
        // Tested after the wait, so the silent step lasts a frame before the sources are stopped.
        if (timer > 1) break;
    }
    StopAllMusics(bStopPlayLists);
}

void SoundManager::StopAll() {
    StopAllSounds();
    StopAllMusics(/*bStopPlayLists=*/true);
}

// --- Pause of all audio ---

void SoundManager::PauseAll(bool bPause) {
    int& count = *_refPause;
    if (bPause) {
        if (++count == 1) PauseEverything();
        return;
    }
    // A release without a request is ignored, so the count never falls below 0. Two requests
    // followed by two releases run 1, 2, 1, 0, and only the first and last of these steps touch
    // the audio.
    if (count == 0) return;
    if (--count == 0) ResumeEverything();
}

void SoundManager::PauseEverything() {
    bSoundPaused = true;
    pausedSounds.clear();
    // Covers every active source that plays, including those the manager does not track. Only
    // these are remembered, so resuming does not start sources that were already silent.
    for (const Ref<AudioSource>& source : AudioSource::FindAllActive()) {
        if (!source->IsPlaying()) continue;
        source->Pause();
        pausedSounds.push_back(source);
    }
    bMusicPaused = true;
    for (const SoundInfo& info : musics) {
        if (info.audio_source) info.audio_source->Pause();
    }
}

void SoundManager::ResumeEverything() {
    bSoundPaused = false;
    // Entries may have become empty when their source was destroyed during the pause.
    for (const Ref<AudioSource>& source : std::exchange(pausedSounds, {})) {
        if (source) source->Play();
    }
    bMusicPaused = false;
    for (const SoundInfo& info : musics) {
        if (info.audio_source) info.audio_source->Unpause();
    }
}

// --- Level crossfade ---

Routine SoundManager::CrossFadeSounds() {
    // Effects of other levels leave `sounds`, so that UpdateSounds neither resets their fading
    // volume nor drops them. Those of the current level stay and fade in through `mFadeVolume`.
    tempSounds = std::exchange(sounds, {});
    oldBackgroundSounds.clear();
    OldNonBackgroundSounds.clear();
    const std::string level = CurrentLevelName();
    for (const SoundInfo& info : tempSounds) {
        if (info.Location == level) {
            sounds.push_back(info);
        } else if (IsBackgroundSound(info)) {
            oldBackgroundSounds.push_back(info);
        } else {
            OldNonBackgroundSounds.push_back(info);
        }
    }
    for (const SoundInfo& info : sounds) SetSoundVolume(info, 0);
    mFadeVolume = 0;
    // Already set here, because another level change may call FinishCrossFade before the wait
    // below is over.
    crossFadeVolume_ = EffectsVolume();
    // Effects that the new level starts during these two frames begin silent, since PlaySound_
    // multiplies by the fade volume, now 0.
    co_await NextFrame();
    co_await NextFrame();

    float t = 0;
    // Read again, as the player's volume may have changed during the wait.
    crossFadeVolume_ = EffectsVolume();
    while (t <= 1) {
        // Unscaled time keeps the fade going at any game speed. A frame of 0.06 s adds 0.2,
        // leaving the old background at 0.8 and the new effects at 0.2 of their volume.
        t += Time::UnscaledDelta() / kCrossFadeSeconds;
        const float left = 1 - std::clamp(t, 0.0f, 1.0f);
        for (const SoundInfo& info : oldBackgroundSounds) SetSoundVolume(info, left * crossFadeVolume_);
        mFadeVolume = std::clamp(t, 0.0f, 1.0f);
        co_await NextFrame();
    }
    FinishCrossFade();
}

// Reached at the end of the routine or directly from HandleLevelActivated, so it must not rely on
// how far the fade had come. Both old lists are left empty for the next crossfade.
void SoundManager::FinishCrossFade() {
    mFadeVolume = 1;
    for (const SoundInfo& info : sounds) SetSoundVolume(info, crossFadeVolume_);
    for (const SoundInfo& info : std::exchange(oldBackgroundSounds, {})) {
        if (info.audio_source) Destroy(info.audio_source);
    }
    for (const SoundInfo& info : std::exchange(OldNonBackgroundSounds, {})) {
        // Back in `sounds`, the short effects follow the player's volume again, and UpdateSounds
        // drops those that ended during the fade.
        if (info.audio_source) sounds.push_back(info);
    }
}

} // namespace VX
