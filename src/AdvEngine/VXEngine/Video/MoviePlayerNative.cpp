/*
 * Plays a clip through the engine's video player once the clip is prepared. Init has to run first,
 * since it finds or adds that player and subscribes to its events; until then the setters do
 * nothing. Play starts a routine that polls for preparation, and mPreparing is the flag it shares
 * with Stop, SetClip and the error and end handlers: clearing it ends the wait. A late-frame step
 * hands the player's current frame to the raw image, if there is one.
 */
#include "AdvEngine/VXEngine/Video/MoviePlayerNative.h"

#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "Engine/Media/VideoClip.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::MoviePlayerNative, VX::MoviePlayer);

namespace VX {

void MoviePlayerNative::Init(Ref<BoxCollider> /*collider*/) {
    mPlayer = Owner().GetComponent<VideoPlayer>();
    if (!mPlayer) {
        mPlayer = Owner().AddComponent<VideoPlayer>();
        // Only a player added here gets this mode; one already on the object keeps its own unless
        // a raw image is found below.
        mPlayer->RenderMode = VideoRenderMode::CameraFarPlane;
    }
    mPlayer->PlayOnEnable = false;
    screen_ = Owner().GetComponentInChildren<UI::RawImage>(Inactive::Include);
    if (screen_) {
        mPlayer->RenderMode = VideoRenderMode::Texture;
        // The image stays off until OnLateFrame has a frame to show in it.
        screen_->SetEnabled(false);
    }
    mPlayer->OnPrepared.Add(this, &MoviePlayerNative::HandlePrepared);
    mPlayer->OnStarted.Add(this, &MoviePlayerNative::HandleStarted);
    mPlayer->OnError.Add(this, &MoviePlayerNative::HandleError);
    mPlayer->OnEnded.Add(this, &MoviePlayerNative::HandleEnded);
    bInited = true;
}

std::string MoviePlayerNative::VideoPath() const { return {}; }

void MoviePlayerNative::SetVideoPath(const std::string& path) { SetClip(VideoClip::LoadResource(path)); }

int MoviePlayerNative::ScaleMode() const { return mPlayer ? static_cast<int>(mPlayer->Aspect) : 0; }

void MoviePlayerNative::SetScaleMode(int mode) {
    // Clamping keeps the cast within modes 0 to 5: 7 becomes 5 and -1 becomes 0.
    if (mPlayer) mPlayer->Aspect = static_cast<VideoAspect>(std::clamp(mode, 0, 5));
}

float MoviePlayerNative::Volume() const { return mPlayer ? mPlayer->Volume : 0; }

// The engine's player always takes a direct volume.
void MoviePlayerNative::SetVolume(float volume) {
    if (mPlayer) mPlayer->Volume = volume;
}

bool MoviePlayerNative::Muted() const { return mPlayer && mPlayer->Mute; }

void MoviePlayerNative::SetMuted(bool muted) {
    if (mPlayer) mPlayer->Mute = muted;
}

Ref<VideoClip> MoviePlayerNative::Clip() const { return mPlayer ? mPlayer->Clip() : nullptr; }

void MoviePlayerNative::SetClip(Ref<VideoClip> clip) {
    if (!mPlayer) return;
    // A play still waiting for the old clip must not go on with the new one, so the caller has to
    // call Play again.
    CancelPreparing();
    failed_ = false;
    mPlayer->SetClip(clip);
}

void MoviePlayerNative::Prepare() {
    if (mPlayer) mPlayer->Prepare();
}

bool MoviePlayerNative::IsPrepared() const { return mPlayer && mPlayer->IsPrepared(); }

// Counting the preparation as playing keeps a caller that polls for the end from taking the wait
// for a finished video.
bool MoviePlayerNative::IsPlaying() const { return mPreparing || (mPlayer && mPlayer->IsPlaying()); }

void MoviePlayerNative::Play() {
    const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance();
    if (autoPlay && autoPlay->IsEnabled) return;
    // Without a clip nothing would ever be prepared, and whoever waits for the video would wait for ever.
    if (!mPlayer || !mPlayer->Clip()) {
        Log::Error("MoviePlayerNative: no video clip to play", this);
        return;
    }
    // A clip that has failed is refused until SetClip clears the mark; calling Play again does not
    // retry it.
    if (failed_) {
        Log::Error("MoviePlayerNative: the video " + mPlayer->Clip()->Name() + " cannot be played", this);
        return;
    }
    // A second Play while the first still waits replaces that wait, so two routines never poll
    // side by side.
    CancelPreparing();
    preparing_ = StartRoutine(PrepareAndPlay());
}

Routine MoviePlayerNative::PrepareAndPlay() {
    mPreparing = true;
    mPlayer->Prepare();
    // Checked again after every frame: the loop also ends when the flag has been cleared or the
    // player is gone, and then nothing is played.
    while (mPreparing && mPlayer) {
        if (mPlayer->IsPrepared()) {
            mPlayer->Play();
            mPreparing = false;
            co_return;
        }
        co_await NextFrame();
    }
    mPreparing = false;
}

void MoviePlayerNative::CancelPreparing() {
    preparing_.Stop();
    preparing_ = nullptr;
    mPreparing = false;
}

void MoviePlayerNative::Stop() {
    CancelPreparing();
    if (mPlayer) mPlayer->Stop();
}

void MoviePlayerNative::Pause() {
    if (mPlayer) mPlayer->Pause();
}

void MoviePlayerNative::Destroy() { Engine::Destroy(Ref<MoviePlayerNative>(this)); }

// The picture shows once the first frame is there.
void MoviePlayerNative::OnLateFrame() {
    if (!screen_ || !mPlayer) return;
    const Ref<Texture> frame = mPlayer->FrameTexture();
    screen_->Picture = frame;
    // Set every frame, so the image also goes off again whenever the player has no frame texture.
    screen_->SetEnabled(bool(frame));
}

void MoviePlayerNative::HandlePrepared() { InvokeVideoPrepare(); }

void MoviePlayerNative::HandleStarted() { InvokeVideoStart(); }

// The engine's player has logged what is wrong with the file.
void MoviePlayerNative::HandleError(std::string /*error*/) {
    failed_ = true;
    GiveUp();
}

// Raised also when the player gives up on a clip.
void MoviePlayerNative::HandleEnded() {
    // Outside preparation this is the ordinary end of a clip and needs no action, as IsPlaying
    // then follows the player alone.
    if (mPreparing) GiveUp();
}

void MoviePlayerNative::GiveUp() {
    // An error and an end may both arrive for one clip; the first clears mPreparing, so the
    // failure is logged here only once.
    if (!mPreparing) return;
    Log::Error("MoviePlayerNative: the video could not be prepared", this);
    CancelPreparing();
}

} // namespace VX
