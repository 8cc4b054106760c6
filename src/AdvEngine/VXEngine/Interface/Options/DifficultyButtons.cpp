/*
 * Connects clicks and toggle changes to the stored difficulty by two routes. The next and previous
 * buttons go through a selector, which wraps around the levels and refreshes its label; without a
 * selector they do nothing. The others write their fixed level straight to the GameManager.
 */
#include "AdvEngine/VXEngine/Interface/Options/DifficultyButtons.h"

#include "AdvEngine/VXEngine/Interface/Options/DifficultySelector.h"

ENGINE_TYPE(VX::ButtonDifficultyNext, VX::ButtonHandler, Difficulty);
ENGINE_TYPE(VX::ButtonDifficultyPrev, VX::ButtonHandler, Difficulty);
ENGINE_TYPE(VX::ButtonDifficultyMinigameNext, VX::ButtonHandler, Difficulty);
ENGINE_TYPE(VX::ButtonDifficultyMinigamePrev, VX::ButtonHandler, Difficulty);
ENGINE_TYPE(VX::ButtonDifficultySelect, VX::ButtonHandler, difficultyToSelect);
ENGINE_TYPE(VX::ToggleDifficultySelect, VX::ButtonHandler, difficultyToSelect);
ENGINE_TYPE(VX::ToggleDifficultyMGSelect, VX::ButtonHandler, difficultyToSelect);

namespace VX {

void ButtonDifficultyNext::OnButtonClick() {
    if (Difficulty) Difficulty->DifficultyNextClick();
}

void ButtonDifficultyPrev::OnButtonClick() {
    if (Difficulty) Difficulty->DifficultyPrevClick();
}

// Difficulty is a DifficultyMinigameSelector here, so the same call steps the minigames' level.
void ButtonDifficultyMinigameNext::OnButtonClick() {
    if (Difficulty) Difficulty->DifficultyNextClick();
}

void ButtonDifficultyMinigamePrev::OnButtonClick() {
    if (Difficulty) Difficulty->DifficultyPrevClick();
}

void ButtonDifficultySelect::OnButtonClick() { GameManager::Instance()->SetDifficulty(difficultyToSelect); }

void ToggleDifficultySelect::OnToggleStateChange(bool /*isOn*/) {
    GameManager::Instance()->SetDifficulty(difficultyToSelect);
}

// Writes the minigames' level and leaves the game's own as it is.
void ToggleDifficultyMGSelect::OnToggleStateChange(bool /*isOn*/) {
    GameManager::Instance()->SetDifficultyMG(difficultyToSelect);
}

} // namespace VX
