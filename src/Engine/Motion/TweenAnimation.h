#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/MethodCall.h"
#include "Engine/Core/Rgba.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Scenes/Component.h"

namespace Engine {

/// What an authored tween changes.
enum class TweenKind { Move, LocalMove, Rotate, LocalRotate, Scale, Fade, Color };

/// A tween written in content. It builds its tween when created and, with AutoPlay, plays it when first enabled.
/// Fade and Color work on the first component of its object that declares a float field "Alpha" or an Rgba field
/// "Color".
class TweenAnimation : public Component {
public:
    TweenKind Kind = TweenKind::LocalMove;
    /// A position, Euler angles or scale; x alone for Fade.
    Vec3 EndValue;
    Rgba EndColor;
    /// Relative to where the target stands when the tween is built.
    bool Relative = false;
    float Duration = 1;
    float Delay = 0;
    Ease Easing = kDefaultEase;
    /// -1 repeats for ever.
    int Loops = 1;
    bool AutoPlay = true;
    bool AutoKill = false;
    /// On unscaled time; takes effect for tweens built afterwards.
    bool IgnoreTimeScale = false;
    /// The object to tween; its own when unset.
    Ref<SceneObject> Target;
    AuthoredEvent<> OnCompleted;

    /// Has a target it can tween.
    bool IsValid() const;
    bool HasTween() const { return built_; }
    /// Made anew from the settings, from the values the target has now. Played when `play` is set.
    void Build(bool play = true);
    /// From the start values, delay included.
    void Restart(bool includeDelay = true);
    /// Back to the start values, paused.
    void Rewind();
    void PlayForward();
    void PlayBackward();
    void Pause();
    void Kill();
    bool IsComplete() const;
    bool IsPlaying() const;

    /// The value the tween ends on, as built.
    Vec3 BuiltEndValue() const { return to_; }

private:
    friend struct TweenAnimations;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// One frame of playback, from the motion step.
    void Advance();
    /// Sets the target at `progress` from the start values (0) to the end values (1), eased.
    void Apply(float progress);
    Vec3 ReadValue() const;
    Ref<SceneObject> TargetObject() const;

    bool built_ = false;
    bool playing_ = false;
    bool backward_ = false;
    bool playedOnce_ = false;
    /// Seconds into the current loop, the delay included.
    double elapsed_ = 0;
    int loopsDone_ = 0;
    Vec3 from_;
    Vec3 to_;
    Rgba fromColor_;
    Rgba toColor_;
};

} // namespace Engine
