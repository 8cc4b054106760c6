#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

// The buttons and toggles that drive a difficulty selector or set a difficulty directly.

namespace VX {

class DifficultySelector;
class DifficultyMinigameSelector;

class ButtonDifficultyNext : public ButtonHandler {
public:
    Ref<DifficultySelector> Difficulty;
    void OnButtonClick() override;
};

class ButtonDifficultyPrev : public ButtonHandler {
public:
    Ref<DifficultySelector> Difficulty;
    void OnButtonClick() override;
};

class ButtonDifficultyMinigameNext : public ButtonHandler {
public:
    Ref<DifficultyMinigameSelector> Difficulty;
    void OnButtonClick() override;
};

class ButtonDifficultyMinigamePrev : public ButtonHandler {
public:
    Ref<DifficultyMinigameSelector> Difficulty;
    void OnButtonClick() override;
};

class ButtonDifficultySelect : public ButtonHandler {
public:
    GameManager::GameDifficulty difficultyToSelect = GameManager::GameDifficulty::Casual;
    void OnButtonClick() override;
};

/// Sets the difficulty on every change of its toggle, on or off.
class ToggleDifficultySelect : public ButtonHandler {
public:
    GameManager::GameDifficulty difficultyToSelect = GameManager::GameDifficulty::Casual;
    void OnToggleStateChange(bool isOn) override;
};

class ToggleDifficultyMGSelect : public ButtonHandler {
public:
    GameManager::GameDifficulty difficultyToSelect = GameManager::GameDifficulty::Casual;
    void OnToggleStateChange(bool isOn) override;
};

} // namespace VX
