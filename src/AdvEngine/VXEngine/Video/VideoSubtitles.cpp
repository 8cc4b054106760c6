/*
 * Ties a subtitle timeline to the scene's video: creation looks up both, then either plays the
 * timeline at once or hooks Launch to the video event that whenStart selects.
 */
#include "AdvEngine/VXEngine/Video/VideoSubtitles.h"

#include "AdvEngine/VXEngine/Video/Video.h"
#include "Engine/Motion/Timeline.h"

ENGINE_ENUM(VX::VideoSubtitles::StartTypes, OnAwake, WhenVideoPrepared, WhenPlayStarted);
ENGINE_TYPE(VX::VideoSubtitles, Engine::Component, whenStart);

namespace VX {

// The video and its subtitles live in one scene, so the subscription needs no undoing.
void VideoSubtitles::OnCreate() {
    playableDirector = Owner().GetComponent<Timeline>();
    // The search takes in inactive objects, so the video may still be switched off here.
    videoPlayer = FindComponent<Video>(Inactive::Include);
    // Without a video nothing is started, not even for OnAwake.
    if (!videoPlayer) return;
    switch (whenStart) {
    case StartTypes::OnAwake: Launch(); break;
    case StartTypes::WhenVideoPrepared: videoPlayer->OnVideoPrepare.Add(this, &VideoSubtitles::Launch); break;
    case StartTypes::WhenPlayStarted: videoPlayer->OnVideoStart.Add(this, &VideoSubtitles::Launch); break;
    }
}

void VideoSubtitles::Launch() {
    if (playableDirector && !playableDirector->IsPlaying()) playableDirector->Play();
}

} // namespace VX
