/*
 * Runs a scene's hidden-object stages in sequence, with the index of the stage to play kept in the
 * profile. The first frame picks that stage, switches on its controller alone and starts it. A
 * Finished state or a skip leads to the same finish routine, which locks gameplay, executes the
 * stage's action, waits and then moves on. The saved index advances when a stage's action is seen
 * to execute, not when the controller finishes.
 */
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/AdventureEngine/HO/advHOCheatController.h"
#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/Minigames/MinigameAchievements/AchievementsBase.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Services/Data/Text.h"

ENGINE_RECORD(Adv::advHOObserver::advHOStage, controller, HOAction);
ENGINE_TYPE(Adv::advHOObserver, Engine::Component, stages, game, HOAction, HOFinishAction, HOFinishEffect,
            ProfileSceneName, HOAchievs, UsedInReplay, CheatName);

namespace Adv {
namespace {

// Holds the zero-based index of the stage to play; a value equal to the number of stages means
// that none is left.
constexpr const char* kStageVar = "_HO_Stage_";

bool IsSingleLevelMode() {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager && manager->IsSingleLevelMode();
}

} // namespace

void advHOObserver::OnCreate() {
    if (CheatName.empty()) CheatName = CheatsManager::DebugCheat;
}

const std::string& advHOObserver::SceneName() const {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

// Observers given the same ProfileSceneName share one stage index.
std::string advHOObserver::ProfileLocation() const { return ProfileSceneName.empty() ? SceneName() : ProfileSceneName; }

int advHOObserver::CurrentStage() const {
    // With nothing saved, play begins at the first stage.
    if (!Profile::IsLocalVarExist(kStageVar, ProfileLocation())) return 0;
    return Profile::LoadLocalVar<int>(kStageVar, ProfileLocation());
}

void advHOObserver::SetCurrentStage(int stage) { Profile::SaveLocalVar(kStageVar, stage, ProfileLocation()); }

std::string advHOObserver::GetMenuName() const {
    const Ref<advAdventureParams> params = vxApplication::AdventureParams();
    if (params && params->UseWideScreenGamelayMenu && vxApplication::IsWideScreen()) return "AdventureMenu_Wide";
    return "AdventureMenu";
}

Ref<advHOCheatController> advHOObserver::CheatController() const {
    return Owner().GetComponent<advHOCheatController>();
}

void advHOObserver::OnEnable() {
    CheatsManager::OnCheat.Add(this, &advHOObserver::HandleCheat);
    if (const Ref<advHOCheatController> cheat = CheatController()) {
        cheat->OnCheatUse.Add(this, &advHOObserver::HandleCheatUse);
    }
    advActionsManager::OnActionExecute.Add(this, &advHOObserver::HandleActionExecute);
}

void advHOObserver::OnDisable() {
    CheatsManager::OnCheat.Remove(this, &advHOObserver::HandleCheat);
    if (const Ref<advHOCheatController> cheat = CheatController()) {
        cheat->OnCheatUse.Remove(this, &advHOObserver::HandleCheatUse);
    }
    advActionsManager::OnActionExecute.Remove(this, &advHOObserver::HandleActionExecute);
}

void advHOObserver::OnFirstFrame() {
    // In single-level mode the chosen stage overwrites the saved one, so the code below needs no
    // separate path.
    if (IsSingleLevelMode()) SetCurrentStage(*StageInSingleMode);
    for (const advHOStage& stage : stages) {
        if (stage.controller) stage.controller->Owner().SetActive(false);
    }
    const int index = CurrentStage();
    // With three stages, 0 to 2 are played, and 3, stored after the last one's action, goes
    // straight to the finish.
    if (index < 0 || index >= static_cast<int>(stages.size())) return MoveOnFinish();
    game = stages[index].controller;
    if (!game) {
        Log::Error("advHOObserver:: game == null", this);
        return MoveOnFinish();
    }
    HOAction = stages[index].HOAction;
    if (!HOAction) {
        Log::Error("HOAction == null", this);
        return MoveOnFinish();
    }
    // A stage whose done-action cannot run moves on at once, and is played all the same.
    if (!HOAction->CanExecute()) MoveOnFinish();
    game->Owner().SetActive(true);
    // Subscribed before StartHO, so a stage that finishes during its own start is still noticed.
    // For the same reason bWinStarted is cleared before the start and not after it.
    game->OnGameStateChanged.Add(this, &advHOObserver::HandleGameStateChanged);
    bWinStarted = false;
    game->StartHO();
    StartRoutine(ShowHOMenu());
    if (const Ref<advHOCheatController> cheat = CheatController()) {
        const Ref<CheatsManager> cheats = CheatsManager::Instance();
        // Takes over the cheat's present setting; later switches arrive through HandleCheat.
        cheat->SetEnabled(cheats && cheats->GetCheatOn(CheatName));
    }
}

void advHOObserver::OnDestroy() {
    if (game) game->OnGameStateChanged.Remove(this, &advHOObserver::HandleGameStateChanged);
    // The flag means that FinishRoutine still holds the gameplay lock. If the observer goes away
    // during the waits, the lock has to be released here, or gameplay would stay locked.
    if (!bFinishCoroutine) return;
    bFinishCoroutine = false;
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->SetGameplayLocked(false, &Owner());
}

void advHOObserver::ShowMenu(bool adventure) {
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    if (!menus) return;
    // Both modes use the same menu name; only the mode and the inventory's visibility differ.
    menus->ShowGameplayMenu(GetMenuName(), ScenesLoader::GetSceneRoot(&Owner()), /*forceReload=*/false,
                            /*visible=*/true, nullptr, /*bHideInventory=*/!adventure,
                            adventure ? advGameplayMenuManager::MenuMode::Adventure
                                      : advGameplayMenuManager::MenuMode::HO);
}

Routine advHOObserver::ShowHOMenu() {
    co_await NextFrame();
    ShowMenu(/*adventure=*/false);
}

bool advHOObserver::IsSkipAvailable() const {
    if (bSkipped || !HOAction) return false;
    const Ref<advAction> action = HOAction->Action();
    if (!action || action->IsExecuted()) return false;
    if (action->CanExecute()) return true;
    // An action that cannot run yet still allows a skip if what it depends on can be executed.
    return HOAction->DependencyCanExecute();
}

void advHOObserver::Skip() {
    if (bSkipped) return;
    // A missing action is only logged: the finish routine runs all the same and leaves out its
    // execution.
    if (!HOAction) Log::Error("HOAction == null", this);
    OnHOFinish();
    bSkipped = true;
}

void advHOObserver::HandleGameStateChanged(Ref<advHOControllerBase> /*controller*/) {
    // Started and other changes arrive here as well and are passed over.
    if (game && game->State() == HOState::Finished) OnHOFinish();
}

void advHOObserver::OnHOFinish() {
    // Lets the finish run once per started stage, for example when a skip comes during the waits
    // after a win.
    if (bWinStarted) return;
    bWinStarted = true;
    StartRoutine(FinishRoutine());
}

Routine advHOObserver::FinishRoutine() {
    if (game) game->HOFinish();
    if (const Ref<GameManager> manager = GameManager::Instance()) {
        manager->SetGameplayLocked(true, &Owner(), /*bHideCursor=*/false);
    }
    // Set once the lock has been requested, so that OnDestroy knows to release it.
    bFinishCoroutine = true;
    ShowMenu(/*adventure=*/true);
    // Executed before the effect and the pause, so the action is not lost if the observer is
    // destroyed while waiting.
    if (HOAction) HOAction->Execute();
    if (HOFinishEffect) {
        if (const Ref<vxEffect> effect = vxEffect::InstantiateEffect(HOFinishEffect, Owner().Parent(),
                                                                     /*bSetPosition=*/false,
                                                                     /*bWorldPositionStays=*/true)) {
            co_await effect->WaitForAnimation();
        }
    }
    const Ref<advAction> action = HOAction ? HOAction->Action() : nullptr;
    const bool givesWithPanel = action && action->RecieveItem() && HOAction->bReceiveItemWithPanel;
    // The pause follows the effect and does not overlap it: a two-second effect and an item given
    // with a panel keep gameplay locked for about five seconds.
    co_await Seconds(givesWithPanel ? 3.0f : 1.0f);
    // Released before MoveOnFinish, so the finishing action starts with this lock gone. Clearing
    // the flag next keeps OnDestroy from releasing it a second time.
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->SetGameplayLocked(false, &Owner());
    bFinishCoroutine = false;
    MoveOnFinish();
}

// Reached after a finished stage, and also from the first frame when there is no stage to play.
// Single-level mode leaves out the finishing action, but the event is raised in either case.
void advHOObserver::MoveOnFinish() {
    if (HOAchievs && game) HOAchievs->RunAchievements(game);
    if (!IsSingleLevelMode() && HOFinishAction) HOFinishAction->Execute();
    OnHOFinishActionHanler.Raise(this);
}

void advHOObserver::HandleActionExecute(Ref<advAction> action) {
    for (size_t i = 0; i < stages.size(); ++i) {
        const Ref<advActionMB>& zone = stages[i].HOAction;
        if (zone && SameAction(zone->Action(), action)) {
            // Stores the index after the matched stage: the action of stage 0 stores 1. The match
            // is made against all stages, so the action counts however it came to be executed, and
            // the first stage that matches wins.
            SetCurrentStage(static_cast<int>(i) + 1);
            return;
        }
    }
}

void advHOObserver::HandleCheat(std::string name, bool bOn) {
    // Only CheatName is lowered, so the event's name has to arrive in lower case to match.
    if (name != Text::ToLower(CheatName)) return;
    if (const Ref<advHOCheatController> cheat = CheatController()) cheat->SetEnabled(bOn);
}

void advHOObserver::HandleCheatUse() {
    if (game) game->CheatUse();
}

} // namespace Adv
