#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine {
class BoxCollider;
class VideoClip;
} // namespace Engine

namespace VX {

/// What the video components of cutscenes and loading screens play through, whichever platform player runs below.
/// Callers: Init, subscribe, set the clip and settings, Prepare ahead for a delayed start, CanPlay, Play, poll
/// IsPlaying, then Pause, Stop or Destroy.
class MoviePlayer : public Component {
public:
    /// The video has actually started.
    Event<> OnVideoStart;
    /// The video has been prepared.
    Event<> OnVideoPrepare;

    bool isInited() const { return bInited; }

    virtual void Init(Ref<BoxCollider> collider);
    virtual std::string VideoPath() const = 0;
    virtual void SetVideoPath(const std::string& path) = 0;
    /// The engine's aspect modes by number: 3 fits inside, 5 stretches.
    virtual int ScaleMode() const = 0;
    virtual void SetScaleMode(int mode) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool Muted() const = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool CanPlay() const { return true; }
    virtual void Play() = 0;
    virtual void Prepare() {}
    virtual bool IsPrepared() const { return true; }
    virtual Ref<VideoClip> Clip() const { return nullptr; }
    virtual void SetClip(Ref<VideoClip> /*clip*/) {}
    virtual bool IsPlaying() const = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Destroy() {}
    virtual void HideWhenNotPlaying(bool /*hide*/) {}
    void InvokeVideoStart() { OnVideoStart.Raise(); }
    void InvokeVideoPrepare() { OnVideoPrepare.Raise(); }

protected:
    bool bInited = false;
};

} // namespace VX
