/*
 * Plays one scene sound and keeps track of it until its end. PlayMe picks the clip, applies the
 * once-only mark, works out the start point and hands over to PlayLooped or PlayOneShot, which go
 * through the sound manager when there is one. OnFrame then watches the source's time to notice
 * the end. Disabling the object saves position and remaining delay in the profile, and the next
 * PlayMe reads them back when the matching options are set.
 */
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/SoundContainer.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioLabels.h"
#include "Engine/Media/AudioSource.h"

ENGINE_ENUM(VX::SoundComponent::SaveType, CurrentScene, AudioFile);
ENGINE_TYPE(VX::SoundComponent, Engine::Component, delay, looped, volume, playWhenStart, Once, sound, RememberPosition,
            SavePositionFor, RandomPosition, RememberDelay, Removable, outputAudioMixerGroup, ContainerOfSounds, PlayMe,
            StopMe);

namespace VX {

const std::string& SoundComponent::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(Ref<SceneObject>(&Owner()));
    return _SceneName;
}

std::string SoundComponent::Describe() {
    return "; Scene: " + SoundManager::CurrentLevelName() + "; Object: " + Owner().Name();
}

bool SoundComponent::IsGameLevel() const {
    const Ref<SceneObject> parent = Owner().Parent();
    if (!parent) return false;
    const Ref<RootObject> root = parent->GetComponent<RootObject>();
    return root && root->sceneType == RootObject::SceneType::GameLevel;
}

// --- Life cycle ---

void SoundComponent::OnFirstFrame() {
    if (playWhenStart) PlayMe();
}

void SoundComponent::OnEnable() {
    // The very first enabling passes through here without playing, since OnFirstFrame does that.
    // Only a Deactivate that still found a source with a clip sets the flag.
    if (!bSoundDisabled) return;
    bSoundDisabled = false;
    if (playWhenStart) PlayMe();
}

void SoundComponent::OnDisable() { Deactivate(); }

void SoundComponent::OnFrame() {
    if (bStartPlaying) TrackCompletion();
    lastTime_ = source ? source->Time() : 0;
}

// --- Playing ---

void SoundComponent::PlayMe() {
    if (ContainerOfSounds) sound = ContainerOfSounds->GetSoundClip();
    if (!sound) {
        Log::Error("SoundComponent.sound == null" + Describe());
        // Whoever waits for this sound's end goes on.
        Finish();
        return;
    }
    // The mark is kept under the object's name and scene, so objects of the same name in one scene
    // share it. When it exists, the call ends before the playing flags are touched.
    if (Once) {
        const std::string started = "Started_" + Owner().Name();
        if (Profile::IsLocalVarExist(started, SceneName())) return;
        Profile::SaveLocalVar(started, true, SceneName());
    }
    bStartPlaying = true;
    bPlayedToEnd = false;
    const float position = StartPosition();
    if (looped) {
        PlayLooped(position);
    } else {
        PlayOneShot(position);
    }
    // Taken after the play call, because TakeRememberedDelay may have replaced `delay` there. With
    // a delay of 10 and a saved remainder of 4, counting starts from 4, and a deactivation one
    // second later saves 3.
    if (RememberDelay && delay > 0) mStartTime = SoundManager::NowTicks();
}

std::pair<std::string, std::string> SoundComponent::PositionKey() {
    if (SavePositionFor == SaveType::AudioFile) return {"BGRSoundPos_", sound ? sound->Name() : SceneName()};
    return {"BGRSoundPos_" + Owner().Name(), SceneName()};
}

// The result is a fraction of the clip's length, not seconds; -1 means that nothing was chosen,
// and the callers move the source only for values above 0.
float SoundComponent::StartPosition() {
    float position = -1;
    if (RememberPosition) {
        const auto [variable, location] = PositionKey();
        position = Profile::LoadLocalVar<float>(variable, location);
    }
    if (RandomPosition) position = Random::Value();
    if (RememberPosition && RandomPosition) {
        Log::Error("RandomPosition & RememberPosition - не могут отдновременно быть true. RememberPosition = true - "
                   "игнорируется" +
                   Describe());
    }
    return position;
}

// Overwrites `delay` itself, so later plays and the next saved remainder start from the shortened
// value.
void SoundComponent::TakeRememberedDelay() {
    const std::string variable = "BGRDelayPos_" + Owner().Name();
    if (RememberDelay && delay > 0 && Profile::IsLocalVarExist(variable, SceneName()))
        delay = Profile::LoadLocalVar<float>(variable, SceneName());
}

void SoundComponent::PlayLooped(float position) {
    // A loop played again replaces the one it started before, which would otherwise play on out of reach.
    if (source) StopSource();
    const Ref<AudioSource> added = Owner().AddComponent<AudioSource>();
    added->PlayOnEnable = false;
    added->MixerGroup = outputAudioMixerGroup;
    added->SetClip(sound);
    added->Volume = volume;
    if (position > 0) added->SetTime(position * static_cast<float>(sound->Length()));
    // The end is recognised by time going backwards, so the mark must start at this play's own
    // position; one left at 20 s by an earlier play would finish a new one at once.
    fPrevPlayTime = added->Time();
    TakeRememberedDelay();
    const Ref<SoundManager> manager = SoundManager::Instance();
    // For a game level the manager is asked for a new source of its own, so the result may differ
    // from `added`, which is then only a template.
    source = manager ? manager->PlaySound(added, delay, /*loop=*/true, volume, nullptr, IsGameLevel()) : added;
    if (source == added) return;
    // The manager's copy plays for the level crossfade; it starts where this one would have.
    if (source) source->SetTime(added->Time());
    Destroy(added);
}

void SoundComponent::PlayOneShot(float position) {
    TakeRememberedDelay();
    const Ref<SoundManager> manager = SoundManager::Instance();
    source = manager ? manager->PlaySound(sound, delay, /*loop=*/false, volume, outputAudioMixerGroup) : nullptr;
    if (!source) {
        Log::Error("Не удалось запустить звук: sound == null" + Describe());
        Finish();
        return;
    }
    if (position > 0) source->SetTime(position * static_cast<float>(sound->Length()));
    fPrevPlayTime = source->Time();
}

void SoundComponent::TrackCompletion() {
    // The manager destroys its own sources once they stop, so a vanished source counts as the end.
    if (!source || !source->Clip()) return Finish();
    const float time = source->Time();
    // Time that jumps back means that the clip wrapped round or was reset. A loop therefore counts
    // as completed after its first pass, while its source plays on.
    if (time < fPrevPlayTime) return Finish();
    // No progress is not an end: the sound may still be waiting for its delay or be paused.
    if (time == fPrevPlayTime) return;
    fPrevPlayTime = time;
    if (time >= static_cast<float>(source->Clip()->Length())) Finish();
}

void SoundComponent::Finish() {
    bStartPlaying = false;
    bPlayedToEnd = true;
}

// --- Stopping ---

void SoundComponent::StopSource() {
    if (!source) return;
    if (&source->Owner() == &Owner()) {
        source->Stop();
        Destroy(source);
    } else if (const Ref<SoundManager> manager = SoundManager::Instance()) {
        manager->StopSound(source);
    }
    source = nullptr;
}

void SoundComponent::StopMe() {
    StopSource();
    bStartPlaying = false;
}

void SoundComponent::Deactivate() {
    if (!source || !source->Clip()) return;
    if (RememberDelay && delay > 0) {
        Profile::SaveLocalVar("BGRDelayPos_" + Owner().Name(), SoundManager::RemainingDelay(delay, mStartTime),
                              SceneName());
    }
    const double length = source->Clip()->Length();
    const float time = source->IsPlaying() || source->IsPaused() ? source->Time() : lastTime_;
    const auto [variable, location] = PositionKey();
    // Saved as a fraction, which StartPosition expects: 12 s into a 30 s clip gives 0.4, and the
    // next play starts at 0.4 * 30 = 12 s. A clip of zero length saves 0 instead of dividing by
    // it.
    Profile::SaveLocalVar(variable, length > 0 ? static_cast<float>(time / length) : 0.0f, location);
    if (looped || Removable) StopMe();
    bSoundDisabled = true;
}

} // namespace VX
