/*
 * Shows, locks and reads three toggles as one number from 0 to 2. Unset references are skipped,
 * and a missing toggle counts as off when the choice is read.
 */
#include "AdvEngine/Minigames/Replay/ReplayDifficultySelector.h"

#include "Engine/UI/Toggle.h"

ENGINE_TYPE(Minigames::ReplayDifficultySelector, Engine::Component, DifficultyBackground, CasualToggle, AdvancedToggle,
            ExpertToggle);

namespace Minigames {

namespace {
bool IsOn(const Ref<UI::Toggle>& toggle) { return toggle && toggle->IsOn(); }
} // namespace

void ReplayDifficultySelector::SetVisible(bool visible) {
    if (DifficultyBackground) DifficultyBackground->SetActive(visible);
    for (const Ref<UI::Toggle>& toggle : {CasualToggle, AdvancedToggle, ExpertToggle}) {
        if (toggle) toggle->Owner().SetActive(visible);
    }
}

void ReplayDifficultySelector::SetButtonsEnabled(bool enabled) {
    for (const Ref<UI::Toggle>& toggle : {CasualToggle, AdvancedToggle, ExpertToggle}) {
        if (toggle) toggle->SetInteractable(enabled);
    }
    // This runs for both values of `enabled`, so locking the toggles also discards the player's
    // pick.
    if (CasualToggle) CasualToggle->SetIsOn(false);
    if (AdvancedToggle) AdvancedToggle->SetIsOn(true);
    if (ExpertToggle) ExpertToggle->SetIsOn(false);
}

int ReplayDifficultySelector::GetSelectedDifficulty() const {
    // The first toggle found on decides: Casual and Expert both on would give 0.
    if (IsOn(CasualToggle)) return 0;
    if (IsOn(AdvancedToggle)) return 1;
    if (IsOn(ExpertToggle)) return 2;
    return 1;
}

} // namespace Minigames
