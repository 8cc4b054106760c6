#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
}

namespace VX {
class vxEffect;
}

namespace Adv {

/// The steps that the item panels' flights share: an effect made at the start point carries a shown copy, with its
/// authored animation, to the place the effect's parent stands for.
class advItemFlight {
public:
    advItemFlight() = delete;

    /// Where `object`, seen through `from`, shows through `to`, at depth 0.
    static Vec3 StartPoint(const SceneObject& object, const Camera& from, const Camera& to);
    /// An effect from `effectTemplate` at `start` under `parent`, on `layer`, with the template's scale; `rider`
    /// goes into it at the start point, keeping its own scale.
    static Ref<vxEffect> Launch(Ref<vxEffect> effectTemplate, Ref<SceneObject> rider, Vec3 start,
                                Ref<SceneObject> parent, int layer);
    /// Back in its place at the place's origin, with its local transform reset.
    static void PutInPlace(Ref<SceneObject> copy, Ref<SceneObject> place);
    /// The effect's particles stop emitting; those alive finish.
    static void StopParticles(Ref<vxEffect> effect);
    /// A copy of `original` at the origin, active, under `place` at its origin and on its layer, its interface
    /// image on. None without an original.
    static Ref<SceneObject> MakeCopy(Ref<SceneObject> original, Ref<SceneObject> place);
};

} // namespace Adv
