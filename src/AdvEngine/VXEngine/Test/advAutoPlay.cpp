/*
 * Plays the game by itself. A routine clears whatever is in the way (cutscenes, diary, minigames,
 * tutorials), picks the next action, performs it and waits for loads to settle, until it times
 * out, meets a dead end or repeats one action too often. Cheat events start and stop it, and
 * BeginRun and EndRun bracket the handlers and the time scale that a run takes over. Optional
 * actions are searched for directly; for the rest the map is asked for a hint, whose answer
 * arrives through the hint handlers. An action is then executed directly, recorded on video or
 * tapped through simulated input.
 */
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayer.h"
#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/AdventureEngine/Diary/Diary.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/AdventureEngine/Map/advRecordActionsVideo.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulate.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Singleton/CoroutineManager.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Services/Files/Folders.h"

#include <fstream>

ENGINE_TYPE(VX::advAutoPlay, Engine::Component, IsEnabled, mTimeScaleManual, bSkipAHO, SimulateInput);

namespace VX {

namespace {

/// How long the settle step waits for pending loads, in real seconds.
constexpr double SettleSeconds = 10;
/// A minigame that someone wants to see is skipped this long after it is announced.
constexpr float SkipNoticeSeconds = 20;
// Compared with the number of times the same action has come up again; AutoPlay reports a failure
// above the first value and marks the action for stopping at the second.
constexpr int RepeatLimit = 9;
constexpr int RepeatStop = 11;

// The shared host steps its routines by hand and honours only conditions, so the play-through waits on conditions.
Wait ForSeconds(float seconds) {
    // The end is fixed when this is called, on Time::Now; the play-through's time-outs use
    // UnscaledNow instead.
    const double end = Time::Now() + seconds;
    return Until([end] { return Time::Now() >= end; });
}

Wait ForRoutine(Routine routine) {
    // The condition captures its own copy of the routine handle, so the caller's may go out of
    // scope.
    return Until([routine] { return routine.IsDone(); });
}

Ref<CheatsManager> Cheats() { return CheatsManager::Instance(); }

bool CheatOn(const char* name) {
    const Ref<CheatsManager> cheats = Cheats();
    return cheats && cheats->GetCheatOn(name);
}

bool IsScreenshotCheat(const std::string& name) {
    return name == CheatsManager::ScreenshotsPerLocationCheat || name == CheatsManager::ScreenshotsByZoneCheat ||
           name == CheatsManager::ScreenshotsPerActionCheat;
}

std::string ActionNameOf(const Ref<Adv::advAction>& action, const char* none) {
    return action ? action->ActionName() : std::string(none);
}

Ref<RootObject> FirstPanel() {
    const std::vector<Ref<RootObject>> panels = ScenesLoader::GetLoadedScenesByType(RootObject::SceneType::Interface);
    return panels.empty() ? nullptr : panels.front();
}

void ClickButtonIn(const SceneObject& object) {
    if (const Ref<ButtonBase> button = object.GetComponentInChildren<ButtonBase>()) button->Click();
}

/// The point of the simulation's reference screen at which the player sees the object.
Vec3 ScreenPointOf(Ref<SceneObject> object, Vec3 world) {
    const Ref<Camera> camera = CameraUtilities::FindObjectRenderCamera(object);
    // Without a camera the given position is taken as a screen point already.
    const Vec3 screen = camera ? camera->WorldToScreen(world) : world;
    return InputSimulate::InvertRecalPosition(screen);
}

bool IsActionLocked() {
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    // A missing manager counts as unlocked, here and in IsGameplayLocked.
    return actions && actions->LockActionsExecute();
}

bool IsGameplayLocked() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsGameplayLocked();
}

/// Whether the draggable item of that name lies in the level, ready to be taken.
bool IsItemInLevel(const std::string& itemName, const Ref<RootObject>& level) {
    if (!level) return false;
    for (const Ref<DragableObject>& dragable : FindComponents<DragableObject>()) {
        if (dragable->Owner().Name() != itemName) continue;
        const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&dragable->Owner());
        // Roots are compared by name. An item of the same name under another root does not count,
        // and the search goes on.
        if (root && root->Owner().Name() == level->Owner().Name()) return true;
    }
    return false;
}

} // namespace

// Subscribed at creation, so that a cheat switched in the frame that makes the singleton is heard.
void advAutoPlay::OnCreate() { CheatsManager::OnCheat.Add(this, &advAutoPlay::HandleCheat); }

void advAutoPlay::OnFirstFrame() {
    // Start sets IsEnabled, so a run begun before the first frame keeps the object active.
    if (!IsEnabled) Owner().SetActive(false);
}

void advAutoPlay::InnerDestroy() {
    CheatsManager::OnCheat.Remove(this, &advAutoPlay::HandleCheat);
    // The play-through runs on the shared host and holds this object, so it ends here or keeps it for good.
    AutoPlayCoroutine.Stop();
}

// The object is active for a moment when the singleton is made; only a run takes over the clock and the actions.
void advAutoPlay::OnEnable() {
    if (IsEnabled) BeginRun();
}

void advAutoPlay::OnDisable() { EndRun(); }

void advAutoPlay::BeginRun() {
    // Start can get here twice, once through OnEnable when it activates the object and once by its
    // own call; the handlers must be added only once.
    if (running_) return;
    Adv::advHintController::OnHint.Add(this, &advAutoPlay::HandleHint);
    Adv::advHintController::OnHint2.Add(this, &advAutoPlay::HandleHint2);
    Adv::advInventoryVisual::OnShowItemDelayHandler.Add(this, &advAutoPlay::HandleShowItemDelay);
    GameManager::OnLevelActivated.Add(this, &advAutoPlay::HandleLevelActivated);
    GameManager::OnLevelDeactivated.Add(this, &advAutoPlay::HandleLevelDeactivated);
    ScenesLoader::OnSceneLoadStart.Add(this, &advAutoPlay::HandleLoadStart);
    ScenesLoader::OnSceneLoadEnd.Add(this, &advAutoPlay::HandleLoadEnd);
    // Loads already under way are not counted, and HandleLoadEnd copes with their ends.
    pendingLoads_ = 0;
    if (!video) video = Owner().GetOrAddComponent<Adv::advRecordActionsVideo>();
    // EndRun sets the scale to 1 afterwards, not to what it was before the run.
    vxApplication::SetTimeScaleManual(mTimeScaleManual);
    if (bTakeScreenshots) SetAutoExecuteWait(true);
    LevelDependExternalActions.clear();
    running_ = true;
}

void advAutoPlay::EndRun() {
    if (!running_) return;
    running_ = false;
    Adv::advHintController::OnHint.Remove(this, &advAutoPlay::HandleHint);
    Adv::advHintController::OnHint2.Remove(this, &advAutoPlay::HandleHint2);
    Adv::advInventoryVisual::OnShowItemDelayHandler.Remove(this, &advAutoPlay::HandleShowItemDelay);
    GameManager::OnLevelActivated.Remove(this, &advAutoPlay::HandleLevelActivated);
    GameManager::OnLevelDeactivated.Remove(this, &advAutoPlay::HandleLevelDeactivated);
    ScenesLoader::OnSceneLoadStart.Remove(this, &advAutoPlay::HandleLoadStart);
    ScenesLoader::OnSceneLoadEnd.Remove(this, &advAutoPlay::HandleLoadEnd);
    vxApplication::SetTimeScaleManual(1);
    // Goes by what was really switched on, since bTakeScreenshots may have changed during the run.
    if (autoExecuteWait_) SetAutoExecuteWait(false);
}

void advAutoPlay::SetAutoExecuteWait(bool on) {
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    if (!actions) return;
    actions->bAutoExecuteAddWaitEnabled = on;
    // Remembered only once it has been applied; without a manager the flag keeps its value.
    autoExecuteWait_ = on;
}

void advAutoPlay::OnFrame() {
    if (!Keyboard::WentDown(Key::Escape)) return;
    if (const Ref<CheatsManager> cheats = Cheats()) cheats->SetCheatOn(CheatsManager::AutoPlayCheat, false);
    OnAutoPlayTimeOut.Raise(LevelName(), "Terminated by User");
    OnAutoPlayCompleted.Raise();
}

void advAutoPlay::HandleCheat(std::string name, bool on) {
    // While the old auto-play cheat is on, this class ignores cheat events altogether, switching
    // off included.
    if (CheatOn(CheatsManager::OldAutoPlayCheat)) return;
    if (name == CheatsManager::AutoPlayCheat) {
        on ? Start() : Stop();
        return;
    }
    // The screenshot cheats only change settings; the play-through itself starts with its own
    // cheat.
    if (!IsScreenshotCheat(name)) return;
    bTakeScreenshots = on;
    SimulateInput = false;
    // Only stored here; BeginRun hands it to the application.
    mTimeScaleManual = 2;
    // The per-location and by-zone cheats both take one picture per location, and the by-zone one
    // also sorts them.
    bTakeOneScreenshotForLocation = name != CheatsManager::ScreenshotsPerActionCheat;
    bSortScreenshotsByZones = name == CheatsManager::ScreenshotsByZoneCheat;
    if (bSortScreenshotsByZones) LoadLocationsByZone();
}

void advAutoPlay::Start() {
    // A second start would replace the handle of a routine that is still running, which Stop could
    // then no longer reach.
    if (AutoPlayCoroutine.IsRunning()) return;
    Log::Info("AutoPlay is on.");
    // Drops an action left over from an earlier run.
    ActionToExecute = nullptr;
    // Must be set before the object is activated, because OnEnable begins a run only when it is
    // true.
    IsEnabled = true;
    if (const Ref<GameManager> game = GameManager::Instance()) game->SetIsTestMode(true);
    Owner().SetActive(true);
    // Still active from its creation, the object had no activation of its own.
    BeginRun();
    AutoPlayCoroutine = AutoPlay();
    if (const Ref<CoroutineManager> host = CoroutineManager::Instance()) host->AddCoroutine(this, AutoPlayCoroutine);
    if (SimulateInput) {
        if (const Ref<InputSimulate> simulate = InputSimulate::Instance()) simulate->StartSimulate(false);
    }
}

void advAutoPlay::Stop() {
    Log::Info("AutoPlay is off.");
    OnAutoPlayCompleted.Raise();
    IsEnabled = false;
    if (const Ref<GameManager> game = GameManager::Instance()) game->SetIsTestMode(false);
    AutoPlayCoroutine.Stop();
    // Deactivation leads through OnDisable to EndRun, which removes the handlers and resets the
    // time scale.
    Owner().SetActive(false);
    if (SimulateInput) {
        if (const Ref<InputSimulate> simulate = InputSimulate::Instance()) simulate->StopSimulate();
    }
}

void advAutoPlay::HandleHint(Ref<SceneObject> target, Ref<SceneObject> item, bool /*move*/) {
    HintTarget = target;
    HintItem = item;
}

void advAutoPlay::HandleHint2(Ref<Adv::advActionMB> zone, Ref<Adv::advAction> action) {
    // Such a zone executes without a tap, so no action is taken from the hint. AutoPlay then finds
    // none, waits a frame and looks again.
    if (zone && (zone->AutoExecute || zone->ExecuteAtStartup)) return;
    ActionToExecute = action;
}

void advAutoPlay::HandleLoadStart(std::shared_ptr<SceneOperationBase> /*operation*/) { ++pendingLoads_; }

void advAutoPlay::HandleLoadEnd(std::shared_ptr<SceneOperationBase> /*operation*/) {
    // The end of a load that began before the run has no counted start. Without the limit the
    // count would go to -1, and the next load would raise it to just 0 and pass for settled.
    pendingLoads_ = std::max(0, pendingLoads_ - 1);
}

void advAutoPlay::HandleShowItemDelay(float seconds) { inventoryWaitTime = seconds; }

void advAutoPlay::HandleLevelActivated(Ref<RootObject> level, bool zoom) {
    executedAction = nullptr;
    // A zoom belongs to the level beneath it, so currentLevel stays; a new level drops the zoom.
    if (zoom) {
        currentZoom = level;
        return;
    }
    currentLevel = level;
    currentZoom = nullptr;
}

void advAutoPlay::HandleLevelDeactivated(Ref<RootObject> /*level*/, bool /*zoom*/) { executedAction = nullptr; }

std::string advAutoPlay::LevelName() const {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->GetCurrentLevelName() : std::string();
}

Routine advAutoPlay::AutoPlay() {
    Ref<Adv::advAction> lastAction;
    Ref<Adv::advAction> actionBefore;
    // Unscaled, so that a faster game does not shorten the time-out.
    double lastProgress = Time::UnscaledNow();
    // Started in the middle of a level, the run has heard no activation event and has to ask for
    // the level.
    if (!currentLevel) {
        if (const Ref<GameManager> game = GameManager::Instance()) currentLevel = game->GetCurrentLevel();
        currentZoom = nullptr;
    }
    co_await NextFrame();

    for (;;) {
        // Only important actions renew lastProgress, so a long row of optional ones does not hold
        // off the time-out.
        if (Time::UnscaledNow() - lastProgress > TimeOutSeconds) {
            OnAutoPlayTimeOut.Raise(LevelName(), ActionNameOf(lastAction, "NULL ACTION"));
            break;
        }
        // The cutscene is tried before the locks, so that one which holds a lock can still be
        // skipped.
        if (SkipCutscene() || IsActionLocked() || IsGameplayLocked()) {
            co_await NextFrame();
            continue;
        }
        if (IsScreenshotDue()) co_await ForRoutine(StartRoutine(TakeLocationScreenshot()));

        if (const Ref<Adv::Diary> diary = Adv::Diary::OpenedDiary()) {
            const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&diary->Owner());
            // A diary that is already closing is left to finish.
            if (root && !root->bClosing) co_await ForRoutine(StartRoutine(ExitDiary(root)));
        } else if (const Ref<RootObject> panel = FirstPanel(); panel && panel->Owner().Name() == "UI_CanvasDiary") {
            ClickButtonIn(panel->Owner());
        }
        CloseFiguresNotification();

        bool minigameFound = false;
        // The search has been made by the time the call returns; only a replay or a delayed skip
        // leaves something to wait for.
        if (const Routine minigame = MinigameStep(minigameFound); !minigame.IsDone())
            co_await ForRoutine(StartRoutine(minigame));
        // Starts the pass over, so no action is looked for while a minigame or a hidden-object
        // stage is being dealt with.
        if (minigameFound || SkipHOStage()) {
            co_await NextFrame();
            continue;
        }

        const Ref<TutorialsManager> tutorials = TutorialsManager::GetInstance();
        if (tutorials && tutorials->IsTutorialStarted()) {
            tutorials->TutorialClose(/*markCurrentStageAsDone=*/false);
            co_await NextFrame();
            continue;
        }

        // Optional actions come before the hint, which may lead out of the level.
        ActionToExecute = FindSideAction();
        if (!ActionToExecute) {
            // Cleared so that a delay left from an earlier hint is not used; HandleShowItemDelay
            // sets it again when one is announced.
            inventoryWaitTime = 0;
            co_await ForSeconds(0.5f);
            const Ref<Adv::advMap> map = Adv::advMap::Instance();
            // The hint answers through HandleHint and HandleHint2, which fill in the action and
            // the objects to tap. No optional action and no hint together are a dead end.
            if (!map || !map->Hint()) {
                OnAutoPlayDeadEnd.Raise(lastAction ? lastAction->SceneName() : "[oldAction == null]",
                                        ActionNameOf(lastAction, "[oldAction == null]"));
                break;
            }
        }
        if (!ActionToExecute) {
            co_await NextFrame();
            continue;
        }

        // Set below after too many repeats; meeting the same action once more ends the run.
        if (ActionToExecute == repeatingAction_) {
            OnAutoPlayRepeatAction.Raise(LevelName(), ActionToExecute->ActionName());
            break;
        }
        if (ActionToExecute == lastAction) {
            // The count starts at 0. The eleventh repeat finds 10 here and reports the failure,
            // then raises the count to 11 and marks the action. If it comes up a twelfth time, the
            // check above stops the run.
            if (SimulateInputTryCount > RepeatLimit) {
                OnActionInputPlayFailed.Raise(LevelName(), ActionToExecute->ActionName());
                Log::Error("Не удается выполнить Action: " + ActionToExecute->ActionName() + "; Scene: " + LevelName());
            }
            // Tapping did not get the action done, so the next try executes it directly.
            IgnoreInputForActionOnce = true;
            ++SimulateInputTryCount;
            if (SimulateInputTryCount >= RepeatStop) repeatingAction_ = lastAction;
            co_await ForSeconds(1);
        } else {
            // Any other action in between starts the count anew.
            SimulateInputTryCount = 0;
        }

        actionBefore = lastAction;
        lastAction = ActionToExecute;
        if (lastAction->IsImportant()) lastProgress = Time::UnscaledNow();
        co_await ForRoutine(StartRoutine(PerformAction(lastAction)));

        // The action may have started loads, and looking for the next one too early would search a
        // half-changed scene. The wait is limited, so a load that never reports its end cannot
        // hold the run for good.
        const double settleStart = Time::UnscaledNow();
        while (pendingLoads_ > 0 && Time::UnscaledNow() - settleStart < SettleSeconds) co_await NextFrame();
    }
    // Raised whichever way the loop ended, after the event that names the reason.
    OnAutoPlayCompleted.Raise();
    Log::Info("!!! AUTOPLAY Completed! !!!");
}

bool advAutoPlay::SkipCutscene() const {
    // While game information is collected, cutscenes play out in full.
    if (bCollectGameInfo) return false;
    for (const Ref<Adv::advCutscene>& cutscene : FindComponents<Adv::advCutscene>()) {
        if (cutscene->CutsceneEnded || cutscene->IsSkipped()) continue;
        // One per call: the caller waits a frame and asks again, so several are skipped one after
        // another.
        cutscene->CutsceneSkip();
        return true;
    }
    return false;
}

Routine advAutoPlay::ExitDiary(Ref<RootObject> diary) {
    co_await ForSeconds(2);
    // A fact's recording is heard to its end before the diary goes.
    if (const Ref<Adv::AudioPlayer> player = Adv::AudioPlayer::OpenedPlayer()) {
        co_await ForSeconds(Adv::AudioPlayer::GetDuration(player));
        // Checked again after the wait, during which the player may have been closed; the same
        // goes for the diary below.
        if (player) player->ClosePlayer();
    }
    if (!diary || diary->bClosing) co_return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->UnloadByRoot(diary, false);
}

void advAutoPlay::CloseFiguresNotification() const {
    const Ref<RootObject> panel = FirstPanel();
    if (!panel || panel->Owner().Name() != "Notification_Figures") return;
    if (const Ref<SceneObject> close = panel->Owner().FindDescendant("btn_CloseUp")) ClickButtonIn(*close);
}

bool advAutoPlay::SkipHOStage() const {
    for (const Ref<Adv::advHOObserver>& observer : FindComponents<Adv::advHOObserver>()) {
        if (!observer->IsSkipAvailable()) continue;
        observer->Skip();
        return true;
    }
    return false;
}

// An ordinary function that returns a routine, not a coroutine. It therefore writes `found` before
// it returns, and the reference to the caller's local is not kept in a suspended routine.
Routine advAutoPlay::MinigameStep(bool& found) {
    found = false;
    const std::vector<Ref<Minigames::MinigameObserver>> observers = Minigames::MinigameObserver::mObserversList();
    Ref<Minigames::MinigameObserver> observer;
    for (const Ref<Minigames::MinigameObserver>& candidate : observers) {
        if (!candidate || !candidate->IsSkipAvailable()) continue;
        // With bSkipAHO off, minigames of this kind are passed over.
        if (!bSkipAHO && candidate->IsAHO()) continue;
        observer = candidate;
        break;
    }
    if (!observer) return {};

    const std::string text = LevelName() + "_" + observer->Owner().Name();
    // Meeting the same observer again means that the last attempt did not finish it. That is
    // reported, and the replay below is passed over in favour of a skip.
    const bool again = observer == OldCurrentMinigame;
    if (again) {
        OnMinigameInputPlayFailed.Raise(text);
        Log::Error("Повторная попытка пройти миниигру " + text);
    }
    OldCurrentMinigame = observer;
    found = true;

    if (SimulateInput && !again) {
        const std::filesystem::path base = Folders::Developer() / "GameplayInputRecord" / LevelName();
        const std::string stem = observer->Owner().Name() + "_";
        // Each difficulty without a recording gets an empty placeholder. With three difficulties
        // and just "Name_1.rec" present, "Name_0.tmp" and "Name_2.tmp" are created.
        for (size_t index = 0; index < observer->Difficulties.size(); ++index) {
            if (std::filesystem::exists(base / (stem + std::to_string(index) + ".rec"))) continue;
            std::error_code error;
            std::filesystem::create_directories(base, error);
            std::ofstream(base / (stem + std::to_string(index) + ".tmp"));
        }
        const std::filesystem::path record = base / (stem + std::to_string(observer->CurrentDifficulty) + ".rec");
        if (std::filesystem::exists(record)) {
            // Reset before playback starts, so that a finish reported early is not overwritten.
            bReplayFinished = false;
            InputSimulateRecord::Play(record, /*isNewSimulation=*/true, {this, &advAutoPlay::HandleReplayFinished});
            return WaitForReplay();
        }
    }
    // Listeners get to see the minigame first; with none, it is skipped at once.
    if (OnMinigameSkipAvailable.HasListeners()) return SkipAfterNotice(observer, text);
    observer->Skip();
    return {};
}

void advAutoPlay::HandleReplayFinished() { bReplayFinished = true; }

// Waits for HandleReplayFinished to set the flag, then gives the game another second.
Routine advAutoPlay::WaitForReplay() {
    while (!bReplayFinished) co_await NextFrame();
    co_await ForSeconds(1);
}

// Both arguments are taken by value, since the routine goes on long after MinigameStep's locals
// are gone.
Routine advAutoPlay::SkipAfterNotice(Ref<Minigames::MinigameObserver> observer, std::string text) {
    // The wait comes before the event, and the skip follows one frame after it.
    co_await ForSeconds(SkipNoticeSeconds);
    OnMinigameSkipAvailable.Raise(observer, text);
    co_await NextFrame();
    // The minigame may have closed in the meantime.
    if (observer) observer->Skip();
}

Ref<Adv::advAction> advAutoPlay::FindSideAction() const {
    const Ref<RootObject> level = currentLevel;
    // Walks a copy, so a zone that registers or leaves meanwhile does not upset the loop.
    for (const Ref<Adv::advActionMB>& zone : std::vector(Adv::advActionMB::mActionsMBList())) {
        const Ref<Adv::advAction> action = zone ? zone->Action() : nullptr;
        if (!action || action->IsExecuted() || !action->CanExecute()) continue;
        // Important actions and moves are left to the hint.
        if (action->IsImportant() || action->IsLowImportant() || action->bMove()) continue;
        // Actions that start by themselves need no help, whether the action or its zone says so.
        if (action->ExecuteAtStartup() || action->AutoExecute() || zone->ExecuteAtStartup || zone->AutoExecute)
            continue;
        if (zone->ManualExecute) continue;
        const Ref<Adv::advInventoryItem> item = action->UseItem();
        // An action that uses an item qualifies only when the item is held or lies in the current
        // level; otherwise performing it would run ahead of the game.
        if (!item || Adv::advInventoryManager::LoadPlayerHaveItem(item) || IsItemInLevel(item->ItemName(), level))
            return action;
    }
    return nullptr;
}

Routine advAutoPlay::PerformAction(Ref<Adv::advAction> action) {
    co_await NextFrame();
    bool record = false;
    if (CheatOn(CheatsManager::SoundCheckCheat) && !action->bMove()) {
        const Ref<Adv::advActionMB> zone = Adv::advActionsManager::GetActionMB(action, /*bIncludeDisabled=*/true);
        // Worth recording when there is no zone, or when the zone needs a sound and has no audio
        // source.
        record = !zone || (zone->NeedSound() && !zone->Owner().GetComponent<AudioSource>());
    }
    co_await NextFrame();
    // The action may have gone during the two frames above.
    if (!action) co_return;
    executedAction = action;
    // Only these are tapped. FindSideAction leaves them out, so they come from a hint, which also
    // supplies the target; an optional action has none of its own.
    const bool important = action->IsImportant() || action->IsLowImportant();
    if (record && video) {
        co_await ForRoutine(video->StartRoutine(video->RecordActionVideo(action)));
    } else if (!SimulateInput || !important || IgnoreInputForActionOnce) {
        action->OnExecuted();
    } else {
        co_await ForRoutine(StartRoutine(TapAction()));
    }
    // Holds for one action only, so the next new one is tapped again.
    IgnoreInputForActionOnce = false;
    co_await NextFrame();
}

Routine advAutoPlay::TapAction() {
    const Ref<InputSimulate> simulate = InputSimulate::Instance();
    // With nothing to tap the action stays undone; if AutoPlay then finds it again, it executes it
    // directly.
    if (!HintTarget || !simulate) co_return;
    const Vec3 tap = ScreenPointOf(HintTarget, ClickableObject::GetHintPosition(HintTarget));
    // An action that uses an item takes two touches, the item first and then the target.
    if (HintItem) {
        co_await NextFrame();
        if (std::abs(inventoryWaitTime) > 0.001f) co_await ForSeconds(inventoryWaitTime);
        // Checked again, because the item may have gone during the wait for the inventory.
        if (HintItem) simulate->SimulateSimpleTouch(ScreenPointOf(HintItem, HintItem->Position()));
        // Cleared so that it is not touched again for a later target.
        HintItem = nullptr;
        co_await NextFrame();
    }
    simulate->SimulateCursorSetPos(tap, 0.1f);
    // The cursor gets time to reach the point before the touch.
    co_await ForSeconds(0.15f);
    co_await NextFrame();
    simulate->SimulateSimpleTouch(tap);
}

void advAutoPlay::Log(const std::string& text, const std::string& fileName) {
    const std::filesystem::path folder = Folders::Developer() / "Builds";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Opened for appending, so earlier text is kept. If the file cannot be opened, the text is
    // dropped without an error.
    std::ofstream(folder / (fileName + ".txt"), std::ios::app) << text << '\n';
}

} // namespace VX
