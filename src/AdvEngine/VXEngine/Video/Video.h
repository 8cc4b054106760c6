#pragma once

#include "AdvEngine/Game.h"

#include "Engine/Services/Bundles/KeyedAssets.h"

#include <string>
#include <vector>

namespace VX {

class MoviePlayer;

/// Plays one video clip, from a content pack (videoToLoad) or from the resources ("Video/" and VideoPath), through the
/// platform's movie player at the sound effects' volume. It hides the pointer while the clip plays, switches the
/// inventory effect off while enabled, and lets others wait for the clip's end.
class Video : public Component {
public:
    using VideoEndHandler = Callback<>;

    bool PlayOnStart = false;
    /// With PlayOnStart: seconds of game time between preparing and playing.
    float StartDelayInSeconds = 0;
    bool HideWhenNotPlaying = false;
    /// Fit inside keeping the aspect; otherwise stretch to fill.
    bool keepAspect = true;
    /// The inventory effect is off while this video is enabled.
    bool hideMenuEffects = true;
    std::string VideoPath;
    /// A clip in a content pack; it takes precedence over VideoPath.
    AssetReference videoToLoad;
    /// While playing, the pointer hides after this many seconds without movement; 0 or less leaves it alone.
    float cursorHideTimer = 2;

    Event<> OnVideoStart;
    Event<> OnVideoPrepare;
    /// Called when an end wait without a handler of its own ends.
    Event<> OnVideoEnd;

    /// Every video from its creation to its destruction, in creation order.
    static const std::vector<Ref<Video>>& AllVideos();

    void Play();
    void Pause();
    void Stop();
    /// On the shared routine host: waits 1 s and a frame, then until the clip has ended; then calls `handler`, or
    /// OnVideoEnd without one. Once the video is destroyed the wait ends and calls nothing.
    static Routine WaitForVideoEnd(Ref<Video> video, VideoEndHandler handler = nullptr);
    Routine WaitForVideoEnd(VideoEndHandler handler = nullptr) { return WaitForVideoEnd(this, std::move(handler)); }

    bool IsInitialized() const { return initialized; }
    bool IsPlay() const { return IsPlay_; }
    bool IsPause() const { return IsPause_; }
    bool IsWaitingStart() const { return WaitStart; }
    Ref<MoviePlayer> Player() const { return mPlayer; }

    void CreatePlayer();
    void SetPlayingSetting();
    void LoadBuildInAsset();
    void TryPlay();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine DelayedPlay();
    Routine LoadPackClip();
    void HandlePackClip(Ref<Object> clip);
    void HandlePrepared();
    void HandleStarted();
    void SetCursorHideTimer(float seconds);
    /// The clip has ended once it was asked to play and the player no longer plays it.
    bool IsOver() const;
    static Routine EndWait(Ref<Video> video, VideoEndHandler handler);

    Ref<MoviePlayer> mPlayer;
    bool initialized = false;
    bool WaitStart = false;
    bool IsPlay_ = false;
    bool IsPause_ = false;
};

} // namespace VX
