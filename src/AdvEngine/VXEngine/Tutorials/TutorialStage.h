#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Adv {
class advAction;
}

namespace VX {

class TutorialObject;
enum class TutorialActionStates : int32_t;

/// One step of a tutorial: a name (its saved "_done" flag) and the template whose instance is shown while the step
/// is on screen.
class TutorialStage : public Asset {
public:
    const std::string& StageName() const { return _stageName; }
    void SetStageName(std::string name) { _stageName = std::move(name); }
    /// The template's top object; none without a template.
    Ref<SceneObject> StagePrefab() const;
    /// Stores the TutorialObject of a different template's top object.
    void SetStagePrefab(Ref<SceneObject> prefab);
    Ref<TutorialObject> StageTemplate() const { return _stagePrefab; }
    bool DoNotSkip() const { return _doNotSkip; }
    void SetDoNotSkip(bool doNotSkip) { _doNotSkip = doNotSkip; }

    /// Makes a new instance of the template under the game session's object; the previous instance, hidden or not,
    /// is destroyed first.
    void Show();
    /// Deactivates the shown instance and forgets it as shown.
    void Hide();
    /// Destroys the shown instance and the last one made.
    void Close();

    /// Not done, and the template's conditions hold.
    bool IsAvailable();
    bool IsAvailableForAction(const std::string& actionName, TutorialActionStates actionState);
    /// Not done, and the template names this item.
    bool IsAvailableForItem(const std::string& itemName) const;
    bool IsForAction(Ref<Adv::advAction> action) const;
    bool CanCloseByAction(Ref<Adv::advAction> action) const;
    bool IsClosingByAction() const;
    bool IsClosingByLongTap() const;

    /// The saved flag stage name + "_done".
    bool Done() const;
    void SetDone(bool done);

    /// The instance on screen now, or none.
    Ref<TutorialObject> CurrentStage;
    /// The last instance made by Show.
    Ref<TutorialObject> tutorialObject;

private:
    std::string _stageName;
    Ref<TutorialObject> _stagePrefab;
    bool _doNotSkip = false;
};

} // namespace VX
