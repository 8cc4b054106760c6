#include "AdvEngine/Minigames/Gears/GearsRules.h"

namespace Minigames::GearsRules {
namespace {

bool Opposite(float a, float b) { return (a > 0 && b < 0) || (a < 0 && b > 0); }

/// Marks the wheel reached at that speed, whatever it had before.
void Reach(std::vector<Wheel>& wheels, int32_t wheel, float speed) {
    wheels[wheel].reached = true;
    wheels[wheel].speed = speed;
}

/// Reaches a wheel through its axle (a companion from its owner, or the owner from its companion), then walks on
/// from it.
bool WalkAlongAxle(std::vector<Wheel>& wheels, int32_t from, int32_t to, float precision, std::vector<int32_t>& train) {
    if (to < 0) return true;
    Reach(wheels, to, wheels[from].speed);
    train.push_back(to);
    return CheckDrivenGears(wheels, to, precision, train);
}

} // namespace

Meeting CheckRotation(std::vector<Wheel>& wheels, int32_t lead, int32_t gear, float precision) {
    const Wheel& leading = wheels[lead];
    Wheel& met = wheels[gear];
    if (gear == lead || leading.layer != met.layer) return {};
    const bool before = met.reached;
    const float previous = met.speed;
    if (leading.beltDriver && met.beltDriven) {
        Reach(wheels, gear, leading.speed);
        if (!before) return {.driven = true};
        return {.jammed = previous != met.speed};
    }
    // A wheel with no circle has no rim to mesh with.
    if (leading.radius <= 0 || met.radius <= 0) return {};
    const float gap = glm::distance(leading.centre, met.centre) - leading.radius - met.radius;
    if (!(gap < precision + kMeshGap)) return {};
    Reach(wheels, gear, CalculateRotationSpeed(met.radius, leading.speed, leading.radius));
    if (!before) return {.driven = true};
    return {.jammed = Opposite(previous, met.speed)};
}

bool CheckDrivenGears(std::vector<Wheel>& wheels, int32_t lead, float precision, std::vector<int32_t>& train) {
    for (int32_t gear = 0; gear < static_cast<int32_t>(wheels.size()); ++gear) {
        if (!wheels[gear].walked) continue;
        const Meeting meeting = CheckRotation(wheels, lead, gear, precision);
        if (meeting.driven) {
            train.push_back(gear);
            if (!CheckDrivenGears(wheels, gear, precision, train)) return false;
            if (!WalkAlongAxle(wheels, gear, wheels[gear].companion, precision, train)) return false;
            continue;
        }
        if (meeting.jammed) return false;
        const int32_t companion = wheels[gear].companion;
        if (companion < 0) continue;
        const Meeting axle = CheckRotation(wheels, lead, companion, precision);
        if (axle.jammed) return false;
        if (!axle.driven) continue;
        train.push_back(companion);
        if (!CheckDrivenGears(wheels, companion, precision, train)) return false;
        if (!WalkAlongAxle(wheels, companion, wheels[companion].owner, precision, train)) return false;
    }
    return true;
}

} // namespace Minigames::GearsRules
