#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class SpriteRenderer;
}

namespace VX {

/// A full-screen overlay that fades from clear to alphaMax and back, drawn as a black rectangle over everything or
/// through the sprite on its object.
class FadeSimple : public Engine::Component {
public:
    using FadeHandler = Callback<Ref<FadeSimple>>;
    using FadeProgressHandler = Callback<float, Ref<FadeSimple>>;

    float alphaMax = 0.7f;
    float FadeOutTime = 0.2f;
    float FadeInTime = 0.2f;
    /// Destroyed in place of the fade's own object.
    Ref<SceneObject> rootObject;
    bool LockGameplay = false;
    bool IgnoreTimeScale = false;
    bool mIsGUIdraw = true;
    Rgba SpriteColor{1, 1, 1, 0};
    bool isFadeIn = true;
    /// Read by the level change: its load then runs at high priority.
    bool mHandlerWait = false;

    Event<Ref<FadeSimple>> OnFadeInCompleted;
    Event<Ref<FadeSimple>> OnFadeOutCompleted;
    /// Each step: progress (may pass 1 on the last) and the fade.
    Event<float, Ref<FadeSimple>> OnFadeInProgress;
    Event<float, Ref<FadeSimple>> OnFadeOutProgress;

    void FadeIn(bool lockGameplay, bool ignoreTimescale);
    void FadeOut(bool lockGameplay, bool ignoreTimescale);
    /// A fade-in followed by a fade-out.
    void FadeFull(bool lockGameplay, bool ignoreTimescale);
    Routine FadeInCoroutine(float time, bool lockGameplay, bool ignoreTimescale);
    Routine FadeOutCoroutine(float time, bool lockGameplay, bool ignoreTimescale);
    /// Destroys the fade's object (or rootObject) and releases its gameplay lock.
    void Kill();
    void RemoveAfterComplete() { _removeAfterComplete = true; }
    void SetFade(bool fadeIn);
    void SetGUIDraw(bool draw);

    bool GetIsFadeInEnded() const { return isFadeIn && Alpha() >= alphaMax; }
    bool IsHandlerWait() const { return mHandlerWait; }
    bool FadeInCompleted() const { return fadeInCompleted_; }
    float Alpha() const { return SpriteColor.a; }

private:
    void OnCreate() override;
    void OnOverlay() override;
    void SetAlpha(float alpha);
    void LockGameplayFor();
    void ReleaseGameplay();
    /// Whether a fade begun after this one is running; if so, this one has let go of its lock.
    bool Overtaken(int fade, bool lockGameplay);

    Rgba _color{0, 0, 0, 0};
    bool _removeAfterComplete = false;
    bool _fullPlay = false;
    bool fadeInCompleted_ = false;
    /// Counts the fades begun, so that a running fade knows when a later one has taken over.
    int fadesBegun_ = 0;
    Ref<Engine::SpriteRenderer> mSprite;
};

} // namespace VX
