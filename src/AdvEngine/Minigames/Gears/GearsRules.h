#pragma once

#include "Engine/Core/Geometry.h"

#include <cstdint>
#include <vector>

/// The gears' rules on plain wheels: which wheels a driving wheel turns, which way and how fast, when a train jams, and
/// when two wheels would overlap. Centres are in the controller's space; a radius is a wheel's circle.
namespace Minigames::GearsRules {

/// Rims closer than this (plus the controller's precision) mesh.
constexpr float kMeshGap = 10.0f;

/// One wheel as the drive walk sees it.
struct Wheel {
    Engine::Vec3 centre{0, 0, 0};
    float radius = 0;
    int32_t layer = 0;
    /// Named "Gear_3...": it drives every "Gear_9..." wheel of its layer as by a belt, at any distance.
    bool beltDriver = false;
    bool beltDriven = false;
    /// Met by the walk in its list: a shown wheel that is neither moving nor being dragged.
    bool walked = true;
    /// The wheel fixed on the same axle (its companion), and the wheel that owns this one as companion; -1 for none.
    int32_t companion = -1;
    int32_t owner = -1;

    /// Reached by the current walk, and the turns a second it was last given; the sign is the direction.
    bool reached = false;
    float speed = 1;
};

/// What one meeting of a wheel with the wheel that leads it gives.
struct Meeting {
    /// Reached for the first time: the walk goes on from it.
    bool driven = false;
    /// Reached before, and now asked to turn another way: the train cannot turn.
    bool jammed = false;
};

/// The speed a wheel of `radius` takes from a meshing lead: the other way, as much faster as it is smaller.
inline float CalculateRotationSpeed(float radius, float leadSpeed, float leadRadius) {
    return -leadSpeed * leadRadius / radius;
}

/// Meets `gear` with `lead`, which already turns: a wheel of another layer, or the lead itself, is not met; a belt
/// gives the lead's speed; rims under `kMeshGap` + `precision` apart mesh and turn the other way, as fast as the radii
/// say. The new speed is stored even when the wheel was reached before.
Meeting CheckRotation(std::vector<Wheel>& wheels, int32_t lead, int32_t gear, float precision);

/// Walks the train depth first from `lead`, in list order, appending each wheel it reaches to `train`. False as soon
/// as any meeting, however deep, jams: a jam anywhere stops the whole train.
bool CheckDrivenGears(std::vector<Wheel>& wheels, int32_t lead, float precision, std::vector<int32_t>& train);

/// Two wheels may stand side by side: on different layers, or not overlapping by more than `precision`.
inline bool CheckGearsBySize(Engine::Vec3 centreA, float radiusA, int32_t layerA, Engine::Vec3 centreB, float radiusB,
                             int32_t layerB, float precision) {
    return layerA != layerB || glm::distance(centreA, centreB) + precision >= radiusA + radiusB;
}

} // namespace Minigames::GearsRules
