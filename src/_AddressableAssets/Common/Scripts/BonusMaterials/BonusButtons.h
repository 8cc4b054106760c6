#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>
#include <vector>

namespace Adv {
class advAction;
}

namespace QV1 {

/// The bonus menu's plate of the sealed section: open once the main story is finished or with the bonus cheat.
class qvQuillVaneTwo : public VX::ButtonHandler {
public:
    void OnButtonClick() override;
};

/// A gallery entry: plays its cutscene, then comes back to the gallery page. Works once per panel life.
class CutsceneButton : public VX::ButtonHandler {
public:
    std::string SceneName;
    bool mLoadOnce = false;

    void OnButtonClick() override;
};

/// The introduction cut from the story: plays on every click and comes back to the deleted scenes.
class BloodyIntroductionButton : public VX::ButtonHandler {
public:
    std::string SceneName = "Main_Bloody_Introduction";

    void OnButtonClick() override;
};

/// Free play of a bonus hidden-object room, in the search the player chose (classic or carried to its use).
class Bonus_HOStart : public VX::ButtonHandler {
public:
    std::string HOSceneName;
    std::string HOSceneNameStage2;
    std::string AHOSceneName;
    std::string AHOSceneNameStage2;
    std::string HOModeActionName = "HOModeSelect";
    std::string HOModeActionSceneName = "Gate_Start";
    bool bStage2 = false;
    /// Marked executed in the replay before the second stage of the carried search starts.
    std::vector<Ref<Adv::advAction>> PreExecuteActionsStage2;

    /// The room the click starts, for the given search.
    std::string SceneFor(bool alternativeMode) const;
    void OnButtonClick() override;
};

/// Free play of a bonus puzzle.
class Bonus_PuzzlesStart : public VX::ButtonHandler {
public:
    std::string SceneName;

    void OnButtonClick() override;
};

} // namespace QV1
