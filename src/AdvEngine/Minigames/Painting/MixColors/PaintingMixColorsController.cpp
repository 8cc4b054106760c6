/*
 * Checks the painting board's data when it is created: each mixing field's recipe is run through
 * the mixing table, and a result that differs from the field's right colour is logged. The board
 * is still played.
 */
#include "AdvEngine/Minigames/Painting/MixColors/PaintingMixColorsController.h"

#include "AdvEngine/Minigames/Painting/MixColors/PaintingMixColorsPart.h"

ENGINE_RECORD(Kestrune::MixColorsRules::ColorMix, SourceColor1, SourceColor2, ResultColor);
ENGINE_RECORD(Kestrune::PaintingMixColorsController::ColorMixer, ColorMixes);
ENGINE_TYPE(Kestrune::PaintingMixColorsController, Minigames::MothersPaintingMinigameController, colorMixer);

namespace Kestrune {

using namespace Minigames;

void PaintingMixColorsController::OnCreate() {
    MothersPaintingMinigameController::OnCreate();
    // A recipe that cannot end on its field's right colour would leave the picture unfinished for good.
    for (const Ref<Minigames::PaintingPart>& field : MyParts) {
        const Ref<PaintingMixColorsPart> part = field ? field->Owner().GetComponent<PaintingMixColorsPart>() : nullptr;
        if (!part || part->CorrectColors.empty()) continue;
        // The recipe is mixed in list order, even for a field that accepts its paints in any
        // order. For paints A, B, C this is Mix(Mix(A, B), C); a pair missing from the table gives
        // white, and mixing goes on from there.
        const Rgba result = MixColorsRules::RecipeResult(colorMixer.ColorMixes, part->CorrectColors);
        if (!Minigames::ColouringRules::SameColour(result, part->MyCorrectColor)) {
            Log::Error("PaintingMixColorsController " + Owner().Name() + ": the recipe of " + part->Owner().Name() +
                           " does not end on its right colour",
                       this);
        }
    }
}

} // namespace Kestrune
