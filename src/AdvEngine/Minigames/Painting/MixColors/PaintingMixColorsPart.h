#pragma once

#include "AdvEngine/Minigames/Colouring/PaintingPart.h"

#include <vector>

namespace Kestrune {

class PaintingMixColorsController;

/// A field painted by a recipe of paints, in any order or in the listed one. The first right paint goes on as it is,
/// each further right one mixes with the field's colour; a wrong paint goes on as it is and starts the recipe over.
class PaintingMixColorsPart : public Minigames::PaintingPart {
public:
    /// The recipe.
    std::vector<Engine::Rgba> CorrectColors;
    /// The recipe must be laid on in its order.
    bool PaintSequentially = false;
    Engine::Ref<PaintingMixColorsController> controller;
    /// What of the recipe is still to go on; not saved.
    std::vector<Engine::Rgba> CorrectColorsLeft;

    /// A stroke of paint: as it is, or mixed with the field's colour when it is a further right paint of the recipe.
    void SetColor(Engine::Rgba color, float duration) override;
    using PaintingPart::SetColor;
    void Save() override;
    void Load() override;

    void ResetCorrectColors();
    bool IsPaintByCorrectColor(Engine::Rgba color) const;
    /// Nothing of the recipe is on the field yet, or it is white.
    bool IsPaintByFirstColor() const;
    void RemoveCorrectColor(Engine::Rgba color);

protected:
    void OnCreate() override;
};

} // namespace Kestrune
