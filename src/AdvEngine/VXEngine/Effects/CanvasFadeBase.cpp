/*
 * Runs an alpha fade as a routine that writes one interpolated value per pass to a canvas group or
 * an image. The two subclasses only choose the direction, and the fade-out awaits the shared
 * routine before it may switch an object off.
 */
#include "AdvEngine/VXEngine/Effects/CanvasFadeBase.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::CanvasFadeBase, Engine::Component, Duration, Delay, IgnoreTimeScale, PlayOnStart);
ENGINE_TYPE(VX::CanvasFadeIn, VX::CanvasFadeBase);
ENGINE_TYPE(VX::CanvasFadeOut, VX::CanvasFadeBase, UnActivObоect, Go);

namespace VX {

void CanvasFadeBase::OnCreate() {
    MyCanvasGroup = Owner().GetComponent<UI::CanvasGroup>();
    // The group takes precedence, and the image is looked up only without one. With neither, a
    // fade changes nothing visible but still runs and finishes.
    if (!MyCanvasGroup) MyImage = Owner().GetComponent<UI::Image>();
}

void CanvasFadeBase::OnFirstFrame() {
    if (PlayOnStart) StartEffect();
}

float CanvasFadeBase::FrameTime() const { return IgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta(); }

void CanvasFadeBase::ApplyAlpha(float alpha) {
    if (MyCanvasGroup) {
        MyCanvasGroup->Alpha = alpha;
    } else if (MyImage) {
        MyImage->SetColor(MyImage->Color().WithAlpha(alpha));
    }
}

// The delay is spent a frame at a time while the fade already moves: each pass then takes two frames.
Routine CanvasFadeBase::FadeCanvasGroup(float from, float to, float duration) {
    _isFinished = false;
    float progress = 0;
    bool ending = false;
    float delay = Delay;
    while (true) {
        ApplyAlpha(from + (to - from) * std::clamp(progress, 0.0f, 1.0f));
        if (delay > 0) {
            delay -= FrameTime();
            co_await NextFrame();
        }
        progress += FrameTime() / duration;
        if (ending) break;
        co_await NextFrame();
        // An overshoot such as 1.1 is cut to 1 and one last pass follows, so the alpha ends
        // exactly on the target value.
        if (progress > 1) {
            progress = 1;
            ending = true;
        }
    }
    // A fade cut short by StopEffect never gets here and stays unfinished.
    _isFinished = true;
}

void CanvasFadeIn::StartEffect() { StartRoutine(FadeCanvasGroup(0, 1, Duration)); }

void CanvasFadeOut::StartEffect() { StartRoutine(FadeOutThenDeactivate()); }

Routine CanvasFadeOut::FadeOutThenDeactivate() {
    co_await StartRoutine(FadeCanvasGroup(1, 0, Duration));
    // Reached only after the final alpha has been written, so the object doesn't vanish halfway
    // through the fade.
    if (UnActivObоect && Go) Go->SetActive(false);
}

} // namespace VX
