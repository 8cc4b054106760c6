/*
 * Plays a scene's clip through the sound manager and keeps its position and remaining delay in the
 * profile. The first frame clears the playlist music and may start the clip, later frames note the
 * source's time, and disabling saves what a later PlayMe reads back.
 */
#include "AdvEngine/VXEngine/Sound/MusicComponent.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/MusicPlayListsManager.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioLabels.h"
#include "Engine/Media/AudioSource.h"

ENGINE_TYPE(VX::MusicComponent, Engine::Component, delay, looped, volume, playWhenStart, music, RememberPosition,
            RandomPosition, RememberDelay, outputAudioMixerGroup, PlayMe);

namespace VX {

const std::string& MusicComponent::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(Ref<SceneObject>(&Owner()));
    return _SceneName;
}

// The key holds just the object's name, with the scene passed separately, so two objects of one
// name in a scene share their saved values.
std::string MusicComponent::PositionVar() const { return "MSoundPos_" + Owner().Name(); }

std::string MusicComponent::DelayVar() const { return "MDelayPos_" + Owner().Name(); }

void MusicComponent::OnFirstFrame() {
    const Ref<SoundManager> manager = SoundManager::Instance();
    // Has to precede PlayMe: the reset stops every music and would silence this one too.
    if (manager && manager->MusicPlayList()) manager->MusicPlayList()->ResetPlaylist();
    source = Owner().GetComponent<AudioSource>();
    if (playWhenStart) PlayMe();
}

void MusicComponent::PlayMe() {
    float position = -1;
    if (RememberPosition) position = Profile::LoadLocalVar<float>(PositionVar(), SceneName());
    // Assigned second, so a random start wins over the remembered one when both flags are set.
    if (RandomPosition) position = Random::Value();
    if (RememberPosition && RandomPosition) {
        Log::Error("RandomPosition & RememberPosition - не могут отдновременно быть true. RememberPosition = true - "
                   "игнорируется; Scene: " +
                   SoundManager::CurrentLevelName() + "; Object: " + Owner().Name());
    }
    if (!source) {
        source = Owner().AddComponent<AudioSource>();
        source->PlayOnEnable = false;
    }
    // The manager scales the source's own volume at each play; each play starts from the authored one.
    if (!sourceVolumeKnown_) {
        sourceVolume_ = source->Volume;
        sourceVolumeKnown_ = true;
    }
    source->Volume = sourceVolume_;
    source->MixerGroup = outputAudioMixerGroup;
    source->SetClip(music);
    // Positions are fractions of the clip: 0.25 of a 120-second clip seeks to second 30. Zero and
    // the initial -1 skip the seek.
    if (position > 0 && music) source->SetTime(position * static_cast<float>(music->Length()));
    // The saved remainder replaces `delay` itself, so a later save counts down from it. A
    // remainder of zero starts the music at once, and no new start time is taken.
    if (RememberDelay && delay > 0 && Profile::IsLocalVarExist(DelayVar(), SceneName()))
        delay = Profile::LoadLocalVar<float>(DelayVar(), SceneName());
    if (const Ref<SoundManager> manager = SoundManager::Instance())
        manager->PlayMusic(source, delay, looped, volume, /*fade=*/false, nullptr);
    if (RememberDelay && delay > 0) mStartTime = SoundManager::NowTicks();
}

void MusicComponent::OnFrame() { lastTime_ = source ? source->Time() : 0; }

// The music is not stopped here: the manager drops it when its source stops or goes with the scene.
void MusicComponent::OnDisable() {
    if (!source || !source->Clip()) return;
    if (RememberDelay && delay > 0)
        Profile::SaveLocalVar(DelayVar(), SoundManager::RemainingDelay(delay, mStartTime), SceneName());
    const double length = source->Clip()->Length();
    const float time = source->IsPlaying() || source->IsPaused() ? source->Time() : lastTime_;
    // 30 seconds into a 120-second clip is saved as 0.25; a clip of zero length saves 0 instead of
    // dividing by it.
    const float position = length > 0 ? static_cast<float>(time / length) : 0;
    // Saved whether or not RememberPosition is set; that flag decides only whether PlayMe reads
    // it.
    Profile::SaveLocalVar(PositionVar(), position, SceneName());
}

} // namespace VX
