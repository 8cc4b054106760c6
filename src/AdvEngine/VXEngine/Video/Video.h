#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {

class MoviePlayer;

/// Plays one video clip of the resources ("Video/" and VideoPath) through the platform's movie player, at the sound
/// effects' volume, and lets others wait for its end.
class Video : public Component {
public:
    using VideoEndHandler = Callback<>;

    bool PlayOnStart = false;
    float StartDelayInSeconds = 0;
    bool HideWhenNotPlaying = false;
    bool keepAspect = true;
    std::string VideoPath;

    Event<> OnVideoStart;
    Event<> OnVideoPrepare;
    Event<> OnVideoEnd;

    /// Every video from its creation to its destruction, in creation order.
    static const std::vector<Ref<Video>>& AllVideos();

    void Play();
    void Pause();
    void Stop();
    /// On the shared routine host: waits 1 s and a frame, then until the clip has ended; then calls `handler`, or
    /// OnVideoEnd without one.
    Routine WaitForVideoEnd(VideoEndHandler handler = nullptr);

    bool IsInitialized() const { return initialized; }
    bool IsPlay() const { return isPlay_; }
    bool IsPause() const { return isPause_; }
    Ref<MoviePlayer> Player() const { return mPlayer; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void CreatePlayer();
    void SetPlayingSetting();
    void LoadBuildInAsset();
    void TryPlay();
    Routine DelayedPlay();
    void HandlePrepared();
    void HandleStarted();
    Routine EndWait(VideoEndHandler handler);

    Ref<MoviePlayer> mPlayer;
    bool initialized = false;
    bool WaitStart = false;
    bool isPlay_ = false;
    bool isPause_ = false;
};

} // namespace VX
