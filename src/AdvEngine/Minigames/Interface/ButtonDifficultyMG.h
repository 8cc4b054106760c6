#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace Minigames {

class MinigameObserver;

/// A toggle of the gameplay menu that plays the running minigame at one difficulty. It is usable only while gameplay
/// is free, and slides its panel back once a difficulty is chosen.
class ButtonDifficultyMG : public ButtonHandler {
public:
    GameManager::GameDifficulty MyDifficulty = GameManager::GameDifficulty::Casual;
    /// The sliding difficulty panel; its boolean "Move" is true while it is out.
    Ref<Engine::Animator> PanelAnimator;
    /// The minigame that was running when the toggle was shown.
    Ref<MinigameObserver> activeObserver;

    void Initialize();
    void Deinitialize();
    void OnToggleStateChange(bool isOn) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLockGameplay(bool locked);
};

/// The handle of the sliding difficulty panel: a press slides it out, with the studs of its group showing the
/// minigame played now, or back.
class ButtonDifficultyPanelMG : public ButtonHandler {
public:
    Ref<Engine::Animator> PanelAnimator;

    void OnButtonClick() override;
};

/// The difficulty toggles of one panel.
class GroupDifficultyMG : public Component {
public:
    std::vector<Ref<ButtonDifficultyMG>> DifficultyMGButtons;
};

} // namespace Minigames
