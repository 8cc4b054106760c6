#include "AdvEngine/VXEngine/Video/Video.h"

#include "AdvEngine/VXEngine/Singleton/CoroutineManager.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "AdvEngine/VXEngine/Video/MoviePlayerNative.h"
#include "Engine/Media/VideoPlayer.h"

ENGINE_TYPE(VX::Video, Engine::Component, PlayOnStart, StartDelayInSeconds, HideWhenNotPlaying, keepAspect, VideoPath);

namespace VX {
namespace {
RunStatic<std::vector<Ref<Video>>> allVideos;
} // namespace

const std::vector<Ref<Video>>& Video::AllVideos() { return *allVideos; }

void Video::OnCreate() { allVideos->push_back(this); }

void Video::OnDestroy() { std::erase(*allVideos, Ref<Video>(this)); }

void Video::OnFirstFrame() {
    if (mPlayer && !initialized) return;
    if (!VideoPath.empty()) LoadBuildInAsset();
}

void Video::CreatePlayer() {
    mPlayer = Owner().GetOrAddComponent<MoviePlayerNative>();
    if (!mPlayer->isInited()) mPlayer->Init(nullptr);
    mPlayer->OnVideoPrepare.Add(this, &Video::HandlePrepared);
    mPlayer->OnVideoStart.Add(this, &Video::HandleStarted);
}

void Video::LoadBuildInAsset() {
    CreatePlayer();
    mPlayer->SetVideoPath("Video/" + VideoPath);
    SetPlayingSetting();
    TryPlay();
}

void Video::SetPlayingSetting() {
    mPlayer->SetScaleMode(static_cast<int>(keepAspect ? VideoAspect::FitInside : VideoAspect::Stretch));
    // A video's sound is one of the game's effects: at their volume, and silent while they are off.
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        mPlayer->SetVolume(sound->sound_volume);
        mPlayer->SetMuted(!sound->bSoundOn);
    }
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
    WaitStart = true;
    mPlayer->Prepare();
    co_await Seconds(StartDelayInSeconds);
    Play();
    WaitStart = false;
}

void Video::HandlePrepared() { OnVideoPrepare.Raise(); }

void Video::HandleStarted() { OnVideoStart.Raise(); }

void Video::Play() {
    if (!initialized) return;
    mPlayer->Play();
    isPlay_ = true;
    isPause_ = false;
}

void Video::Pause() {
    if (!initialized) return;
    mPlayer->Pause();
    isPlay_ = false;
    isPause_ = true;
}

void Video::Stop() {
    if (!initialized) return;
    if (mPlayer) mPlayer->Stop();
    isPlay_ = false;
    isPause_ = false;
}

Routine Video::WaitForVideoEnd(VideoEndHandler handler) {
    // On the shared host, so that the wait does not end with the video's own object.
    const Ref<CoroutineManager> host = CoroutineManager::Instance();
    if (!host) return nullptr;
    return host->StartRoutine(EndWait(std::move(handler)));
}

Routine Video::EndWait(VideoEndHandler handler) {
    co_await Seconds(1);
    co_await NextFrame();
    if (initialized) {
        co_await While([this] { return !isPlay_ || (mPlayer && mPlayer->IsPlaying()) || WaitStart; });
        Stop();
    }
    if (handler) {
        handler();
    } else {
        OnVideoEnd.Raise();
    }
}

} // namespace VX
