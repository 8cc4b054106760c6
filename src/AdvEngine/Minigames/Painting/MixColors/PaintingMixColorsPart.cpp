/*
 * Decides what colour a stroke leaves on a field that is painted by recipe. SetColor checks the
 * paint against CorrectColorsLeft, mixes it through the controller if it is a further right one,
 * takes it off the list, and hands the outcome to the base class. A wrong paint or a finished
 * recipe refills the list.
 */
#include "AdvEngine/Minigames/Painting/MixColors/PaintingMixColorsPart.h"

#include "AdvEngine/Minigames/Colouring/ColouringRules.h"
#include "AdvEngine/Minigames/Painting/MixColors/PaintingMixColorsController.h"

#include <algorithm>

ENGINE_TYPE(Kestrune::PaintingMixColorsPart, Minigames::PaintingPart, CorrectColors, PaintSequentially, controller,
            CorrectColorsLeft);

namespace Kestrune {

using namespace Minigames;
namespace {

using Minigames::ColouringRules::SameColour;

auto Same(Rgba color) {
    return [color](const Rgba& other) { return SameColour(color, other); };
}

} // namespace

void PaintingMixColorsPart::OnCreate() {
    PaintingPart::OnCreate();
    if (!controller) Log::Error("PaintingMixColorsPart " + Owner().Name() + ": controller is not set", &Owner());
    ResetCorrectColors();
}

void PaintingMixColorsPart::ResetCorrectColors() { CorrectColorsLeft = CorrectColors; }

bool PaintingMixColorsPart::IsPaintByCorrectColor(Rgba color) const {
    if (CorrectColorsLeft.empty()) return false;
    if (PaintSequentially) return SameColour(color, CorrectColorsLeft.front());
    return std::ranges::any_of(CorrectColorsLeft, Same(color));
}

bool PaintingMixColorsPart::IsPaintByFirstColor() const {
    // The size test covers the field after a wrong paint: it is not white, but the list is full
    // again, so the next right paint replaces the colour instead of mixing with it.
    return SameColour(MyColor, Rgba::White()) || CorrectColorsLeft.size() == CorrectColors.size();
}

void PaintingMixColorsPart::RemoveCorrectColor(Rgba color) {
    if (CorrectColorsLeft.empty()) return;
    const auto entry =
        PaintSequentially ? CorrectColorsLeft.begin() : std::ranges::find_if(CorrectColorsLeft, Same(color));
    // One entry goes per stroke, so a paint listed twice must be laid on twice.
    if (entry != CorrectColorsLeft.end()) CorrectColorsLeft.erase(entry);
    if (CorrectColorsLeft.empty()) ResetCorrectColors();
}

void PaintingMixColorsPart::SetColor(Rgba color, float duration) {
    Rgba applied = color;
    if (IsPaintByCorrectColor(color)) {
        // Without a controller there is no table: a mix makes white, as an entry missing from it does.
        if (!IsPaintByFirstColor()) applied = controller ? controller->MixColors(MyColor, color) : Rgba::White();
        // Must follow the mixing, because IsPaintByFirstColor compares list sizes. For a recipe A,
        // B: A finds 2 of 2 left and goes on as it is, leaving B; B finds 1 of 2 left, mixes with
        // A, and the emptied list is refilled to 2.
        RemoveCorrectColor(color);
    } else {
        ResetCorrectColors();
    }
    PaintingPart::SetColor(applied, duration);
}

void PaintingMixColorsPart::Save() { PaintingPart::Save(); }

void PaintingMixColorsPart::Load() { PaintingPart::Load(); }

} // namespace Kestrune
