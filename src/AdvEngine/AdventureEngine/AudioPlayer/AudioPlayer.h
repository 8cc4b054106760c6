#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine {
class AudioMixerGroup;
class Timeline;
} // namespace Engine

namespace Adv {

class ButtonPause;
class ButtonPlay;
class Progress;

/// The diary's player of a fact's recording: it shows the recording's content (a timeline of sound and pictures)
/// inside its interface, with play, pause, 2 s back and forward, stop and a seekable progress bar. It closes itself at
/// the timeline's end, reports the recording as listened to once more than half of it has gone by since it was
/// shown, and pauses while the application is out of focus.
class AudioPlayer : public Component {
public:
    using ListenRecordHandler = Callback<std::string>;
    using CloseHandler = Callback<>;

    /// Raised with the recording's name when it has been listened to.
    static inline StaticEvent<std::string> OnAudioListenCompleted;
    static inline StaticEvent<> OnAudioPlayerClosed;

    /// Active while the player is open.
    Ref<SceneObject> Interface;
    Ref<ButtonPlay> Play_Button;
    Ref<ButtonPause> Pause_Button;
    Ref<Progress> Progress_Bar;
    /// Parent of the shown content; the interface when unset.
    Ref<SceneObject> ContentPlace;
    /// Authored for the recordings' sound; the timeline's tracks play through the sound module as they are.
    Ref<AudioMixerGroup> outputAudioMixerGroup;

    std::string contentAudioName;
    Ref<Timeline> MyPlayable;
    bool IsPlaying = false;
    bool IsPause = false;
    Ref<SceneObject> ContentIsShown;
    bool isFocusPaused = false;
    float playTimeCounter = 0;
    float halfDuration = 0;
    bool bEventSended = false;

    static Ref<AudioPlayer> OpenedPlayer() { return *_openedPlayer; }
    static bool IsPlayerOpened() { return bool(*_openedPlayer); }

    /// Opens the player on a copy of `content`, whose name is the recording's name.
    void ShowPlayer(Ref<SceneObject> content);
    void Play();
    void Pause();
    void Backward();
    void Forward();
    void ClosePlayer();
    /// Seeks to a fraction of the timeline; false when not playing, without a timeline or outside 0..1.
    bool SetAudioPosition(float fraction);
    /// The timeline's length in seconds; 0 without one.
    float GetDuration() const;
    static float GetDuration(Ref<AudioPlayer> player) { return player ? player->GetDuration() : 0; }
    void VxApplication_OnGameFocused(bool focus);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFixedStep() override;
    void ShowContent(Ref<SceneObject> content);
    void ShowPlayButton(bool play);

    static inline RunStatic<Ref<AudioPlayer>> _openedPlayer;
};

} // namespace Adv
