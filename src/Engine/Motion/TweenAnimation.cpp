/*
 * Plays an authored tween by capturing start and end values once, then writing an eased blend of
 * them to the target. Creation builds the tween without playing it, the first enable may start it,
 * and the motion step walks a shared list and advances the tweens still built. Build has to
 * succeed before Restart, Rewind or the play calls can move the target. Clearing built_ is how a
 * tween leaves the list, at the start of the next motion step.
 */
#include "Engine/Motion/TweenAnimation.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_ENUM(Engine::Ease, Linear, OutQuad, InOutCubic, OutSine);
ENGINE_ENUM(Engine::TweenKind, Move, LocalMove, Rotate, LocalRotate, Scale, Fade, Color);
ENGINE_TYPE(Engine::TweenAnimation, Engine::Component, Kind, EndValue, EndColor, Relative, Duration, Delay, Easing,
            Loops, AutoPlay, AutoKill, IgnoreTimeScale, Target, OnCompleted, Rewind, PlayForward, PlayBackward, Pause,
            Kill);

namespace Engine {
namespace {

/// The component and field that a fade or colour tween writes.
struct Paint {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;

    explicit operator bool() const { return field != nullptr; }
};

// The names form the outer loop, so the preferred name on a later component wins over the other
// name on an earlier one. With alphaFirst, a component with Color followed by one with Alpha
// yields the Alpha. A field of the right name but another kind is passed over, which lets
// ReadColor and WriteColor cast the address by kind.
Paint FindPaint(const SceneObject& object, bool alphaFirst) {
    for (const char* name : alphaFirst ? std::array{"Alpha", "Color"} : std::array{"Color", "Alpha"}) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            const FieldInfo* field = component.GetType().FindField(name);
            const ValueKind wanted = std::string_view(name) == "Alpha" ? ValueKind::Float : ValueKind::Rgba;
            if (field && field->type->kind == wanted) return {&component, field};
        }
    }
    return {};
}

Rgba ReadColor(const Paint& paint) {
    void* address = paint.field->address(paint.component);
    if (paint.field->type->kind == ValueKind::Float) return Rgba::White().WithAlpha(*static_cast<float*>(address));
    return *static_cast<Rgba*>(address);
}

void WriteColor(const Paint& paint, Rgba color, bool alphaOnly) {
    void* address = paint.field->address(paint.component);
    if (paint.field->type->kind == ValueKind::Float) {
        *static_cast<float*>(address) = color.a;
    } else {
        auto& current = *static_cast<Rgba*>(address);
        current = alphaOnly ? current.WithAlpha(color.a) : color;
    }
    // The value went in through a raw address, so the component has to be told before it can
    // refresh what it derives from its fields.
    paint.component->NotifyFieldsWritten();
}

Vec3 ShortestTo(Vec3 from, Vec3 to) {
    // From 350 to 10 the difference is 20, so the end becomes 370 and a plain blend turns forward
    // by 20 degrees instead of back by 340.
    for (int axis = 0; axis < 3; ++axis) to[axis] = from[axis] + DeltaAngle(from[axis], to[axis]);
    return to;
}

} // namespace

/// The built tweens of the run, advanced by the motion step.
struct TweenAnimations {
    std::vector<Ref<TweenAnimation>> built;
    /// The copy walked each frame, reused: a tween built or ended meanwhile changes only `built`.
    std::vector<Ref<TweenAnimation>> walked;

    static void AdvanceAll() {
        TweenAnimations* state = all.IfCreated();
        if (!state) return;
        std::erase_if(state->built, [](const Ref<TweenAnimation>& tween) { return !tween || !tween->built_; });
        state->walked.assign(state->built.begin(), state->built.end());
        for (const Ref<TweenAnimation>& tween : state->walked) {
            // Checked again because a completion handler earlier in this walk may have killed or
            // destroyed a later tween.
            if (tween && tween->built_) Guard(tween, [&] { tween->Advance(); });
        }
    }

    static inline RunStatic<TweenAnimations> all;
};

ENGINE_SYSTEM(SystemStep::Motion, 605, &TweenAnimations::AdvanceAll);

void TweenAnimation::OnCreate() { Build(/*play=*/false); }

void TweenAnimation::OnEnable() {
    // The flag is set only when the tween is about to play, so an enable with AutoPlay off or
    // nothing built leaves the first play for a later one.
    if (AutoPlay && built_ && !std::exchange(playedOnce_, true)) Restart();
}

void TweenAnimation::OnDestroy() { built_ = false; }

Ref<SceneObject> TweenAnimation::TargetObject() const { return Target ? Target : Ref<SceneObject>(&Owner()); }

bool TweenAnimation::IsValid() const {
    const Ref<SceneObject> target = TargetObject();
    if (!target) return false;
    if (Kind == TweenKind::Fade || Kind == TweenKind::Color) return static_cast<bool>(FindPaint(*target, true));
    return true;
}

Vec3 TweenAnimation::ReadValue() const {
    const SceneObject& target = *TargetObject();
    switch (Kind) {
    case TweenKind::Move: return target.Position();
    case TweenKind::LocalMove: return target.LocalPosition();
    case TweenKind::Rotate: return target.EulerAngles();
    case TweenKind::LocalRotate: return target.LocalEulerAngles();
    case TweenKind::Scale: return target.LocalScale();
    case TweenKind::Fade:
    case TweenKind::Color: return Vec3(ReadColor(FindPaint(target, true)).a, 0, 0);
    }
    return {};
}

void TweenAnimation::Build(bool play) {
    built_ = false;
    playing_ = false;
    if (!IsValid()) return;
    from_ = ReadValue();
    to_ = Relative ? from_ + EndValue : EndValue;
    if (Kind == TweenKind::Rotate || Kind == TweenKind::LocalRotate) to_ = ShortestTo(from_, to_);
    if (Kind == TweenKind::Color) {
        fromColor_ = ReadColor(FindPaint(*TargetObject(), false));
        toColor_ = EndColor;
    }
    built_ = true;
    elapsed_ = 0;
    loopsDone_ = 0;
    backward_ = false;
    std::vector<Ref<TweenAnimation>>& list = TweenAnimations::all->built;
    // A tween killed and rebuilt before the next motion step is still listed; a second entry would
    // advance it twice a frame.
    if (std::find(list.begin(), list.end(), Ref<TweenAnimation>(this)) == list.end()) list.emplace_back(this);
    if (play) Restart();
}

void TweenAnimation::Restart(bool includeDelay) {
    if (!built_) return;
    elapsed_ = includeDelay ? 0 : Delay;
    loopsDone_ = 0;
    backward_ = false;
    playing_ = true;
    // Shows the start values at once, even while the delay still runs.
    Apply(0);
}

void TweenAnimation::Rewind() {
    if (!built_) return;
    elapsed_ = 0;
    loopsDone_ = 0;
    backward_ = false;
    playing_ = false;
    Apply(0);
}

void TweenAnimation::PlayForward() {
    backward_ = false;
    // A completed tween stays at its end here until its loop count is cleared, as Restart, Rewind
    // and PlayBackward do.
    playing_ = built_ && !IsComplete();
}

void TweenAnimation::PlayBackward() {
    backward_ = true;
    loopsDone_ = 0;
    playing_ = built_;
}

void TweenAnimation::Pause() { playing_ = false; }

void TweenAnimation::Kill() {
    built_ = false;
    playing_ = false;
}

// A Loops of 0 counts as 1, and a negative one never completes.
bool TweenAnimation::IsComplete() const { return built_ && Loops >= 0 && loopsDone_ >= std::max(1, Loops); }
bool TweenAnimation::IsPlaying() const { return built_ && playing_; }

void TweenAnimation::Advance() {
    if (!playing_) return;
    const double delta = IgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (backward_) {
        // Backward play stops where the delay ends rather than running through it, and raises no
        // completion event.
        elapsed_ = std::max<double>(Delay, elapsed_ - delta);
        const bool atStart = elapsed_ <= Delay;
        Apply(atStart ? 0 : static_cast<float>((elapsed_ - Delay) / Duration));
        if (atStart) playing_ = false;
        return;
    }
    elapsed_ += delta;
    const double seconds = elapsed_ - Delay;
    if (seconds < 0) return;
    if (Duration > 0 && !Time::HasElapsed(seconds, Duration)) {
        Apply(static_cast<float>(seconds / Duration));
        return;
    }
    ++loopsDone_;
    if (Loops < 0 || loopsDone_ < Loops) {
        // Carries the overshoot into the next loop without repeating the delay. With Delay 0.5 and
        // Duration 1, an elapsed 1.7 becomes 0.7, so the new loop starts at progress 0.2.
        elapsed_ = Delay + std::max(0.0, seconds - Duration);
        Apply(Duration > 0 ? static_cast<float>((elapsed_ - Delay) / Duration) : 0);
        return;
    }
    Apply(1);
    // Cleared before the event, so a handler that calls Restart leaves the tween playing when
    // AutoKill is off.
    playing_ = false;
    OnCompleted.Raise();
    if (AutoKill) built_ = false;
}

void TweenAnimation::Apply(float progress) {
    const Ref<SceneObject> target = TargetObject();
    if (!target) return;
    const float eased = Evaluate(Easing, progress);
    const Vec3 value = Lerp(from_, to_, eased);
    switch (Kind) {
    case TweenKind::Move: target->SetPosition(value); break;
    case TweenKind::LocalMove: target->SetLocalPosition(value); break;
    case TweenKind::Rotate: target->SetEulerAngles(value); break;
    case TweenKind::LocalRotate: target->SetLocalEulerAngles(value); break;
    case TweenKind::Scale: target->SetLocalScale(value); break;
    case TweenKind::Fade:
        if (const Paint paint = FindPaint(*target, true)) WriteColor(paint, Rgba::White().WithAlpha(value.x), true);
        break;
    case TweenKind::Color:
        if (const Paint paint = FindPaint(*target, false)) WriteColor(paint, Lerp(fromColor_, toColor_, eased), false);
        break;
    }
}

} // namespace Engine
