#pragma once

#include "AdvEngine/Game.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Collider2D;
}

namespace VX {

/// A zone of the location that carries hint texts or leads elsewhere, as the hint-zone editor shows it.
class MdlHintInfo {
public:
    MdlHintInfo(std::string hintId, int32_t hintCount, Ref<Collider2D> zone);

    std::string HintId;
    int32_t HintCount = 0;
    /// A size for ordering overlapping zones: the smaller opens first.
    float Volume = 0;

    /// The zone's position with the collider's offset, scaled as the zone is.
    Vec3 Position() const;
    /// The collider's outline in world points, closed.
    std::vector<Vec2> Outline() const;
    bool Contains(Vec2 point) const;
    /// The three text ids of the zone's numbered hint texts; empty where there are fewer.
    std::array<std::string, 3> TextIds() const;

private:
    float ComputeVolume() const;

    Ref<Collider2D> _hintZone;
};

} // namespace VX
