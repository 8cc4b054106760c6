/*
 * Decides on the first frame whether to open the gamepad stage of the diary tutorial, and opens it
 * after a short wait. Two profile variables carry the state between visits: one must already
 * exist, the other must not, and starting the stage saves the second. Mode clicks are listened for
 * until destruction, whether or not this component started anything.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/DiaryTutorialGamepad.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Collections/CollectionButtons.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(VX::DiaryTutorialGamepad, Engine::Component);

namespace VX {

namespace {

constexpr int GamepadStage = 1;

} // namespace

bool DiaryTutorialGamepad::ShouldStart() {
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    if (!gamepad || !gamepad->IsGamepadEnabled()) return false;
    const Ref<GameManager> game = GameManager::Instance();
    // No tutorial on Expert, nor without a game manager to ask for the difficulty.
    if (!game || game->GetDifficulty() == GameManager::GameDifficulty::Expert) return false;
    return Profile::IsLocalVarExist(StartedVar, Location) && !Profile::IsLocalVarExist(ContinuedVar, Location);
}

void DiaryTutorialGamepad::OnFirstFrame() {
    if (ShouldStart()) StartRoutine(StartTutorial());
    CollectionMode::OnModeClick.Add(this, &DiaryTutorialGamepad::OnModeClick);
}

void DiaryTutorialGamepad::OnDestroy() {
    CollectionMode::OnModeClick.Remove(this, &DiaryTutorialGamepad::OnModeClick);
    const Ref<TutorialsManager> tutorials = TutorialsManager::IfExists();
    // Closes whichever tutorial is running, without counting its stage as done.
    if (tutorials && tutorials->IsTutorialStarted()) tutorials->TutorialClose(/*markCurrentStageAsDone=*/false);
}

Routine DiaryTutorialGamepad::StartTutorial() {
    co_await Seconds(0.2f);
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::GetInstance())
        tutorials->TutorialStartAtStage(TutorialName, GamepadStage);
    // Once this is saved, ShouldStart returns false for the profile.
    Profile::SaveLocalVar(ContinuedVar, true, Location);
}

void DiaryTutorialGamepad::OnModeClick(Ref<CollectionMode> /*mode*/) {
    const Ref<TutorialsManager> tutorials = TutorialsManager::IfExists();
    // Clicks at other stages leave the tutorial where it is.
    if (!tutorials || !tutorials->IsTutorialStarted() || tutorials->TutorialCurrentStage() != GamepadStage) return;
    tutorials->TutorialNextStage(/*markCurrentStageAsDone=*/false);
}

} // namespace VX
