/*
 * Leads the player through the guided intro by moving a shared tutorial's stages as the room's
 * events arrive. Creation resets an unfinished intro, and the first frame starts a routine that
 * waits for any open hint panel and then asks for help or continues from the saved answer. From
 * there finished actions, bulb drags, cursor travel and input device changes step the stages
 * forward or back. Switching on the lamp ends the guided part and brings in the move tutorial,
 * which also serves players who declined help. The stage constants and the number of Advance calls
 * depend on each other.
 */
#include "_AddressableAssets/Part1/Intro/IntroRoom.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialSupport.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "_AddressableAssets/Common/Scripts/Achievements/qvAchievementsChecker.h"
#include "_AddressableAssets/Part1/Intro/Btn_TutorialNo.h"
#include "_AddressableAssets/Part1/Intro/Btn_TutorialYes.h"
#include "_AddressableAssets/Part1/Intro/IntroTutorials.h"

ENGINE_TYPE(QV1::IntroRoom, Engine::Component, TutorialSwitchAction, LampFlashAction, Box02OpenAction, LampOutAction,
            LampMoveAction, TakeLampAction, LampInAction, LampOnAction, LampOnActionTutorialOff, GamepadMoveDistance,
            GamepadMoveTreshold, CursorMoveDone, bWaitHintClose, ShowTutorial);

namespace QV1 {

namespace {

// Stages of the guided intro that the script moves by itself.
constexpr int GamepadCursorStage = 0;
constexpr int FirstTouchStage = 1;
// The numbers follow from the Advance calls. From stage 1, LampFlashAction, Box02OpenAction,
// LampOutAction and LampMoveAction lead to 2, 3, 4 and 5; TakeLampAction then gives 6, and with a
// gamepad a second Advance gives 7. A stage added or removed in between means changing these
// constants.
constexpr int DragTouchStage = 6;
constexpr int DragGamepadStage = 7;

// PaneStandSeconds is 360000 seconds, or 100 hours, so in practice the pane stays until ClosePane
// is called.
void OpenPane() {
    if (const Ref<advGameplayMenuManager> menu = advGameplayMenuManager::Instance())
        menu->OpenDockingPane(IntroRoom::PaneStandSeconds);
}

void ClosePane() {
    if (const Ref<advGameplayMenuManager> menu = advGameplayMenuManager::Instance()) menu->CloseDockingPane();
}

// The bulb is known only by its object name, here and in IsBulbHeld, so renaming the object stops
// the drag steps.
bool IsBulb(const Ref<DragableObject>& dragable) {
    return dragable && dragable->Owner().Name() == IntroRoom::BulbName;
}

} // namespace

void IntroRoom::OnCreate() {
    levelRoot = &Owner();
    // Without a scene root the pause in StartScene falls on this object alone.
    if (const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner())) levelRoot = &root->Owner();
    InitializeTutorial();
}

void IntroRoom::InitializeTutorial() {
    // Only a saved refusal stops the reset. While the question is still unanswered the room is
    // cleaned too.
    if (IntroTutorials::HasHelpAnswer() && !IntroTutorials::HelpAnswer()) return;
    const Ref<Tutorial> tutorial = IntroTutorials::Find(TutorialName);
    if (!tutorial || tutorial->Ended()) return;
    for (const Ref<TutorialStage>& stage : tutorial->TutorialStages) {
        if (stage) stage->SetDone(false);
    }
    if (const Ref<advInventoryManager> inventory = advInventoryManager::GetInstance()) inventory->RemoveAllPlayerItems();
    // The switch action is spared because OnAnswer stores the player's choice in it; all other
    // zone actions go back to not executed.
    IntroTutorials::ResetZoneActions(TutorialSwitchAction);
    if (const Ref<Tutorial> move = IntroTutorials::Find(MoveTutorialName)) {
        // The move tutorial follows the guided one, so it has to be open again for the new run.
        move->SetShown(false);
        move->SetEnded(false);
        for (const Ref<TutorialStage>& stage : move->TutorialStages) {
            if (stage) stage->SetDone(false);
        }
    }
}

// Every Add here needs its matching Remove in OnDisable, or handlers pile up when the object is
// enabled again.
void IntroRoom::OnEnable() {
    advActionsManager::OnActionExecuteFinish.Add(this, &IntroRoom::OnActionFinished);
    DragableObject::OnDragStartBroadcast.Add(this, &IntroRoom::OnDragStart);
    DragableObject::OnDragEndBroadcast.Add(this, &IntroRoom::OnDragEnd);
    Btn_TutorialYes::OnAnswer.Add(this, &IntroRoom::OnAnswer);
    Btn_TutorialNo::OnAnswer.Add(this, &IntroRoom::OnAnswer);
    GamepadManager::OnActivate.Add(this, &IntroRoom::OnInputMapActivate);
    GamepadCursorController::OnCursorMove.Add(this, &IntroRoom::OnGamepadCursorMove);
    advTutorialPanel::OnClose.Add(this, &IntroRoom::OnHintClose);
}

void IntroRoom::OnDisable() {
    advActionsManager::OnActionExecuteFinish.Remove(this, &IntroRoom::OnActionFinished);
    DragableObject::OnDragStartBroadcast.Remove(this, &IntroRoom::OnDragStart);
    DragableObject::OnDragEndBroadcast.Remove(this, &IntroRoom::OnDragEnd);
    Btn_TutorialYes::OnAnswer.Remove(this, &IntroRoom::OnAnswer);
    Btn_TutorialNo::OnAnswer.Remove(this, &IntroRoom::OnAnswer);
    GamepadManager::OnActivate.Remove(this, &IntroRoom::OnInputMapActivate);
    GamepadCursorController::OnCursorMove.Remove(this, &IntroRoom::OnGamepadCursorMove);
    advTutorialPanel::OnClose.Remove(this, &IntroRoom::OnHintClose);
}

void IntroRoom::OnFirstFrame() { StartRoutine(StartScene()); }

void IntroRoom::OnDestroy() { IntroTutorials::CloseRunning(); }

Routine IntroRoom::StartScene() {
    if (const Ref<qvAchievementsChecker> achievements = qvAchievementsChecker::Instance())
        achievements->SetGameStarted(true);
    const Ref<GameManager> game = GameManager::Instance();
    if (game) game->SetGameplayLocked(true, &Owner(), false);
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    if (game && game->GetTutorialPanel()) {
        // Tells OnHintClose that this closing is the awaited one; panels closed at other times are
        // ignored. The tutorial then starts from there instead of from this routine.
        bWaitHintClose = true;
        vxApplication::SetPause(levelRoot, true);
    } else {
        StartTutorial();
    }
    if (game) game->SetGameplayLocked(false, &Owner(), false);
}

void IntroRoom::OnHintClose(std::string /*textId*/) {
    if (!bWaitHintClose) return;
    bWaitHintClose = false;
    vxApplication::SetPause(levelRoot, false);
    StartTutorial();
}

void IntroRoom::StartTutorial() {
    if (!IntroTutorials::HasHelpAnswer()) {
        TutorialSupport::ShowQuestion();
        return;
    }
    ContinueTutorial(IntroTutorials::HelpAnswer());
}

void IntroRoom::ContinueTutorial(bool help) {
    if (help && IntroTutorials::IsOpen(TutorialName)) {
        ShowTutorial(TutorialName);
        return;
    }
    // The lamp is switched on by a different action depending on the answer. Neither tutorial
    // shows if the matching action is not yet executed; OnActionFinished brings in the move
    // tutorial later.
    const Ref<advActionMB>& lampOn = help ? LampOnAction : LampOnActionTutorialOff;
    if (IntroTutorials::IsOpen(MoveTutorialName) && IntroTutorials::IsExecuted(lampOn)) ShowTutorial(MoveTutorialName);
}

void IntroRoom::OnAnswer() {
    const bool help = IntroTutorials::HelpAnswer();
    if (TutorialSwitchAction && TutorialSwitchAction->Action()) {
        // Yes leaves the switch action not executed and no marks it executed. OnExecuted comes
        // after, so it runs with the new state.
        TutorialSwitchAction->Action()->SetExecuted(!help);
        TutorialSwitchAction->Action()->OnExecuted();
    }
    ContinueTutorial(help);
}

void IntroRoom::ShowTutorial(std::string name) { StartRoutine(DeleyedShowTutorial(std::move(name))); }

Routine IntroRoom::DeleyedShowTutorial(std::string name) {
    int stage = -1;
    // Stage 0 teaches the gamepad cursor, so without a gamepad the intro begins at 1. Other
    // tutorials keep -1, which lets the manager choose the start. The comparison has to come
    // before name is moved away below.
    if (name == TutorialName) stage = IntroTutorials::IsGamepadActive() ? GamepadCursorStage : FirstTouchStage;
    co_await IntroTutorials::ShowAfter(&Owner(), std::move(name), IntroTutorials::ShowDelay, stage);
}

void IntroRoom::OnGamepadCursorMove(float distance) {
    if (!IntroTutorials::IsGamepadActive() || !IntroTutorials::IsRunning(TutorialName)) return;
    if (IntroTutorials::CurrentStage() != GamepadCursorStage) return;
    GamepadMoveDistance += distance;
    // Travel adds up over calls: moves of 120, 120 and 80 give 240, still short of 300, then 320,
    // which passes.
    if (GamepadMoveDistance < CursorMoveGoal) return;
    IntroTutorials::Advance();
    // Remembered so that OnInputMapActivate does not send the player back to the cursor stage.
    CursorMoveDone = true;
}

void IntroRoom::OnActionFinished(Ref<advAction> action) {
    if (IntroTutorials::IsAnyRunning()) {
        for (const Ref<advActionMB>* zone :
             {&LampFlashAction, &Box02OpenAction, &LampOutAction, &LampMoveAction, &LampInAction}) {
            if (!IntroTutorials::IsZoneOf(*zone, action)) continue;
            // Read before Advance, which changes the stage. If the lamp is used with a gamepad
            // while still at stage 0, both the cursor stage and the first touch stage are behind
            // the player, so two steps are made: 0 to 1 to 2.
            const bool cursorStage = IntroTutorials::CurrentStage() == GamepadCursorStage;
            IntroTutorials::Advance();
            // The pointer comparison asks which field matched, not whether two actions are equal.
            if (zone == &LampFlashAction && cursorStage && IntroTutorials::IsGamepadActive()) IntroTutorials::Advance();
        }
        if (IntroTutorials::IsZoneOf(TakeLampAction, action)) StartRoutine(LateInventoryStep());
        if (IntroTutorials::IsZoneOf(LampInAction, action)) ClosePane();
    }
    if (IntroTutorials::IsZoneOf(LampOnAction, action)) {
        // Stands outside the check for a running tutorial, so the move tutorial follows even when
        // the guided one had already been closed.
        IntroTutorials::EndRunning();
        ShowMoveTutorialIfNotEnded();
    }
    if (IntroTutorials::IsZoneOf(LampOnActionTutorialOff, action)) ShowMoveTutorialIfNotEnded();
}

void IntroRoom::ShowMoveTutorialIfNotEnded() {
    if (!IntroTutorials::IsEnded(MoveTutorialName)) ShowTutorial(MoveTutorialName);
}

Routine IntroRoom::LateInventoryStep() {
    const Ref<GameManager> game = GameManager::Instance();
    if (game) game->SetGameplayLocked(true, &Owner(), false);
    co_await NextFrame();
    OpenPane();
    co_await Seconds(0.5f);
    // The stage moves only after the pane has had half a second to open. One step leads from 5 to
    // 6 for touch, the second to 7 for a gamepad.
    IntroTutorials::Advance();
    if (IntroTutorials::IsGamepadActive()) IntroTutorials::Advance();
    if (game) game->SetGameplayLocked(false, &Owner(), false);
}

void IntroRoom::OnDragStart(Ref<DragableObject> dragable) {
    if (!IsBulb(dragable) || !IntroTutorials::IsAnyRunning()) return;
    IntroTutorials::Advance();
    ClosePane();
}

void IntroRoom::OnDragEnd(Ref<DragableObject> dragable) {
    // Once LampInAction is executed the bulb has reached its place and the stage stands. Otherwise
    // this undoes OnDragStart: the stage goes back and the pane opens again.
    if (!IsBulb(dragable) || !IntroTutorials::IsAnyRunning() || IntroTutorials::IsExecuted(LampInAction)) return;
    IntroTutorials::StepBack();
    OpenPane();
}

bool IntroRoom::IsBulbHeld() const {
    const Ref<GestureManager> gestures = GestureManager::IfExists();
    return gestures && gestures->IsObjectCaptured(BulbName);
}

void IntroRoom::OnInputMapActivate(bool gamepadActive) {
    const int stage = IntroTutorials::CurrentStage();
    // Swapping between the two drag stages makes sense only while the bulb lies in the pane. A
    // touch drag already moves 6 to 7, so without this check a device change during the drag would
    // take that 7 for the gamepad's stage.
    const bool bulbWaiting = !IsBulbHeld() && !IntroTutorials::IsExecuted(LampInAction);
    if (IntroTutorials::IsRunning(TutorialName)) {
        if (gamepadActive && stage == FirstTouchStage && !CursorMoveDone) IntroTutorials::StepBack();
        if (gamepadActive && stage == DragTouchStage && bulbWaiting) IntroTutorials::Advance();
        if (!gamepadActive && stage == GamepadCursorStage) IntroTutorials::Advance();
        if (!gamepadActive && stage == DragGamepadStage && bulbWaiting) IntroTutorials::StepBack();
        return;
    }
    if (IntroTutorials::IsRunning(MoveTutorialName)) {
        const Ref<vxInputManager> input = vxInputManager::Instance();
        const Ref<TutorialsManager> manager = IntroTutorials::Manager();
        if (!manager) return;
        // The move tutorial has stages for gamepad and touch, so the manager picks a fitting one;
        // with neither device active it is closed.
        if (gamepadActive || (input && input->IsTouchActive())) {
            manager->TutorialFirstEvailableStage(false, nullptr);
        } else {
            manager->TutorialClose(false);
        }
        return;
    }
    // Starts the move tutorial when a gamepad appears after the guided intro has ended, for
    // instance after it was closed above.
    if (!gamepadActive || !IntroTutorials::IsOpen(MoveTutorialName) || !IntroTutorials::IsEnded(TutorialName)) return;
    if (const Ref<TutorialsManager> manager = IntroTutorials::Manager()) manager->TutorialStart(MoveTutorialName);
}

} // namespace QV1
