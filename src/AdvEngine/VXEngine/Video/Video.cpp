/*
 * Loads a clip, sets up a movie player for it and tracks whether it has played to its end. The
 * first frame picks the source, and both sources go through the same order: create the player, set
 * the clip, apply the settings, then TryPlay. Play, Pause and Stop do nothing until initialized is
 * set. IsPlay_ records that playing was asked for, while the player's IsPlaying tells whether it
 * still goes on; IsOver combines the two, and the end wait polls it before it stops the video and
 * calls its handler.
 */
#include "AdvEngine/VXEngine/Video/Video.h"

#include "AdvEngine/AdventureEngine/Actions/InventoryEffect.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesHelper.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Singleton/CoroutineManager.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "AdvEngine/VXEngine/Video/MoviePlayerNative.h"
#include "Engine/Media/VideoClip.h"
#include "Engine/Media/VideoPlayer.h"

ENGINE_TYPE(VX::Video, Engine::Component, PlayOnStart, StartDelayInSeconds, HideWhenNotPlaying, keepAspect,
            hideMenuEffects, VideoPath, videoToLoad, cursorHideTimer);

namespace VX {
namespace {
RunStatic<std::vector<Ref<Video>>> allVideos;
} // namespace

const std::vector<Ref<Video>>& Video::AllVideos() { return *allVideos; }

void Video::OnCreate() { allVideos->push_back(this); }

void Video::OnDestroy() {
    std::erase(*allVideos, Ref<Video>(this));
    // Play may have set the pointer's hide timer, and a video destroyed before Stop would
    // otherwise leave it running.
    if (cursorHideTimer > 0) SetCursorHideTimer(0);
    if (mPlayer) mPlayer->Destroy();
}

void Video::OnEnable() {
    if (hideMenuEffects) Adv::InventoryEffect::SetEffectActive(false);
}

void Video::OnDisable() {
    if (hideMenuEffects) Adv::InventoryEffect::SetEffectActive(true);
}

void Video::SetCursorHideTimer(float seconds) {
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->SetHideTimer(seconds);
}

void Video::OnFirstFrame() {
    if (mPlayer && !mPlayer->isInited()) return;
    if (videoToLoad.IsSet()) {
        IsPlay_ = false;
        // Set before the load has answered, so that an end wait started meanwhile waits for the
        // clip; for an uninitialized video it would go straight to its handler.
        initialized = true;
        StartRoutine(LoadPackClip());
        return;
    }
    if (!VideoPath.empty()) LoadBuildInAsset();
}

// A failed load answers no clip, so that the resources' clip stands in.
Routine Video::LoadPackClip() {
    const std::shared_ptr<AssetLoadTask> load = AddressablesHelper::LoadAsyncFromAddressable(videoToLoad);
    co_await load;
    HandlePackClip(load->result);
}

// A pack's clip that did not come falls back on the resources' clip of the same path.
void Video::HandlePackClip(Ref<Object> asset) {
    const Ref<VideoClip> clip = asset ? asset.As<VideoClip>() : nullptr;
    // An asset of another type counts as missing too and takes the same fallback.
    if (!clip) {
        LoadBuildInAsset();
        return;
    }
    CreatePlayer();
    mPlayer->SetClip(clip);
    SetPlayingSetting();
    TryPlay();
}

void Video::CreatePlayer() {
    // Returning early keeps the two handlers below from being subscribed twice.
    if (mPlayer) return;
    mPlayer = Owner().GetOrAddComponent<MoviePlayerNative>();
    if (!mPlayer->isInited()) mPlayer->Init(nullptr);
    mPlayer->OnVideoPrepare.Add(this, &Video::HandlePrepared);
    mPlayer->OnVideoStart.Add(this, &Video::HandleStarted);
}

void Video::LoadBuildInAsset() {
    if (VideoPath.empty()) {
        // Takes back the value OnFirstFrame set when a pack clip failed and there is no path to
        // fall back on. Play then does nothing.
        initialized = false;
        return;
    }
    CreatePlayer();
    // A VideoPath of "Intro" loads the resource "Video/Intro".
    mPlayer->SetVideoPath("Video/" + VideoPath);
    SetPlayingSetting();
    TryPlay();
}

void Video::SetPlayingSetting() {
    mPlayer->SetScaleMode(static_cast<int>(keepAspect ? VideoAspect::FitInside : VideoAspect::Stretch));
    mPlayer->HideWhenNotPlaying(HideWhenNotPlaying);
    // A video's sound is one of the game's effects: at their volume, and silent while they are off.
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        mPlayer->SetVolume(sound->GetSoundVolume());
        mPlayer->SetMuted(!sound->IsSoundOn());
    }
    // Has to come before TryPlay, because Play returns at once while this is false.
    initialized = true;
}

void Video::TryPlay() {
    if (!PlayOnStart) return;
    if (StartDelayInSeconds > 0) {
        StartRoutine(DelayedPlay());
    } else {
        Play();
    }
}

Routine Video::DelayedPlay() {
    // Keeps IsOver false during the delay even if someone calls Play from outside. With a delay of
    // 2, preparation starts at once and playing 2 seconds later.
    WaitStart = true;
    mPlayer->Prepare();
    co_await Seconds(StartDelayInSeconds);
    Play();
    WaitStart = false;
}

void Video::HandlePrepared() {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        // The sound settings may have changed since SetPlayingSetting ran, for instance during the
        // start delay, so they are applied again.
        mPlayer->SetVolume(sound->GetSoundVolume());
        mPlayer->SetMuted(!sound->IsSoundOn());
    }
    OnVideoPrepare.Raise();
}

void Video::HandleStarted() { OnVideoStart.Raise(); }

void Video::Play() {
    if (!initialized) return;
    if (mPlayer && mPlayer->CanPlay()) {
        if (cursorHideTimer > 0) SetCursorHideTimer(cursorHideTimer);
        mPlayer->Play();
    }
    // Set even when the player could not start: IsOver then turns true and whoever waits for the
    // end goes on.
    IsPlay_ = true;
    IsPause_ = false;
}

void Video::Pause() {
    if (!initialized) return;
    if (mPlayer) mPlayer->Pause();
    IsPlay_ = false;
    IsPause_ = true;
}

void Video::Stop() {
    if (!initialized) return;
    if (cursorHideTimer > 0) SetCursorHideTimer(0);
    if (mPlayer) mPlayer->Stop();
    IsPlay_ = false;
    IsPause_ = false;
    if (mPlayer) mPlayer->HideWhenNotPlaying(HideWhenNotPlaying);
}

// Before Play and while paused IsPlay_ is false, so the video is not over although the player is
// idle. Once asked to play, a video without a player counts as over.
bool Video::IsOver() const { return IsPlay_ && !(mPlayer && mPlayer->IsPlaying()) && !WaitStart; }

Routine Video::WaitForVideoEnd(Ref<Video> video, VideoEndHandler handler) {
    // On the shared host, so that the wait does not end with the video's own object.
    const Ref<CoroutineManager> host = CoroutineManager::Instance();
    // Without a host or a video no wait starts, and the handler is not called.
    if (!host || !video) return nullptr;
    return host->StartRoutine(EndWait(video, std::move(handler)));
}

// Not a member routine, which would keep a destroyed video's memory for as long as the wait polls it: once the video
// is gone the wait ends and calls nothing.
Routine Video::EndWait(Ref<Video> video, VideoEndHandler handler) {
    co_await Seconds(1);
    co_await NextFrame();
    // The video can be destroyed during any suspension, so it is tested again after each one
    // before it is used.
    if (!video) co_return;
    if (video->initialized) {
        co_await Until([video] { return !video || video->IsOver(); });
        if (!video) co_return;
        // Stopping comes before the handler, so a handler that plays the video again is not cut
        // off by it.
        video->Stop();
    }
    if (handler) {
        handler();
    } else {
        video->OnVideoEnd.Raise();
    }
}

} // namespace VX
