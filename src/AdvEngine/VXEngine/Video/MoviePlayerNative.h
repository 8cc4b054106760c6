#pragma once

#include "AdvEngine/VXEngine/Video/MoviePlayer.h"

namespace Engine {
class VideoPlayer;
namespace UI {
class RawImage;
}
} // namespace Engine

namespace VX {

/// The desktop player: a thin layer over the engine's video player on the same object. A missing or damaged clip is
/// logged and ends the play at once, so that whoever waits for the video goes on. With a raw image on its object or
/// below, the picture shows there, under whatever the scenes draw over it (a cutscene's skip button); otherwise over
/// the whole screen.
class MoviePlayerNative : public MoviePlayer {
public:
    void Init(Ref<BoxCollider> collider) override;
    /// The player's address, which this layer never sets.
    std::string VideoPath() const override;
    /// Loads the video resource of that name as the clip.
    void SetVideoPath(const std::string& path) override;
    int ScaleMode() const override;
    void SetScaleMode(int mode) override;
    float Volume() const override;
    void SetVolume(float volume) override;
    bool Muted() const override;
    void SetMuted(bool muted) override;
    /// Prepares, then plays once prepared; nothing during the automatic play-through.
    void Play() override;
    void Prepare() override;
    bool IsPrepared() const override;
    Ref<VideoClip> Clip() const override;
    void SetClip(Ref<VideoClip> clip) override;
    /// True while a play waits for preparation, else while the player plays.
    bool IsPlaying() const override;
    /// Also cancels a play that waits for preparation.
    void Stop() override;
    void Pause() override;
    /// Removes this layer; the engine's player stays.
    void Destroy() override;

    Ref<VideoPlayer> Player() const { return mPlayer; }
    Ref<UI::RawImage> Screen() const { return screen_; }
    bool IsPreparing() const { return mPreparing; }

private:
    void OnLateFrame() override;
    Routine PrepareAndPlay();
    void HandlePrepared();
    void HandleStarted();
    void HandleError(std::string error);
    void HandleEnded();
    /// The play that waited for preparation is over; logged when the clip let it down.
    void GiveUp();
    void CancelPreparing();

    Ref<VideoPlayer> mPlayer;
    Ref<UI::RawImage> screen_;
    bool mPreparing = false;
    /// The clip could not be prepared; a new clip clears it.
    bool failed_ = false;
    Routine preparing_;
};

} // namespace VX
