#pragma once

#include "AdvEngine/VXEngine/Video/MoviePlayer.h"

namespace VX {

class CSwitchVideoPlayer;

/// The console's player behind the common interface. It finds or makes its video surface on first use and plays
/// nothing on this platform.
class CSwitchVideoPlayerApi : public MoviePlayer {
public:
    static constexpr const char* kTemplateName = "Interface/PrefabSwitchVideoPlayer";

    void Init(Ref<BoxCollider> /*collider*/) override {}
    std::string VideoPath() const override { return _VideoPath; }
    void SetVideoPath(const std::string& path) override { _VideoPath = path; }
    int ScaleMode() const override { return scaleMode; }
    void SetScaleMode(int mode) override { scaleMode = mode; }
    float Volume() const override;
    void SetVolume(float volume) override;
    bool Muted() const override { return false; }
    void SetMuted(bool /*muted*/) override {}
    bool CanPlay() const override;
    void Play() override;
    bool IsPlaying() const override;
    void Stop() override;
    void Pause() override;
    void Destroy() override;

private:
    /// The existing surface, else the first in the loaded scenes, else one made from the template.
    Ref<CSwitchVideoPlayer> Player() const;

    mutable Ref<SceneObject> prefabVideoPlayer;
    mutable Ref<CSwitchVideoPlayer> _mPlayer;
    std::string _VideoPath;
    int scaleMode = 0;
};

} // namespace VX
