/*
 * Stateless helpers that pass game events on to the TutorialsManager and answer questions about
 * the game mode and the player's choice of help. The action and drag handlers share one pattern:
 * first close the stage that the event satisfies, then look for the next one to show.
 */
#include "AdvEngine/VXEngine/Tutorials/TutorialSupport.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialObject.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

namespace VX {

bool TutorialSupport::IsSingleLevelMode() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsSingleLevelMode();
}

bool TutorialSupport::IsAutoPlayRunning() {
    const Ref<advAutoPlay> autoPlay = FindComponent<advAutoPlay>();
    return autoPlay && autoPlay->IsActiveAndEnabled() && autoPlay->IsEnabled;
}

// Tests that an answer is stored, not what it is, so a "no" also counts as answered.
bool TutorialSupport::HasInteractiveHelpAnswer() { return Profile::IsGlobalVarExist("InteractiveHelp", false); }

void TutorialSupport::ShowQuestion() {
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel(kQuestionPanel);
}

void TutorialSupport::AnswerInteractiveHelp(bool help) {
    Profile::SaveGlobalVar("InteractiveHelp", help, false);
    // Only a "no" touches the skip setting; a "yes" leaves it as it was.
    if (!help) TutorialsManager::SetIsTutorialsSkipped(true);
}

void TutorialSupport::ActionExecuted(Ref<Adv::advAction> action) {
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    if (!manager || !action) return;
    // The close comes first because a stage that waits for this action also closes by it when it
    // names no other closer; in the reverse order the stage just shown could be closed at once.
    manager->CloseTutorialByAction(action);
    manager->ShowForAction(action->ActionName(), TutorialActionStates::OnActionExecute, false);
}

void TutorialSupport::ActionFinished(Ref<Adv::advAction> action) {
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    if (!manager || !action) return;
    manager->CloseTutorialByAction(action);
    // The general search is the fallback, since it never finds stages that wait for an action
    // event.
    if (!manager->ShowForAction(action->ActionName(), TutorialActionStates::OnActionFinish, false))
        manager->TutorialFirstEvailableStage(true, nullptr);
}

void TutorialSupport::DragStarted(Ref<DragableObject> dragable) {
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    if (!manager || !dragable) return;
    const Ref<TutorialStage> stage = manager->GetCurrentStage();
    // A stage with a named closing action is left for that action to close, even if the dragged
    // item matches.
    if (stage && stage->IsClosingByAction()) return;
    // The dragged object's name is compared with the stage's item name, so the two must be spelled
    // alike.
    if (manager->CloseTutorialByItem(dragable->Owner().Name())) manager->TutorialFirstEvailableStage(true, nullptr);
}

} // namespace VX
