#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Toggle;
}

namespace Minigames {

/// The three difficulty toggles of a replay slot; Advanced is the choice until the player picks another.
class ReplayDifficultySelector : public Component {
public:
    Ref<SceneObject> DifficultyBackground;
    Ref<UI::Toggle> CasualToggle;
    Ref<UI::Toggle> AdvancedToggle;
    Ref<UI::Toggle> ExpertToggle;

    void SetVisible(bool visible);
    /// Makes the toggles usable or not, and sets the choice back to Advanced.
    void SetButtonsEnabled(bool enabled);
    /// 0 Casual, 1 Advanced, 2 Expert; Advanced when no toggle is on.
    int GetSelectedDifficulty() const;
};

} // namespace Minigames
