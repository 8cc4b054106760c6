#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
}

namespace VX {
class Video;
}

namespace QV1 {

/// The loading close-up that plays over the main menu when it first shows: it unloads itself at its clip's end, or
/// after a fixed time, and gives the menu its idle animations back.
class qvMainLoadingZoom : public Component {
public:
    static constexpr const char* SceneName = "Main_Loading_zoom";

    Ref<VX::Video> video;
    bool FixedDuration = false;
    float Duration = 3;

    Routine Unload(float pause);
    Routine WaitForVideoEnd(float seconds);

private:
    void OnFirstFrame() override;
    void OnVideoEnd();
};

} // namespace QV1

namespace RH1 {
using namespace QV1;

/// Fits the loading close-up's clip to the screen: stretched on wide screens, pillar-boxed beyond 20:9.
class GfxAdjustLoadingZoom : public Component {
public:
    /// Screens wider than this are pillar-boxed to it.
    static constexpr float WidestAspect = 2.2222f;

    Ref<VX::Video> MyVideo;
    Ref<Camera> MyCamera;

private:
    void OnCreate() override;
};

} // namespace RH1
