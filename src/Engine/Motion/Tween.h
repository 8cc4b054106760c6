#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Rgba.h"
#include "Engine/Motion/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class SceneObject;
class TweenNode;

/// Whether a tween works in its target's parent space or in the world.
enum class Space { Local, World };

/// A running change of a value over time, or a sequence of them. Tweens belong to no host: they go on while their
/// target is inactive, and end silently, with no callback, once it is destroyed. They advance after OnFrame and
/// before routines resume, on the clock of the waits, so a tween of T seconds is over before a wait of T seconds begun
/// in the same frame resumes. Its start value is read at its first update, in the next frame.
///
/// A copy is a handle to the same tween, and stays safe to use after the tween has ended.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    /// Seconds before it starts; the start value is read when they are over.
    Tween& SetDelay(float seconds);
    /// Runs on unscaled time, whatever the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    /// Rounds positions to whole units at every step.
    Tween& SetSnap(bool snap = true);
    /// Replaces the completion callback. It runs when the tween ends by itself or is completed with callbacks.
    Tween& OnComplete(Callback<> callback);
    /// Puts the target at the given end value now, and goes from there to where it stood.
    Tween& From();

    /// On a sequence: `tween` starts once everything before it has ended.
    Tween& Append(Tween tween);
    /// On a sequence: `tween` starts along with the last one appended.
    Tween& Join(Tween tween);
    /// On a sequence: a pause before whatever comes next.
    Tween& AppendInterval(float seconds);

    /// Neither finished nor killed.
    bool IsActive() const;
    /// Finished by itself or completed.
    bool IsComplete() const;
    /// Seconds, delay left out; for a sequence, the whole.
    float Duration() const;
    /// The object whose tweens the per-target calls find.
    RefBase Target() const;

    /// Jumps to the end values now; the callback runs unless told not to.
    void Complete(bool withCallback = true);
    /// Stops where it is, with no callback.
    void Kill();

    explicit operator bool() const { return static_cast<bool>(node_); }
    bool operator==(const Tween&) const = default;

private:
    friend struct TweenFactory;

    explicit Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

    std::shared_ptr<TweenNode> node_;
};

/// Makes and controls tweens. Each answers a tween that is already running.
namespace Tweens {

Tween Move(Ref<SceneObject> target, Vec3 to, float seconds, Space space = Space::World);
/// The flat form keeps z.
Tween Move(Ref<SceneObject> target, Vec2 to, float seconds, Space space = Space::World);
Tween Scale(Ref<SceneObject> target, Vec3 to, float seconds);
/// To these Euler angles the shortest way; a turn of exactly half a circle keeps the sign it was asked with, so
/// z + 180 and z - 180 turn opposite ways.
Tween Rotate(Ref<SceneObject> target, Vec3 degrees, float seconds, Space space = Space::Local);
/// By these angles from wherever it stands at the start, with no shortening.
Tween RotateBy(Ref<SceneObject> target, Vec3 degrees, float seconds, Space space = Space::Local);

/// From one number to another, handing each step to `setter`. `target` is what owns the setter: the tween dies
/// with it.
Tween Float(RefBase target, float from, float to, float seconds, Callback<float> setter);

/// A value read through `get` at the first update and written through `set` at every step: for colours, alpha,
/// anchored positions and sizes of the interface, or any declared property.
Tween Value(RefBase target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Value(RefBase target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween Value(RefBase target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
Tween Value(RefBase target, std::function<Rgba()> get, std::function<void(Rgba)> set, Rgba to, float seconds);

/// Empty, for Append and Join. Its target is that of the first tween added.
Tween Sequence();

/// The tweens of a target, or of components on that scene object. Completing runs the callbacks inside the call, in
/// the order the tweens were made, unless told not to. Each answers how many it found.
int Complete(RefBase target, bool withCallbacks = true);
int Kill(RefBase target);
bool IsTweening(RefBase target);
/// Every running tween.
int CompleteAll(bool withCallbacks = true);
int KillAll();
int RunningCount();

} // namespace Tweens
} // namespace Engine
