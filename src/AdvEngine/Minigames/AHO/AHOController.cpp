/*
 * Plays a hidden-object stage that is won once one named action has been executed. Activation
 * saves the stage number, looks up whether the action has already run, subscribes to hints and
 * tests for the win; while the controller is enabled, each finished action repeats the test. The
 * stage number and the hint flag are kept in the profile, the flag under this controller's name
 * and scene, the stage under a location that may be another scene's.
 */
#include "AdvEngine/Minigames/AHO/AHOController.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(Minigames::AHOController, Minigames::MinigameController, FinishAction, ProfileSceneName, Stage);

namespace Minigames {
namespace {

/// The hidden-object scene's stage, shared with its hidden-object observer.
constexpr const char* kStageVar = "_HO_Stage_";

bool IsTutorialRunning() {
    const Ref<References> references = AdvGame::GetReferences();
    const Ref<TutorialsManager> tutorials = references ? references->tutorialsManager() : nullptr;
    return tutorials && tutorials->IsTutorialStarted();
}

bool IsAutoPlayOn() {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    return cheats && cheats->GetCheatOn(CheatsManager::AutoPlayCheat);
}

} // namespace

const std::string& AHOController::SceneName() const {
    // An empty result is not remembered as found: the next call asks again.
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

const std::string& AHOController::StageLocation() const {
    return ProfileSceneName.empty() ? SceneName() : ProfileSceneName;
}

void AHOController::SetCurrentStage(int32_t stage) { Profile::SaveLocalVar(kStageVar, stage, StageLocation()); }

// The key holds the controller's name, so two controllers in one scene need different names to
// keep separate flags.
bool AHOController::HintUsed() const { return Profile::LoadLocalVar<bool>(Name() + "_HintUsed_", SceneName()); }

void AHOController::SetHintUsed(bool used) {
    bHintUsedNow = used;
    Profile::SaveLocalVar(Name() + "_HintUsed_", used, SceneName());
}

void AHOController::OnEnable() {
    MinigameController::OnEnable();
    advActionsManager::OnActionExecuteFinish.Add(this, &AHOController::OnActionExecute);
}

void AHOController::OnDisable() {
    MinigameController::OnDisable();
    advActionsManager::OnActionExecuteFinish.Remove(this, &AHOController::OnActionExecute);
}

void AHOController::OnDestroy() {
    MinigameController::OnDestroy();
    // The hint subscription is made once on activation and outlasts disabling, so it is dropped
    // here and not in OnDisable.
    if (bSubscribedOnHint) advHintController::OnHint.Remove(this, &AHOController::HandleOnHint);
}

void AHOController::OnActionExecute(Ref<advAction> action) {
    if (action && action->ActionName() == FinishAction) IsFinishActionExecuted = true;
    CheckWinState();
}

void AHOController::CheckWinState() {
    if (!IsActive()) return;
    // The win may be declared inside SetWinState; the next stage is saved after it.
    SetWinState(IsFinishActionExecuted);
    // Stage 2 saves 3. A repeated check saves the same number again, so it does no harm.
    if (IsFinishActionExecuted) SetCurrentStage(Stage + 1);
}

void AHOController::SetMinigameActive(bool bActive) {
    // Must come before the win test: for a stage already finished that test saves Stage + 1, which
    // this line would otherwise overwrite.
    if (bActive) SetCurrentStage(Stage);
    IsFinishActionExecuted = CheckFinisActionExecuted();
    if (bActive && !bSubscribedOnHint) {
        advHintController::OnHint.Add(this, &AHOController::HandleOnHint);
        bSubscribedOnHint = true;
    }
    CheckWinState();
}

Wait AHOController::Win() { return OnWin(); }

bool AHOController::CheckFinisActionExecuted() {
    const Ref<advActionsManager> manager = advActionsManager::GetInstance();
    if (!manager) return false;
    // An action found in the own scene decides the answer, even when it has not run; the zooms are
    // then not searched.
    if (const Ref<advAction> own = manager->GetAction(SceneName(), FinishAction)) return own->IsExecuted();
    // The stage may end inside a zoom that one of the scene's live zones opens.
    for (const Ref<advActionMB>& zone : std::vector(advActionMB::GetActionsMBList())) {
        if (!zone || !zone->IsActiveAndEnabled()) continue;
        const Ref<advAction> opens = zone->Action();
        if (!opens || !opens->bMoveZoom()) continue;
        if (const Ref<advAction> found = manager->GetAction(opens->MoveToSceneName(), FinishAction)) {
            return found->IsExecuted();
        }
    }
    return false;
}

void AHOController::HandleOnHint(Ref<SceneObject> /*target*/, Ref<SceneObject> /*item*/, bool /*bMove*/) {
    // Leaves the flag as it was, so a hint the player used earlier still counts.
    if (IsTutorialRunning() || IsAutoPlayOn()) return;
    SetHintUsed(true);
}

} // namespace Minigames
