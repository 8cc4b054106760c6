#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class Video;

/// In a loading panel: registers itself as the current loading video and keeps its video hidden until the start-up
/// script's video step shows it; then reports the video's end.
class LoadingVideo : public Component {
public:
    using VideoComplete = Callback<>;

    Ref<SceneObject> VideoParent;
    Ref<SceneObject> Progress;
    bool FixedVideoDuration = false;
    float VideoDuration = 0;

    static Ref<LoadingVideo> CurrentLoadingVideo();

    Routine ShowVideoCoroutine(VideoComplete dlg);
    void ShowVideo(VideoComplete dlg);
    /// The first live video, in the order of Video::AllVideos, whose object is itself active.
    static Ref<Video> GetActiveVideo();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace VX
