/*
 * Gives the intro and gate scripts null-tolerant access to the tutorials manager, the saved help
 * answer, the input device and zone actions. Calls that move or close a tutorial act on whichever
 * one is running, so callers check IsRunning or IsAnyRunning first where that matters. ShowAfter
 * is the common way to start a tutorial after a pause.
 */
#include "_AddressableAssets/Part1/Intro/IntroTutorials.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

namespace QV1 {

Ref<TutorialsManager> IntroTutorials::Manager() { return TutorialsManager::GetInstance(); }

Ref<Tutorial> IntroTutorials::Find(const std::string& name) { return TutorialsManager::GetTutorial(name); }

bool IntroTutorials::IsEnded(const std::string& name) {
    const Ref<Tutorial> tutorial = Find(name);
    return tutorial && tutorial->Ended();
}

// Not the opposite of IsEnded: for a name without a tutorial both return false.
bool IntroTutorials::IsOpen(const std::string& name) {
    const Ref<Tutorial> tutorial = Find(name);
    return tutorial && !tutorial->Ended();
}

bool IntroTutorials::IsRunning(const std::string& name) {
    const Ref<TutorialsManager> manager = Manager();
    return manager && manager->IsTutorialStarted(name);
}

bool IntroTutorials::IsAnyRunning() {
    const Ref<TutorialsManager> manager = Manager();
    return manager && manager->IsTutorialStarted();
}

int IntroTutorials::CurrentStage() {
    const Ref<TutorialsManager> manager = Manager();
    // No real stage is -1, so without a manager comparisons with stage numbers fail.
    return manager ? manager->TutorialCurrentStage() : -1;
}

void IntroTutorials::Advance() {
    if (const Ref<TutorialsManager> manager = Manager()) manager->TutorialNextStage(true);
}

void IntroTutorials::StepBack() {
    if (const Ref<TutorialsManager> manager = Manager()) manager->TutorialPrevStage(false);
}

void IntroTutorials::CloseRunning() {
    if (const Ref<TutorialsManager> manager = Manager()) manager->TutorialClose(false);
}

void IntroTutorials::EndRunning() {
    const Ref<TutorialsManager> manager = Manager();
    if (manager && manager->IsTutorialStarted()) manager->TutorialEnd();
}

// A bool cannot express that the question is still unanswered, so ask this before relying on
// HelpAnswer.
bool IntroTutorials::HasHelpAnswer() { return Profile::IsGlobalVarExist(HelpVar, false); }

bool IntroTutorials::HelpAnswer() { return Profile::LoadGlobalVar<bool>(HelpVar, false); }

bool IntroTutorials::IsGamepadActive() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsGamepadActive();
}

bool IntroTutorials::IsExecuted(const Ref<advActionMB>& zone) {
    return zone && zone->Action() && zone->Action()->IsExecuted();
}

// Compares with Equals rather than by reference; an unset zone, a zone without an action and a
// null action match nothing.
bool IntroTutorials::IsZoneOf(const Ref<advActionMB>& zone, const Ref<advAction>& action) {
    return zone && action && zone->Action() && zone->Action()->Equals(action);
}

void IntroTutorials::SetSwitch(const Ref<advAction>& action, bool executed) {
    if (!action) return;
    // A switch action gets the inverted flag before OnExecuted: for executed = true a switch is
    // set to false, an ordinary action to true.
    action->SetExecuted(action->IsSwitch() ? !executed : executed);
    action->OnExecuted();
}

void IntroTutorials::ResetZoneActions(Ref<advActionMB> keep) {
    // Inactive zones are included, since hidden objects may hold executed actions as well. With a
    // null keep no zone is spared.
    for (const Ref<advActionMB>& zone : FindComponents<advActionMB>(Inactive::Include)) {
        if (zone == keep || !zone->Action()) continue;
        zone->Action()->SetExecuted(false);
    }
}

// The name and holder are taken by value because the routine outlives the call; a reference could
// dangle after the first co_await. A negative stage means the tutorial's ordinary start.
Routine IntroTutorials::ShowAfter(Ref<SceneObject> holder, std::string name, float delay, int stage) {
    const Ref<GameManager> game = GameManager::Instance();
    if (game) game->SetGameplayLocked(true, holder, false);
    co_await Seconds(delay);
    if (const Ref<TutorialsManager> manager = Manager()) {
        if (stage < 0) {
            manager->TutorialStart(name);
        } else {
            manager->TutorialStartAtStage(name, stage);
        }
    }
    // Must name the same holder as the lock above, and is reached even when there is no manager,
    // so gameplay does not stay locked.
    if (game) game->SetGameplayLocked(false, holder, false);
}

} // namespace QV1
