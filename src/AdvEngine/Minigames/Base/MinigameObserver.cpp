/*
 * Carries one minigame from its first frame to the move that follows its win. OnFirstFrame picks a
 * list of controllers by difficulty and starts it when its actions allow; later, a finished action
 * gives it another chance. Controllers report state changes to CheckGameStates, which calls Win
 * once they are all solved. Skip goes around that test and joins the same path at OnWin, which
 * runs MinigameAction and starts the win sequence. The flags bWin, bSkipped and bWinStarted keep
 * these steps from running twice.
 */
#include "AdvEngine/Minigames/Base/MinigameObserver.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Minigames/AHO/AHOController.h"
#include "AdvEngine/Minigames/Base/HeldGameplayLock.h"
#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/Minigames/Base/MinigameMenuSelector.h"
#include "AdvEngine/Minigames/Interface/MinigameInstruction.h"
#include "AdvEngine/Minigames/MinigameAchievements/AchievementsBase.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Application/vxApplicationParams.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/LevelLoader.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/TimeCounter/TimeCounter.h"

#include <algorithm>

ENGINE_RECORD(Minigames::DifficultyList, Controllers);
ENGINE_TYPE(Minigames::MinigameObserver, Engine::Component, Difficulties, mTimeCounter, MinigameStartAction,
            MinigameAction, WinMoveAction, ActionToWin, SkipEffect, WinEffect, UsedInReplay, AlwaysStartInSingleLevel,
            MinigameInstruct, menuSelector, MinigameAchievs);

namespace Minigames {
namespace {

// Filled in OnCreate and emptied in OnDestroy, so it stands in order of creation, and
// GetActiveObserver returns the earliest match.
RunStatic<std::vector<Ref<MinigameObserver>>> observers;

constexpr const char* SceneDifficultyKey = "MinigameObserver_CurrentDifficulty";

bool IsStage(const Ref<MinigameController>& controller) {
    // The type test made here is what allows the unchecked casts in GetAHOController and
    // CheckAchievements.
    return controller && dynamic_cast<AHOController*>(&*controller);
}

// The action of a zone, when both are set.
Ref<advAction> ActionOf(const Ref<advActionMB>& zone) { return zone ? zone->Action() : nullptr; }

bool ActionsLocked() {
    const Ref<advActionsManager> actions = advActionsManager::GetInstance();
    return actions && actions->LockActionsExecute();
}

} // namespace

const std::vector<Ref<MinigameObserver>>& MinigameObserver::mObserversList() { return *observers; }

Ref<MinigameObserver> MinigameObserver::GetActiveObserver() {
    for (const Ref<MinigameObserver>& observer : *observers) {
        if (observer && observer->IsGameActiveAndCanWin()) return observer;
    }
    return nullptr;
}

// The result refers to the selected list itself, and the next call may return another one after
// SelectDifficulty. Loops that call into controllers therefore mostly walk a copy. An index
// outside the lists gives an empty list, so such loops do nothing.
const std::vector<Ref<MinigameController>>& MinigameObserver::GamesList() const {
    static const std::vector<Ref<MinigameController>> none;
    if (selected_ < 0 || selected_ >= static_cast<int32_t>(Difficulties.size())) return none;
    return Difficulties[selected_].Controllers;
}

const std::string& MinigameObserver::SceneName() const {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

std::string MinigameObserver::Key(const char* suffix) const { return Owner().Name() + suffix; }

bool MinigameObserver::IsMinigameCompleted() const {
    const Ref<advAction> action = ActionOf(MinigameAction);
    return action && action->GetExecuted();
}

bool MinigameObserver::CanWinMinigame() const { return MinigameAction && MinigameAction->CanExecute(); }

bool MinigameObserver::CanActivateMinigame() const {
    bool ok = MinigameStartAction && MinigameStartAction->CanExecute();
    // With a separate start action, being able to run it is not enough: a completed minigame must
    // not start again. When both are the same zone, CanExecute alone decides.
    if (MinigameStartAction != MinigameAction && ActionOf(MinigameAction)) ok = ok && !IsMinigameCompleted();
    if (ok) return true;
    return GameManager::Instance()->IsSingleLevelMode() && AlwaysStartInSingleLevel;
}

bool MinigameObserver::IsAHO() const {
    return std::ranges::any_of(
        Difficulties, [](const DifficultyList& list) { return std::ranges::any_of(list.Controllers, IsStage); });
}

Ref<AHOController> MinigameObserver::GetAHOController() const {
    const auto found = std::ranges::find_if(GamesList(), IsStage);
    return found == GamesList().end() ? nullptr : Ref<AHOController>::Unchecked(*found);
}

// --- Creation and first frame ---

void MinigameObserver::OnCreate() {
    observers->push_back(this);
    if (!MinigameAchievs || &MinigameAchievs->Owner() != &Owner()) {
        MinigameAchievs = Owner().GetComponent<AchievementsBase>();
    }
    for (const DifficultyList& list : Difficulties) {
        for (const Ref<MinigameController>& controller : list.Controllers) {
            // Controllers start switched off; SelectDifficulty later switches on those of the
            // chosen list.
            if (controller) controller->Owner().SetActive(false);
        }
    }
    if (Difficulties.empty()) {
        Log::Error("MinigameObserver: Difficulties list is empty!", this);
        return;
    }
    if (!mTimeCounter) {
        // A counter found or added here is kept off until ActivateMinigame resets and enables it;
        // one already set in the field is not touched.
        mTimeCounter = Owner().GetComponentInChildren<VX::TimeCounter>(Inactive::Include);
        if (!mTimeCounter) mTimeCounter = Owner().AddComponent<VX::TimeCounter>();
        mTimeCounter->SetEnabled(false);
    }
    if (!MinigameStartAction) MinigameStartAction = MinigameAction;
    if (!MinigameInstruct) MinigameInstruct = Owner().GetComponent<MinigameInstruction>();
    menuSelector = Owner().GetComponent<MinigameMenuSelector>();
    if (!menuSelector) {
        menuSelector = Owner().AddComponent<MinigameMenuSelector>();
        menuSelector->MenuName = "AdventureMenu";
    }
}

void MinigameObserver::OnFirstFrame() {
    if (Difficulties.empty()) return;
    SelectDifficulty(LoadDifficulty());
    const std::string level = GameManager::Instance()->GetCurrentLevelName();
    if (!MinigameAction) {
        Log::Error("MinigameAction == null! in scene " + level, this);
    } else if (!MinigameAction->Action()) {
        Log::Error("MinigameAction.Action == null! in scene " + level, this);
    }
    // Called with false as well: the controllers then go to NotStarted, and their objects are
    // switched on all the same.
    ActivateMinigame(CanActivateMinigame());
    // A scene entered again after its win replays the win's end and moves on, unless another minigame is there.
    if (IsMinigameCompleted() && ActiveObserversInScene() <= 1) StartWinSequence();
    advActionsManager::OnActionExecuteFinish.Add(this, &MinigameObserver::OnActionExecuteFinish);
}

size_t MinigameObserver::ActiveObserversInScene() const {
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    const Ref<SceneObject> top = root ? Ref<SceneObject>(&root->Owner()) : Owner().Root();
    return top->GetComponentsInChildren<MinigameObserver>().size();
}

void MinigameObserver::OnDestroy() {
    advActionsManager::OnActionExecuteFinish.Remove(this, &MinigameObserver::OnActionExecuteFinish);
    std::erase(*observers, Ref<MinigameObserver>(this));
}

// --- Difficulty and activation ---

int32_t MinigameObserver::LoadDifficulty() const {
    // The value saved under the shared scene key comes first, then this object's own, which
    // ActivateMinigame saves, and last the game manager's setting.
    if (Profile::IsLocalVarExist(SceneDifficultyKey, SceneName())) {
        return Profile::LoadLocalVar<int32_t>(SceneDifficultyKey, SceneName());
    }
    const std::string own = "Minigame_" + Owner().Name() + "_CurrentDifficulty";
    if (Profile::IsLocalVarExist(own, SceneName())) return Profile::LoadLocalVar<int32_t>(own, SceneName());
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<vxApplicationParams> params = vxApplication::Params();
    return static_cast<int32_t>(params && params->SeparateMinigameDifficulty ? game->GetDifficultyMG()
                                                                             : game->GetDifficulty());
}

// A saved index outside the lists is kept inside them, below as well as above.
void MinigameObserver::SelectDifficulty(int32_t index) {
    if (Difficulties.empty()) return;
    // With three lists, 5 becomes 2 and -1 becomes 0. The kept index is also the one
    // ActivateMinigame saves.
    CurrentDifficulty = std::clamp(index, 0, static_cast<int32_t>(Difficulties.size()) - 1);
    selected_ = CurrentDifficulty;
    for (const Ref<MinigameController>& controller : GamesList()) {
        if (controller) controller->Owner().SetActive(true);
    }
}

void MinigameObserver::ActivateMinigame(bool bActivate) {
    // A repeated call with true skips the start but still reaches the test below. So a minigame
    // that was started before it could be won gets its second event once a later action makes the
    // win possible.
    if (!bActivate || !IsGameActivated) {
        Log::Info("Start " + Owner().Name() + " Minigame: " + (bActivate ? "True" : "False"), this);
        SetMinigamesActive(bActivate);
        if (bActivate) {
            IsGameActivated = true;
            Profile::SaveLocalVar("Minigame_" + Owner().Name() + "_CurrentDifficulty", CurrentDifficulty, SceneName());
            if (mTimeCounter && !mTimeCounter->IsEnabled()) {
                mTimeCounter->Reset();
                mTimeCounter->SetEnabled(true);
            }
            OnMinigameActivated.Raise(this);
        }
    }
    if (bActivate && !IsGameActivatedAndCanWin) {
        IsGameActivatedAndCanWin = CanWinMinigame();
        if (IsGameActivatedAndCanWin) OnMinigameActivatedAndCanWin.Raise(this);
    }
}

void MinigameObserver::SetMinigamesActive(bool bActive) {
    if (Difficulties.empty()) {
        Log::Error("MinigameObserver " + Owner().Name() + ": Difficulties.Count == 0", this);
        return;
    }
    // Copies: a handler may change the selected list while the controllers start.
    const std::vector<Ref<MinigameController>> controllers = GamesList();
    // The controllers are all listened to before the first one starts. With two fresh base
    // controllers, the first reaches TryFinish while the second has not started, so
    // CheckGameStates returns; the second's TryFinish then lets it go on to the win.
    for (const Ref<MinigameController>& controller : controllers) {
        if (!controller) continue;
        if (bActive) controller->OnGameStateChanged.Add(this, &MinigameObserver::OnControllerStateChanged);
        controller->Owner().SetActive(true);
    }
    for (const Ref<MinigameController>& controller : controllers) {
        if (controller) controller->SetMinigameStarted(bActive);
    }
}

void MinigameObserver::DeactivateMinigame() {
    const std::vector<Ref<MinigameController>> controllers = GamesList();
    for (const Ref<MinigameController>& controller : controllers) {
        if (!controller) continue;
        // The stop is still heard by CheckGameStates, which returns at this controller because
        // NotStarted is not a win state.
        controller->SetMinigameStarted(false);
        controller->OnGameStateChanged.Remove(this, &MinigameObserver::OnControllerStateChanged);
        controller->Owner().SetActive(false);
    }
}

void MinigameObserver::ChangeDifficulty(int32_t newIndex) {
    if (!IsGameActivated) return;
    // Cleared so that ActivateMinigame(true) below starts the controllers again.
    // IsGameActivatedAndCanWin stays, so once it is set its event is not raised a second time.
    IsGameActivated = false;
    // The old list has to be reset before SelectDifficulty, after which GamesList returns the new
    // one.
    for (const Ref<MinigameController>& controller : std::vector(GamesList())) {
        if (controller) controller->OnResetProgress();
    }
    DeactivateMinigame();
    SelectDifficulty(newIndex);
    for (const Ref<MinigameController>& controller : std::vector(GamesList())) {
        if (controller) controller->OnResetProgress();
    }
    ActivateMinigame(true);
}

void MinigameObserver::ResetProgress() {
    for (const Ref<MinigameController>& controller : std::vector(GamesList())) {
        if (!controller || !controller->IsActive()) continue;
        controller->OnResetProgress();
        controller->SetMinigameActive(true);
    }
}

void MinigameObserver::OnControllerStateChanged(Ref<MinigameController> /*controller*/) { CheckGameStates(); }

void MinigameObserver::OnActionExecuteFinish(Ref<advAction> action) {
    // A finished action may have met the start condition, so it is tested again here, but no
    // longer after a win or skip.
    if (!bSkipped && !bWin && CanActivateMinigame()) ActivateMinigame(true);
    if (!bSkipped && ActionToWin && action && action == ActionToWin->Action()) StartRoutine(DelayedCheck());
}

// --- Win ---

void MinigameObserver::CheckGameStates() {
    for (const Ref<MinigameController>& controller : GamesList()) {
        if (controller && !controller->IsInWinState()) return;
    }
    // With an ActionToWin, solved controllers are not enough: its action must have been executed
    // too, and DelayedCheck tests again after that action finishes.
    if (!ActionToWin || (ActionToWin->Action() && ActionToWin->Action()->IsExecuted())) Win();
}

Routine MinigameObserver::DelayedCheck() {
    HeldGameplayLock lock(&Owner(), /*bHideCursor=*/false);
    co_await Seconds(1);
    lock.Release();
    CheckGameStates();
}

void MinigameObserver::Win() {
    if (bWin) return;
    // Set before the loop, because a change to Finished raises OnGameStateChanged, which leads
    // through CheckGameStates back into Win. With two controllers in TryFinish, the first change
    // already finds both in a win state and would win again.
    bWin = true;
    for (const Ref<MinigameController>& controller : std::vector(GamesList())) {
        if (controller && controller->IsActive()) controller->ChangeState(MinigameState::Finished);
    }
    OnMinigameWinEffect.Raise(this);
    OnWin();
}

void MinigameObserver::OnWin() {
    Log::Info("Win", this);
    // Raised before MinigameAction runs, so the menu selector brings the level's menu back before
    // the action takes effect.
    OnBeforeMinigameWin.Raise(this);
    OnBeforeMinigameWinBroadcast.Raise(this);
    if (MinigameAction) {
        MinigameAction->Execute();
    } else {
        Log::Error("MinigameAction == null", this);
    }
    OnMinigameWin.Raise(this);
    OnMinigameWinBroadcast.Raise(this);
    OnMinigameWinHandler.Raise(SceneName());
    bWinEnd = true;
    StartWinSequence();
}

void MinigameObserver::StartWinSequence() {
    if (bWinStarted) return;
    bWinStarted = true;
    StartRoutine(WinSequence());
}

Wait MinigameObserver::PlayEffect(Ref<VX::vxEffect> effect) {
    if (!effect) return {};
    const Ref<VX::vxEffect> instance = VX::vxEffect::InstantiateEffect(effect, Owner().Parent(), false, false);
    if (!instance) return {};
    return instance->WaitForAnimation();
}

Routine MinigameObserver::WinSequence() {
    HeldGameplayLock lock(&Owner(), /*bHideCursor=*/true);
    std::vector<Wait> waits;
    for (const Ref<MinigameController>& controller : std::vector(GamesList())) {
        // Win is called on the controllers one after another and awaited only afterwards, so their
        // animations run side by side.
        waits.push_back(controller ? controller->Win() : Wait{});
    }
    if (WinEffect) waits.push_back(PlayEffect(WinEffect));
    co_await WaitForAll(*this, std::move(waits));
    // The move on is a level change, and one begun inside another takes over its locks: a scene entered again after
    // its win, or won the moment it starts, plays this while the change that brought it in still runs.
    while (VX::LevelLoader::GetSceneCountProgress() > 0) co_await NextFrame();
    lock.Release();
    MoveOnWin();
}

void MinigameObserver::MoveOnWin() {
    CheckAchievements();
    if (WinMoveAction) {
        const Ref<advAction> action = WinMoveAction->Action();
        const Ref<GameManager> game = GameManager::Instance();
        // In single-level mode a move for which IsMoveFromSingleLevel answers true is not
        // executed, but the two end events are raised all the same.
        const bool leavesReplay = game->IsSingleLevelMode() && action && action->bMove() &&
                                  game->IsMoveFromSingleLevel(action->MoveToSceneName());
        if (!leavesReplay) WinMoveAction->Execute();
    }
    OnMinigameWinMoveEnd.Raise(this);
    OnMinigameWinMoveEndBroadcast.Raise(this);
}

bool MinigameObserver::AchievementChecked() const {
    return Profile::LoadLocalVar<bool>(Key("AchieveChecked"), SceneName());
}

void MinigameObserver::SetAchievementChecked(bool checked) {
    Profile::SaveLocalVar(Key("AchieveChecked"), checked, SceneName());
}

void MinigameObserver::CheckAchievements() {
    if (AchievementChecked()) return;
    // Saved before anything runs, also when there is no achievements component, so a win replayed
    // on a later visit does not run them again.
    SetAchievementChecked(true);
    if (!MinigameAchievs) return;
    // The first stage or skipped controller in the list decides, and the rest are not looked at;
    // with neither, the win is reported as not skipped.
    for (const Ref<MinigameController>& controller : GamesList()) {
        if (!controller) continue;
        if (IsStage(controller)) {
            MinigameAchievs->RunAchievements(this, Ref<AHOController>::Unchecked(controller));
            return;
        }
        if (controller->bSkip) {
            MinigameAchievs->RunAchievements(this, true);
            return;
        }
    }
    MinigameAchievs->RunAchievements(this, false);
}

// --- Skip ---

bool MinigameObserver::IsSkipAvailable() const {
    const std::vector<Ref<MinigameController>>& controllers = GamesList();
    // Only the first controller is asked here, while IsAHO looks through the lists of each
    // difficulty.
    if (!controllers.empty() && IsStage(controllers.front())) return false;
    return IsGameActivatedAndCanWin && ActionOf(MinigameAction) && !IsMinigameCompleted();
}

void MinigameObserver::Skip() {
    if (bSkipped || !IsSkipAvailable()) return;
    bSkipped = true;
    // Set although Win is not called: controllers laying out their solution may report TryFinish,
    // and Win then returns at once. The sequence calls OnWin itself.
    bWin = true;
    if (MinigameAction) {
        MinigameAction->DependencyExecute();
    } else {
        Log::Error("MinigameAction == null", this);
    }
    OnMinigameSkip.Raise(this);
    OnMinigameSkipHandler.Raise(SceneName());
    StartRoutine(SkipSequence());
}

Routine MinigameObserver::SkipSequence() {
    HeldGameplayLock lock(&Owner(), /*bHideCursor=*/true);
    std::vector<Wait> waits;
    for (const Ref<MinigameController>& controller : std::vector(GamesList())) {
        waits.push_back(controller ? controller->Skip() : Wait{});
    }
    if (SkipEffect) waits.push_back(PlayEffect(SkipEffect));
    // The wait for the action lock runs beside the animations, so the longest of them decides when
    // the skip goes on.
    waits.push_back(StartRoutine(WaitForUnlockActions()));
    co_await WaitForAll(*this, std::move(waits));
    if (ActionToWin) {
        // The end of this action does not start DelayedCheck, since bSkipped is set, so the
        // sequence waits its own second.
        ActionToWin->Execute();
        co_await Seconds(1);
    }
    lock.Release();
    OnWin();
}

Routine MinigameObserver::WaitForUnlockActions() {
    for (;;) {
        // Two samples, two frames apart, must both find the lock open. If it is locked at frame 10
        // and free from 11, the first round fails at 12, a new one starts there, and the wait ends
        // at 14.
        const bool lockedAtStart = ActionsLocked();
        co_await NextFrame();
        co_await NextFrame();
        if (!lockedAtStart && !ActionsLocked()) co_return;
    }
}

} // namespace Minigames
