#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {

class ReplayDifficultySelector;

/// The slot of a minigame's replay button in the bonus panel: its difficulty choice and the mark of a minigame won.
class MinigameReplayPlace : public Component {
public:
    Ref<ReplayDifficultySelector> difficultySelect;
    Ref<SceneObject> MinigameCompletedMark;
};

} // namespace Minigames
