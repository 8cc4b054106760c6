#pragma once

#include "Engine/Core/Geometry.h"

#include <cstddef>
#include <optional>
#include <span>

/// The section rotation's rules on plain values: which part a section takes after a turn.
namespace Minigames::SectionRotationRules {

/// A part lies in a section when it is nearer than this, in world units, to where the section's part last was.
inline constexpr float kSectionReach = 10.0f;

/// The first of the parts' flat world positions that lies nearer than kSectionReach to `from`; none when no part does.
inline std::optional<size_t> PartInSection(std::span<const Engine::Vec2> parts, Engine::Vec2 from) {
    for (size_t i = 0; i < parts.size(); ++i) {
        if (glm::distance(parts[i], from) < kSectionReach) return i;
    }
    return std::nullopt;
}

} // namespace Minigames::SectionRotationRules
