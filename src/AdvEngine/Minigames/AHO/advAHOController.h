#pragma once

#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"

#include <string>
#include <vector>

namespace Minigames {

/// A stage driven by scene actions: it is finished when one named action has run, and it can point the player at
/// the last action of a chain once the chain's first steps are taken.
class advAHOController : public Adv::advHOControllerBase {
public:
    /// The action whose execution finishes the stage.
    std::string LastActionInSequenceName;
    /// The stage's task label, put under the HUD's labels parent.
    Ref<SceneObject> AHOLabel;
    /// The chain to hint, first action first.
    std::vector<std::string> ActionsToHint;

    void ShowHint(std::vector<std::string> actionNames) { ActionsToHint = std::move(actionNames); }
    virtual void OnActionExecute(Ref<Adv::advAction> action);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void CheckHintChain(Ref<Adv::advAction> action);
    /// Puts the task label under the HUD's labels parent; false while there is none.
    bool PlaceLabel();
    void HandleMenuShown(bool reloaded);
};

} // namespace Minigames
