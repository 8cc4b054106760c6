#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// On top of every gameplay menu panel: shows the parts of the panel that a mode needs. Every part is optional.
class advGameplayMenu : public Component {
public:
    enum class Modes { None = 0, Adventure = 1, Minigames = 2, HO = 3 };

    Ref<SceneObject> HintButton;
    Ref<SceneObject> SkipButton;
    Ref<SceneObject> MinigameInstruction;
    /// Only the minigame mode switches it; on a panel that other modes share, it goes with an object they hide.
    Ref<SceneObject> MinigameDifficultyGroup;
    Ref<SceneObject> HOPanel;
    /// Where the hidden-object scene puts its item labels.
    Ref<SceneObject> HOLabelsParent;
    Ref<SceneObject> Inventory;
    Modes CurrentMode = Modes::None;

    /// Hint shown; skip, instruction and hidden-object panel hidden.
    void SetAdventureMode();
    /// Skip and instruction shown; the difficulty group only for an active minigame with more than one difficulty.
    void SetMinigameMode();
    /// Hint and hidden-object panel shown; skip and instruction hidden.
    void SetHOMode();
    void SetInventoryVisible(bool visible);
};

} // namespace Adv
