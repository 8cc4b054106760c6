#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace VX {

/// One choice of the first-start difficulty panel: a click or a toggle change moves the brass border onto it and
/// turns the dial's arrow to its level. Hard is the preselected choice.
class DifficultyButton : public ButtonHandler {
public:
    static constexpr float BorderSeconds = 0.1f;
    static constexpr float ArrowSeconds = 0.5f;
    static constexpr float ArrowDegrees = 56;

    GameManager::GameDifficulty difficulty = GameManager::GameDifficulty::Hard;
    Ref<SceneObject> DifficultyArrow;
    Ref<SceneObject> Border;

    void OnButtonClick() override;
    void OnToggleStateChange(bool isOn) override;
    void MoveBorder(bool effect);
    void RotateArrow(bool effect);
    /// The arrow's angle for a level.
    static float ArrowAngle(GameManager::GameDifficulty difficulty);

private:
    void OnFirstFrame() override;
    Routine Preselect();
};

/// The same for the minigames' difficulty.
class DifficultyMinigameButton : public DifficultyButton {};

} // namespace VX
