#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/InputRestriction.h"

#include <optional>
#include <string>

namespace VX {

/// Which state of an adventure action a tutorial stage waits for.
enum class TutorialActionStates : int32_t { OnActionExecute = 0, OnActionFinish = 1, NotExecuted = 2, Executed = 3 };

/// What a stage waits for of an adventure action, and which action closes it.
struct TutorialActionData {
    /// The action whose state the stage waits for; empty for none.
    std::string ActionName;
    TutorialActionStates ActionState = TutorialActionStates::OnActionExecute;
    /// The action whose execution closes the stage; empty means the stage's own action.
    std::string CloseByAction;
};

/// On the top object of a tutorial stage template: when the stage may be shown, and what closes it. The template's
/// other objects are the stage's visuals.
class TutorialObject : public Component {
public:
    using ActionStates = TutorialActionStates;

    /// The input methods the stage may show for; without one, any.
    std::optional<Restrictions::InputRestriction> inputRestriction;
    TutorialActionData UseAction;
    /// An item the player must own; a drag of that item also closes the stage. Empty for none.
    std::string InventoryItemName;
    /// A long tap closes the stage.
    bool CloseByLongTap = false;

    /// A run-time mark for content scripts; the tutorial system leaves it alone.
    bool Shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

    /// The action, item and input conditions all hold; stages that wait for an action event never show this way.
    virtual bool CanShow();
    /// The stage waits for this action in this state, and the action, item and input conditions hold. Logs why.
    virtual bool CanShowForAction(const std::string& actionName, ActionStates actionState);

private:
    bool ItemCondition() const;
    bool InputCondition() const;

    bool shown_ = false;
};

} // namespace VX
