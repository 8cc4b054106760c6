#include "AdvEngine/VXEngine/Effects/FadeSimple.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "Engine/Graphics/Overlay.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteRenderer.h"

ENGINE_TYPE(VX::FadeSimple, Engine::Component, alphaMax, FadeOutTime, FadeInTime, rootObject, LockGameplay,
            IgnoreTimeScale, mIsGUIdraw, SpriteColor, isFadeIn, mHandlerWait, _color);

namespace VX {
namespace {

/// A game-time fade-out steps by a fixed 1/55 s per frame, whatever the frame time and the time scale.
constexpr float kFadeOutStep = 0.018181818f;
/// A fade-in never moves more than this in one frame, so it always shows.
constexpr float kMostFadeInStep = 0.1f;

} // namespace

void FadeSimple::OnCreate() {
    fadeInCompleted_ = false;
    mSprite = Owner().GetComponent<SpriteRenderer>();
    SetAlpha(0);
}

void FadeSimple::SetAlpha(float alpha) {
    SpriteColor = SpriteColor.WithAlpha(alpha);
    if (mSprite) mSprite->SetColor(SpriteColor);
}

void FadeSimple::FadeIn(bool lockGameplay, bool ignoreTimescale) {
    StartRoutine(FadeInCoroutine(FadeInTime, lockGameplay, ignoreTimescale));
}

void FadeSimple::FadeOut(bool lockGameplay, bool ignoreTimescale) {
    StartRoutine(FadeOutCoroutine(FadeOutTime, lockGameplay, ignoreTimescale));
}

void FadeSimple::FadeFull(bool lockGameplay, bool ignoreTimescale) {
    _fullPlay = true;
    FadeIn(lockGameplay, ignoreTimescale);
}

Routine FadeSimple::FadeInCoroutine(float time, bool lockGameplay, bool ignoreTimescale) {
    const int fade = ++fadesBegun_;
    if (lockGameplay) LockGameplayFor();
    float progress = 0;
    SetAlpha(0);
    while (Alpha() < alphaMax) {
        const float frame = ignoreTimescale ? Time::UnscaledDelta() : Time::Delta();
        progress += std::min(frame / time, kMostFadeInStep);
        SetAlpha(std::clamp(progress, 0.0f, 1.0f) * alphaMax);
        OnFadeInProgress.Raise(progress, this);
        co_await EndOfFrame();
        if (Overtaken(fade, lockGameplay)) co_return;
    }
    SetAlpha(alphaMax);
    ReleaseGameplay();
    OnFadeInCompleted.Raise(this);
    fadeInCompleted_ = true;
    if (_fullPlay) FadeOut(lockGameplay, ignoreTimescale);
}

Routine FadeSimple::FadeOutCoroutine(float time, bool lockGameplay, bool ignoreTimescale) {
    const int fade = ++fadesBegun_;
    if (lockGameplay) LockGameplayFor();
    float progress = 0;
    SetAlpha(alphaMax);
    while (Alpha() > 0) {
        progress += (ignoreTimescale ? Time::UnscaledDelta() : kFadeOutStep) / time;
        SetAlpha(alphaMax - alphaMax * std::clamp(progress, 0.0f, 1.0f));
        OnFadeOutProgress.Raise(progress, this);
        co_await EndOfFrame();
        if (Overtaken(fade, lockGameplay)) co_return;
    }
    SetAlpha(0);
    ReleaseGameplay();
    OnFadeOutCompleted.Raise(this);
    fadeInCompleted_ = false;
    if (_removeAfterComplete) Kill();
    _fullPlay = false;
}

// Two fades of one veil would each undo the other's step for ever: a fade begun later takes over, and the earlier one
// lets go of its lock and stops where it is.
bool FadeSimple::Overtaken(int fade, bool lockGameplay) {
    if (fade == fadesBegun_) return false;
    if (lockGameplay) ReleaseGameplay();
    return true;
}

void FadeSimple::Kill() {
    Destroy(rootObject ? rootObject : Ref<SceneObject>(&Owner()));
    ReleaseGameplay();
}

void FadeSimple::SetFade(bool fadeIn) {
    if (!fadeIn && Alpha() == 0) {
        Destroy(rootObject ? rootObject : Ref<SceneObject>(&Owner()));
        return;
    }
    isFadeIn = fadeIn;
}

void FadeSimple::SetGUIDraw(bool draw) {
    mIsGUIdraw = draw;
    // Drawn over everything from now on, so the sprite must not show it a second time.
    if (draw && mSprite) DestroyNow(mSprite);
}

void FadeSimple::OnOverlay() {
    if (!mIsGUIdraw || Alpha() <= 0) return;
    const Vec2i screen = Screen::Size();
    Overlay::FillRect({0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)}, _color.WithAlpha(Alpha()));
}

void FadeSimple::LockGameplayFor() {
    if (const Ref<GameManager> session = GameManager::Instance()) {
        session->SetGameplayLocked(true, &Owner(), /*bHideCursor=*/false);
    }
}

// Releasing what is not held changes nothing.
void FadeSimple::ReleaseGameplay() {
    if (const Ref<GameManager> session = GameManager::Instance()) {
        session->SetGameplayLocked(false, &Owner(), /*bHideCursor=*/true);
    }
}

} // namespace VX
