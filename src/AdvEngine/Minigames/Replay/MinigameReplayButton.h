#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>
#include <vector>

namespace VX {
class CollectionItem;
class Sequence;
} // namespace VX
namespace Adv {
class advAction;
}

namespace Minigames {

class ReplayDifficultySelector;

/// Replays a minigame of the bonus panel as a single level on throw-away data, until it is won the given number of
/// times, then comes back to the bonus panels. The real profile is not touched.
class MinigameReplayButton : public ButtonHandler {
public:
    std::string PuzzleSceneName;
    int32_t MinigamesWinsCount = 1;
    /// The player picks the replay's difficulty in the slot.
    bool DifferentDifficulties = false;
    /// Marked collected before the replay, with its parts when it is composite.
    Ref<VX::CollectionItem> Clue;
    /// Their executed flags are set before the replay, so that the minigame can start.
    std::vector<Ref<Adv::advAction>> PreExecuteActions;
    std::vector<std::string> AdditionalScenes;
    std::string SceneAfterReplay = "BonusMaterials";
    std::string AddSceneAfterReplay = "BonusMaterialsReplay";
    /// The replayed minigame's observer: the key of its completion record.
    std::string MinigameObserverName;
    Ref<ReplayDifficultySelector> DifficultySelector;
    bool bClicked = false;

    /// Takes the slot's selector and completed mark; content subclasses extend it.
    virtual void Initialize();
    /// The minigame has been won at least once without a skip.
    bool IsMinigameCompleted() const;
    void OnButtonClick() override;

protected:
    void OnFirstFrame() override;

private:
    /// The replay's events, in the order they run.
    void AddReplayEvents(Ref<VX::Sequence> replay);
};

} // namespace Minigames
