#pragma once

#include "AdvEngine/Game.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace VX {
class vxEffect;
}

namespace Adv {

class DestroyListCoroutine;

/// The steps that the item panels and their flights share: an effect made at the start point carries a shown copy,
/// with its authored animation, to the place the effect's parent stands for.
class advItemFlight {
public:
    advItemFlight() = delete;

    /// Where `object`, seen through `from`, shows through `to`, at depth 0.
    static Vec3 StartPoint(const SceneObject& object, const Camera& from, const Camera& to);
    /// The same, each seen through its own camera; none when either object or camera is missing.
    static std::optional<Vec3> StartPoint(Ref<SceneObject> object, Ref<SceneObject> viewer);
    /// An effect from `effectTemplate` at `start` under `parent`, on `layer`, with the template's scale; `rider`
    /// goes into it at the start point, keeping its own scale.
    static Ref<vxEffect> Launch(Ref<vxEffect> effectTemplate, Ref<SceneObject> rider, Vec3 start,
                                Ref<SceneObject> parent, int layer);
    /// Back in its place at the place's origin, with its local transform reset.
    static void PutInPlace(Ref<SceneObject> copy, Ref<SceneObject> place);
    /// A copy that has arrived goes back under its place: at the place's origin with `reset`, else where it stands.
    static void Settle(Ref<SceneObject> copy, Ref<SceneObject> place, bool reset);
    /// Calls `arrival` once: at the end of the effect's animation, or when `pending` is drained first. Nothing
    /// is called once `owner` is gone.
    static void WaitForArrival(Component& owner, DestroyListCoroutine& pending, Ref<vxEffect> effect,
                               Callback<> arrival);
    /// The effect's particles stop emitting; those alive finish.
    static void StopParticles(Ref<vxEffect> effect);
    /// A copy of `original` at the origin, active, under `place` at its origin and on its layer, its interface
    /// image on. None without an original.
    static Ref<SceneObject> MakeCopy(Ref<SceneObject> original, Ref<SceneObject> place);
    /// Unloads the scene of the panel's root.
    static void UnloadPanel(const SceneObject& panelObject);

    /// The completion, or the panel's fallback event, as a callback of its own so that a pending list tells it from
    /// any other.
    template <class Panel> static Callback<> Completion(Panel* panel, Callback<> given, Event<> Panel::*fallback) {
        return Callback<>(panel, [panel, given, fallback] {
            if (given) {
                given();
            } else {
                (panel->*fallback).Raise();
            }
        });
    }
};

} // namespace Adv
