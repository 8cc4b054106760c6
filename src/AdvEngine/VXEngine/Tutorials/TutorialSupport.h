#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advAction;
}

namespace VX {

class DragableObject;

/// What the two scene tutorial components share: when they may start, the question panel, and how the game's
/// actions and drags move the running tutorial on.
struct TutorialSupport {
    /// The panel scene that asks whether the player wants interactive help.
    static constexpr const char* kQuestionPanel = "Question";

    /// A single level is being replayed: no tutorial starts.
    static bool IsSingleLevelMode();
    static bool IsAutoPlayRunning();
    /// The profile has answered the question, yes or no.
    static bool HasInteractiveHelpAnswer();
    static void ShowQuestion();
    /// Records the answer to the question as its buttons do; declined help skips every tutorial.
    static void AnswerInteractiveHelp(bool help);

    /// Closes a stage the action closes, then shows a stage that waits for the action to execute.
    static void ActionExecuted(Ref<Adv::advAction> action);
    /// Closes a stage the action closes, then shows a stage waiting for its end, or else the first available one.
    static void ActionFinished(Ref<Adv::advAction> action);
    /// A drag of the item a stage names closes that stage, unless the stage waits for an action.
    static void DragStarted(Ref<DragableObject> dragable);
};

} // namespace VX
