#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// The console's video surface. It plays nothing on this platform; it only keeps its settings.
class CSwitchVideoPlayer : public Component {
public:
    float fVolume = 1;
    Ref<SceneObject> quad;
    Ref<SceneObject> lumaObject;
    Ref<SceneObject> chromaObject;
    bool needUpdateAspect = true;
    bool mKeepAspect = false;
    bool bCanPlay = false;

    void PostInit(const std::string& /*path*/) {}
    void Play(const std::string& /*path*/) {}
    void Stop() {}
    void OnStop() {}
    void Pause() {}
    void ResetPlayer() {}
    void Destroy() {}
    bool IsPlaying() const { return false; }
    float Volume() const { return fVolume; }
    void SetVolume(float volume) { fVolume = volume; }
    bool CanPlay() const { return bCanPlay; }
};

} // namespace VX
