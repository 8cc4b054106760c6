#pragma once

#include "AdvEngine/Minigames/Colouring/ColouringRules.h"

#include <span>

namespace Kestrune::MixColorsRules {

/// One line of the mixing table: two paints and what they make together, in either order.
struct ColorMix {
    Engine::Rgba SourceColor1{1, 1, 1, 1};
    Engine::Rgba SourceColor2{1, 1, 1, 1};
    Engine::Rgba ResultColor{1, 1, 1, 1};
};

/// What two paints make by the first line of the table that holds them both, either way round; white when none does.
inline Engine::Rgba Mix(std::span<const ColorMix> table, Engine::Rgba color1, Engine::Rgba color2) {
    using Minigames::ColouringRules::SameColour;
    for (const ColorMix& mix : table) {
        const bool forward = SameColour(mix.SourceColor1, color1) && SameColour(mix.SourceColor2, color2);
        const bool backward = SameColour(mix.SourceColor1, color2) && SameColour(mix.SourceColor2, color1);
        if (forward || backward) return mix.ResultColor;
    }
    return Engine::Rgba::White();
}

/// The colour a field ends with when its recipe is laid on in list order: the first paint as it is, each further one
/// mixed in.
inline Engine::Rgba RecipeResult(std::span<const ColorMix> table, std::span<const Engine::Rgba> recipe) {
    if (recipe.empty()) return Engine::Rgba::White();
    Engine::Rgba color = recipe.front();
    for (const Engine::Rgba& paint : recipe.subspan(1)) color = Mix(table, color, paint);
    return color;
}

} // namespace Kestrune::MixColorsRules
