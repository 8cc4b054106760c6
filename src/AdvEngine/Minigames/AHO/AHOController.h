#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <string>

namespace Adv {
class advAction;
}

namespace Minigames {

/// A hidden-object stage played as a minigame: solved once its finish action has run. It keeps the scene's stage
/// number and whether a hint was used during the stage. Episode scripts derive their stage controllers from it and
/// call its enabling and disabling steps from their own.
class AHOController : public MinigameController {
public:
    /// The name of the action that ends the stage.
    std::string FinishAction;
    /// Where the stage number is kept; the controller's own scene when empty.
    std::string ProfileSceneName;
    /// This stage's number.
    int32_t Stage = 0;
    /// The finish action was found executed.
    bool IsFinishActionExecuted = false;
    bool bSubscribedOnHint = false;
    /// A hint was used while this controller lived.
    bool bHintUsedNow = false;

    /// The controller's scene, found once.
    const std::string& SceneName() const;
    /// Saves the hidden-object scene's current stage.
    void SetCurrentStage(int32_t stage);
    /// A hint was used during this stage, in this visit or an earlier one.
    bool HintUsed() const;
    void SetHintUsed(bool used);
    bool HintUsedNow() const { return bHintUsedNow; }

    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    Wait Win() override;
    /// A finished action; the finish action marks the stage done.
    virtual void OnActionExecute(Ref<Adv::advAction> action);
    /// The finish action, looked for in this scene and then in the zooms that the scene's live zones open.
    bool CheckFinisActionExecuted();
    /// A hint answered outside tutorials and unattended play marks the stage.
    void HandleOnHint(Ref<SceneObject> target, Ref<SceneObject> item, bool bMove);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The location of the stage number.
    const std::string& StageLocation() const;

    mutable std::string _SceneName;
};

} // namespace Minigames
