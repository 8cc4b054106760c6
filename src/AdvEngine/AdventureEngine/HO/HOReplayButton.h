#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>
#include <vector>

namespace VX {
class CollectionItem;
}

namespace Adv {

class advAction;

/// The slot of a replay button in the bonus panel, with the mark of a completed scene.
class HOReplayPlace : public Component {
public:
    Ref<SceneObject> HOCompletedMark;
};

/// Replays a finished hidden-object scene as a single level, then returns to the bonus panels.
class HOReplayButton : public ButtonHandler {
public:
    std::string HOSceneName;
    std::string AHOSceneName;
    std::string HOModeActionName = "HOModeSelect";
    std::string HOModeActionSceneName = "Gate_Start";
    int MinigamesWinsCount = 1;
    Ref<CollectionItem> Clue;
    std::vector<Ref<advAction>> PreExecuteActions;
    int HOStage = 0;
    std::vector<std::string> AdditionalScenes;
    std::string SceneAfterReplay = "BonusMaterials";
    std::string AddSceneAfterReplay = "BonusMaterialsReplay";
    std::string HOActionName;
    bool bClicked = false;

    /// Marks the slot; content subclasses extend it.
    virtual void Initialize();
    /// The done-action of the scene has its completion record.
    bool IsHOCompleted() const;
    void OnButtonClick() override;

protected:
    void OnFirstFrame() override;
};

} // namespace Adv
