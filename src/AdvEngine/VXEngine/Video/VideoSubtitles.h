#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Timeline;
}

namespace VX {

class Video;

/// Starts the subtitle track (the timeline on its object) with the scene's video: at once, when the clip is
/// prepared, or when it has started.
class VideoSubtitles : public Component {
public:
    enum class StartTypes { OnAwake = 0, WhenVideoPrepared = 1, WhenPlayStarted = 2 };

    StartTypes whenStart = StartTypes::OnAwake;
    Ref<Video> videoPlayer;
    Ref<Timeline> playableDirector;

    /// Plays the track unless it plays already.
    void Launch();

private:
    void OnCreate() override;
};

} // namespace VX
