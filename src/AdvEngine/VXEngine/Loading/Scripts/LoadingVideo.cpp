/*
 * Plays the loading panel's video as a routine and calls back once it is over. After a short wait
 * it swaps the progress object for the video, then ends by a fixed time, by the video's own end,
 * or at once.
 */
#include "AdvEngine/VXEngine/Loading/Scripts/LoadingVideo.h"

#include "AdvEngine/VXEngine/Video/Video.h"

ENGINE_TYPE(VX::LoadingVideo, Engine::Component, VideoParent, Progress, FixedVideoDuration, VideoDuration);

namespace VX {
namespace {
RunStatic<Ref<LoadingVideo>> currentLoadingVideo;
} // namespace

Ref<LoadingVideo> LoadingVideo::CurrentLoadingVideo() { return *currentLoadingVideo; }

void LoadingVideo::OnCreate() {
    *currentLoadingVideo = this;
    if (VideoParent) VideoParent->SetActive(false);
}

void LoadingVideo::OnDestroy() { *currentLoadingVideo = nullptr; }

void LoadingVideo::ShowVideo(VideoComplete dlg) { StartRoutine(ShowVideoCoroutine(std::move(dlg))); }

Routine LoadingVideo::ShowVideoCoroutine(VideoComplete dlg) {
    co_await NextFrame();
    co_await Seconds(0.5f);
    if (VideoParent) VideoParent->SetActive(true);
    if (Progress) Progress->SetActive(false);
    if (FixedVideoDuration) {
        co_await Seconds(VideoDuration);
        dlg();
        co_return;
    }
    // The search must follow the activation of VideoParent above, which may itself be the object
    // that holds the video.
    const Ref<Video> video = GetActiveVideo();
    if (!video) {
        // With no active video there is no end to wait for, so the caller is released now.
        dlg();
        co_return;
    }
    video->WaitForVideoEnd(dlg);
}

Ref<Video> LoadingVideo::GetActiveVideo() {
    for (const Ref<Video>& video : Video::AllVideos()) {
        if (video && video->Owner().IsActiveSelf()) return video;
    }
    return nullptr;
}

} // namespace VX
