#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
} // namespace Engine::UI

namespace VX {

/// Fades the alpha of the canvas group on its object (or, without one, of its image). Effects count it as a part.
class CanvasFadeBase : public Engine::Component {
public:
    float Duration = 2;
    /// Spent one frame per step while the fade already moves, so the fade runs at about half its pace meanwhile.
    float Delay = 0;
    bool IgnoreTimeScale = true;
    bool PlayOnStart = false;

    virtual void StartEffect() {}
    void StopEffect() { StopAllRoutines(); }
    /// False until a fade has run to its end; a fade that never ran is not finished.
    bool IsFinished() const { return _isFinished; }
    /// From alpha `from` to `to` over `duration` seconds, after Delay.
    Routine FadeCanvasGroup(float from, float to, float duration);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ApplyAlpha(float alpha);
    float FrameTime() const;

    Ref<Engine::UI::CanvasGroup> MyCanvasGroup;
    Ref<Engine::UI::Image> MyImage;
    bool _isFinished = false;
};

/// Fades its canvas in, from clear to opaque.
class CanvasFadeIn : public CanvasFadeBase {
public:
    void StartEffect() override;
};

/// Fades its canvas out, from opaque to clear, and can then switch an object off.
class CanvasFadeOut : public CanvasFadeBase {
public:
    /// Deactivate Go once the canvas is clear. (The "o" after "Ob" is Cyrillic in the authored name.)
    bool UnActivObоect = false;
    Ref<SceneObject> Go;

    void StartEffect() override;

private:
    Routine FadeOutThenDeactivate();
};

} // namespace VX
