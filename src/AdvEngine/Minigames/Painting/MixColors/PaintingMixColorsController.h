#pragma once

#include "AdvEngine/Minigames/Colouring/MothersPaintingMinigameController.h"
#include "AdvEngine/Minigames/Painting/MixColors/MixColorsRules.h"

#include <vector>

namespace Kestrune {

/// The colouring minigame where a field takes its colour by mixing: its recipe's first paint goes on as it is, each
/// further one mixes with what the field shows, by the mixing table.
class PaintingMixColorsController : public Minigames::MothersPaintingMinigameController {
public:
    /// The mixing table.
    struct ColorMixer {
        using ColorMix = MixColorsRules::ColorMix;

        std::vector<ColorMix> ColorMixes;

        Engine::Rgba MixColors(Engine::Rgba color1, Engine::Rgba color2) const {
            return MixColorsRules::Mix(ColorMixes, color1, color2);
        }
    };

    ColorMixer colorMixer;

    Engine::Rgba MixColors(Engine::Rgba color1, Engine::Rgba color2) const {
        return colorMixer.MixColors(color1, color2);
    }

protected:
    void OnCreate() override;
};

} // namespace Kestrune
