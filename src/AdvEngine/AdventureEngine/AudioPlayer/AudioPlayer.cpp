#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayer.h"

#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayerButtons.h"
#include "AdvEngine/AdventureEngine/AudioPlayer/Progress.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Media/AudioLabels.h"
#include "Engine/Motion/Timeline.h"

ENGINE_TYPE(Adv::AudioPlayer, Engine::Component, Interface, Play_Button, Pause_Button, Progress_Bar, ContentPlace,
            outputAudioMixerGroup);

namespace Adv {
namespace {

constexpr double kSeekSeconds = 2;
// Forward stops this short of the end, so that it never closes the player by itself.
constexpr double kForwardEndMargin = 0.5;
// The timeline counts as at its end this close to it.
constexpr double kEndMargin = 0.05;

void SetObjectActive(Ref<ButtonHandler> button, bool active) {
    if (button) button->Owner().SetActive(active);
}

} // namespace

void AudioPlayer::OnEnable() { vxApplication::OnGameFocused.Add(this, &AudioPlayer::VxApplication_OnGameFocused); }

void AudioPlayer::OnDisable() { vxApplication::OnGameFocused.Remove(this, &AudioPlayer::VxApplication_OnGameFocused); }

void AudioPlayer::OnDestroy() {
    if (*_openedPlayer == Ref<AudioPlayer>(this)) *_openedPlayer = nullptr;
}

void AudioPlayer::ShowPlayer(Ref<SceneObject> content) {
    *_openedPlayer = this;
    if (Interface) Interface->SetActive(true);
    if (Progress_Bar) {
        Progress_Bar->SetPlayer(this);
        Progress_Bar->SetValue(0, /*dontChange=*/true);
    }
    ShowContent(content);
}

void AudioPlayer::ShowContent(Ref<SceneObject> content) {
    if (ContentIsShown) Destroy(ContentIsShown);
    ContentIsShown = nullptr;
    if (!content || !Interface) return;
    const Ref<SceneObject> copy = Instantiate(content);
    if (!copy) return;
    contentAudioName = content->Name();
    copy->SetParent(ContentPlace ? ContentPlace : Interface, Keep::LocalPose);
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalScale({1, 1, 1});
    copy->SetActive(true);
    ContentIsShown = copy;
    MyPlayable = copy->GetComponentInChildren<Timeline>(Inactive::Include);
    playTimeCounter = 0;
    halfDuration = MyPlayable ? static_cast<float>(MyPlayable->Duration() * 0.5) : 0;
    bEventSended = false;
}

void AudioPlayer::ShowPlayButton(bool play) {
    SetObjectActive(Play_Button, play);
    SetObjectActive(Pause_Button, !play);
}

void AudioPlayer::Play() {
    if (MyPlayable) MyPlayable->Play();
    ShowPlayButton(false);
    IsPlaying = true;
    IsPause = false;
}

void AudioPlayer::Pause() {
    if (MyPlayable) MyPlayable->Pause();
    ShowPlayButton(true);
    IsPause = true;
}

void AudioPlayer::ClosePlayer() {
    if (*_openedPlayer == Ref<AudioPlayer>(this)) *_openedPlayer = nullptr;
    if (MyPlayable) MyPlayable->Stop();
    if (Interface) Interface->SetActive(false);
    if (ContentIsShown) Destroy(ContentIsShown);
    ContentIsShown = nullptr;
    MyPlayable = nullptr;
    IsPlaying = false;
    IsPause = false;
    isFocusPaused = false;
    OnAudioPlayerClosed.Raise();
}

void AudioPlayer::Backward() {
    if (!IsPlaying || !MyPlayable) return;
    MyPlayable->SetTime(std::max(MyPlayable->Time() - kSeekSeconds, 0.0));
}

void AudioPlayer::Forward() {
    if (!IsPlaying || !MyPlayable) return;
    MyPlayable->SetTime(std::min(MyPlayable->Time() + kSeekSeconds, MyPlayable->Duration() - kForwardEndMargin));
}

bool AudioPlayer::SetAudioPosition(float fraction) {
    if (!IsPlaying || fraction > 1 || fraction < 0 || !MyPlayable) return false;
    MyPlayable->SetTime(MyPlayable->Duration() * fraction);
    return true;
}

float AudioPlayer::GetDuration() const { return MyPlayable ? static_cast<float>(MyPlayable->Duration()) : 0; }

// Time since the content was shown counts towards "listened", paused time included.
void AudioPlayer::OnFixedStep() {
    if (!IsPlaying || !MyPlayable) return;
    playTimeCounter += Time::Delta();
    if (playTimeCounter > halfDuration && !bEventSended) {
        if (!contentAudioName.empty()) OnAudioListenCompleted.Raise(contentAudioName);
        bEventSended = true;
    }
    const double time = std::max(MyPlayable->Time(), 0.0);
    const double duration = MyPlayable->Duration();
    if (!IsPause && time >= duration - kEndMargin) {
        ClosePlayer();
        return;
    }
    if (Progress_Bar && !IsPause) {
        Progress_Bar->SetValue(duration > 0 ? static_cast<float>(time / duration) : 0, /*dontChange=*/true);
    }
}

// Only an open player pauses for a focus loss; a pause by the player is not undone by the return.
void AudioPlayer::VxApplication_OnGameFocused(bool focus) {
    if (!IsPlaying) return;
    if (!focus) {
        if (IsPause) return;
        isFocusPaused = true;
        Pause();
    } else if (isFocusPaused) {
        isFocusPaused = false;
        Play();
    }
}

} // namespace Adv
