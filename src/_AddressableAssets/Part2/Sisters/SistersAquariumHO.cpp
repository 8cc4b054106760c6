/*
 * Drives the hidden-object tutorial from events of the search, of dragging and of scene actions.
 * Most handlers end in NewStage, which asks GetFirstAvailableStage for the stage that fits the
 * items still to find and then shows it or ends the tutorial. The two watched actions take a
 * detour through SettleThenNewStage, which holds lockTutorial for two frames so that no other
 * event picks a stage meanwhile. In single-level mode nothing is subscribed, so the tutorial is
 * not driven from here.
 */
#include "_AddressableAssets/Part2/Sisters/SistersAquariumHO.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/HO/advHOController.h"
#include "AdvEngine/AdventureEngine/HO/advHOItem.h"
#include "AdvEngine/AdventureEngine/HO/advHOLabel.h"
#include "AdvEngine/AdventureEngine/HO/advHOZoom.h"
#include "AdvEngine/AdventureEngine/Hint/HintButton.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial_Target.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "Engine/Scenes/ComponentSearch.h"

ENGINE_TYPE(QV1::SistersAquariumHO, Engine::Component, flowerAction, wateringcan, boxsendAction, HOController,
            lockTutorial);

namespace QV1 {

namespace {

bool IsReplay() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsSingleLevelMode();
}

bool HasRun(const Ref<advActionMB>& zone) { return zone && zone->Action() && zone->Action()->IsExecuted(); }

bool IsFor(const Ref<advActionMB>& zone, const Ref<advAction>& action) {
    return zone && action && zone->Action() == action;
}

/// The stage of the aquarium's tutorial when it exists and, with `undone`, is not done yet.
Ref<TutorialStage> Stage(const std::string& name, bool undone = false) {
    // The tutorial is looked up by name and need not be the running one, so stages can be chosen
    // before it starts, as HandleStageBegin does.
    const Ref<Tutorial> tutorial = TutorialsManager::GetTutorial(SistersAquariumHO::TutorialName);
    const Ref<TutorialStage> stage = tutorial ? tutorial->GetTutorialStage(name) : nullptr;
    return stage && !(undone && stage->Done()) ? stage : nullptr;
}

bool IsCurrentStage(const char* name) {
    const Ref<TutorialsManager> tutorials = TutorialsManager::IfExists();
    const Ref<TutorialStage> current = tutorials ? tutorials->GetCurrentStage() : nullptr;
    return current && current->StageName() == name;
}

/// Points the tutorial's arrow at an item's line on the list.
void SetLabelTarget(const Ref<advHOItem>& item, int32_t id) {
    const Ref<advHOLabel> label = item->Label();
    if (!label) return;
    // The target may sit on the label's own object or on a child; the own object is tried first.
    // Without a label or a target the id is left unset and the stage is still shown.
    Ref<Tutorial_Target> target = label->Owner().GetComponent<Tutorial_Target>();
    if (!target) target = label->Owner().GetComponentInChildren<Tutorial_Target>();
    if (target) target->id = id;
}

} // namespace

void SistersAquariumHO::OnFirstFrame() {
    if (IsReplay()) return;
    // The search from the scene's root overwrites whatever the field held before.
    HOController = Owner().Root()->GetComponentInChildren<advHOController>();
    if (HOController) {
        HOController->OnHOBegin.Add(this, &SistersAquariumHO::HandleStageBegin);
        HOController->OnHOItemFind.Add(this, &SistersAquariumHO::HandleItemFound);
        HOController->OnHint.Add(this, &SistersAquariumHO::HandleHint);
        HOController->OnItemActivated.Add(this, &SistersAquariumHO::HandleItemActivated);
    }
    DragableObject::OnDragStartBroadcast.Add(this, &SistersAquariumHO::HandleDragStart);
    DragableObject::OnDragEndBroadcast.Add(this, &SistersAquariumHO::HandleDragEnd);
    advActionsManager::OnActionExecute.Add(this, &SistersAquariumHO::HandleActionExecute);
    advActionsManager::OnActionExecuteFinish.Add(this, &SistersAquariumHO::HandleActionFinish);
}

void SistersAquariumHO::OnDestroy() {
    // Mirrors the subscriptions of OnFirstFrame, under the same single-level test; a handler added
    // there must be removed here, as the broadcasts are static and outlive the scene.
    if (!IsReplay()) {
        if (HOController) {
            HOController->OnHOBegin.Remove(this, &SistersAquariumHO::HandleStageBegin);
            HOController->OnHOItemFind.Remove(this, &SistersAquariumHO::HandleItemFound);
            HOController->OnHint.Remove(this, &SistersAquariumHO::HandleHint);
            HOController->OnItemActivated.Remove(this, &SistersAquariumHO::HandleItemActivated);
        }
        DragableObject::OnDragStartBroadcast.Remove(this, &SistersAquariumHO::HandleDragStart);
        DragableObject::OnDragEndBroadcast.Remove(this, &SistersAquariumHO::HandleDragEnd);
        advActionsManager::OnActionExecute.Remove(this, &SistersAquariumHO::HandleActionExecute);
        advActionsManager::OnActionExecuteFinish.Remove(this, &SistersAquariumHO::HandleActionFinish);
    }
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::IfExists()) tutorials->TutorialClose(false);
}

// The order of the blocks is the priority: horseshoe, flower, elephant, then the hint button. An
// item whose stage is missing from the tutorial falls through to the next block instead of ending
// the search.
Ref<TutorialStage> SistersAquariumHO::GetFirstAvailableStage(Ref<DragableObject> dragged) {
    if (!HOController) return nullptr;
    // An item counts as waiting only while it is on the list to find and not yet found; otherwise
    // the lambda gives null and its block is skipped.
    const auto waiting = [this](const char* name) {
        const Ref<advHOItem> item = HOController->GetHOItem(name);
        return item && !item->IsFinded() && item->IsToFind() ? item : nullptr;
    };

    if (const Ref<advHOItem> horseshoe = waiting("horseshoe");
        horseshoe && !horseshoe->IsOffscreen() && !horseshoe->IsLocked())
        if (const Ref<TutorialStage> stage = Stage("Horseshoe")) return stage;

    if (const Ref<advHOItem> flower = waiting("flower"); flower && !flower->IsOffscreen()) {
        Ref<TutorialStage> stage;
        // Before the pot is watered the list's line is explained first, then the can. With
        // RedLabel done and nothing dragged the answer is WateringCan; with the can in hand it is
        // WateringPlant; once flowerAction has run it is Flower.
        if (HasRun(flowerAction)) {
            stage = Stage("Flower");
        } else if (Stage("RedLabel", /*undone=*/true)) {
            // The id goes on the label before the stage is returned, so the arrow has its target
            // by the time the stage is shown.
            SetLabelTarget(flower, FlowerLabelTarget);
            stage = Stage("RedLabel");
        } else {
            const bool carryingCan = dragged && dragged->Owner().Name() == WateringCanName;
            // Asked for without `undone`, so WateringCan can come back after it was done: the
            // player who drops the can without watering is sent to pick it up again.
            stage = Stage(carryingCan ? "WateringPlant" : "WateringCan");
        }
        if (stage) return stage;
    }

    // Unlike the flower, an elephant that is offscreen still counts: its line on the list is
    // explained first, then the close-up that holds it, and Elephant itself waits until the item
    // is on screen.
    if (const Ref<advHOItem> elephant = waiting("elefant")) {
        Ref<TutorialStage> stage;
        if (!elephant->IsOffscreen()) {
            stage = Stage("Elephant");
        } else if (Stage("Transparent", /*undone=*/true)) {
            SetLabelTarget(elephant, ElephantLabelTarget);
            stage = Stage("Transparent");
        } else {
            stage = Stage("HOZoom");
        }
        if (stage) return stage;
    }

    if (const Ref<TutorialStage> hint = Stage("HOHint", /*undone=*/true)) {
        // Choosing this stage has a side effect: every hint button found is enabled. Calling this
        // method is therefore more than a query, and an extra call can enable the buttons early.
        for (const Ref<HintButton>& button : FindComponents<HintButton>()) button->SetHintButtonEnabled(true);
        return hint;
    }
    return nullptr;
}

void SistersAquariumHO::NewStage(Ref<DragableObject> dragged) {
    const Ref<TutorialsManager> tutorials = TutorialsManager::IfExists();
    // Calls made while lockTutorial is set are dropped, not queued. Nothing is lost, since
    // SettleThenNewStage picks a stage itself once the lock is off.
    if (!tutorials || !tutorials->IsTutorialStarted() || lockTutorial) return;
    const Ref<TutorialStage> stage = GetFirstAvailableStage(dragged);
    const Ref<GameManager> game = GameManager::Instance();
    const bool expert = game && game->GetDifficulty() == GameManager::GameDifficulty::Expert;
    // On Expert the hint stage is not shown; reaching it ends the tutorial just as having no stage
    // left does.
    if (!stage || (expert && stage->StageName() == "HOHint")) {
        tutorials->TutorialEnd();
        return;
    }
    tutorials->TutorialShowStage(/*markCurrentStageAsDone=*/true, stage);
}

void SistersAquariumHO::MarkWateringDone() {
    const Ref<TutorialsManager> tutorials = TutorialsManager::IfExists();
    // Does nothing unless the player is at WateringPlant, so it may be called for either action
    // and more than once.
    if (!tutorials || !IsCurrentStage("WateringPlant")) return;
    tutorials->GetCurrentStage()->SetDone(true);
    // WateringPlant can be reached only by way of the can, so the step of taking it is marked done
    // along with it.
    if (const Ref<TutorialStage> can = tutorials->GetStageInCurrentTutorial("WateringCan")) can->SetDone(true);
}

Routine SistersAquariumHO::SettleThenNewStage() {
    const Ref<GameManager> game = GameManager::Instance();
    // The gameplay lock is taken in the name of this object, and must be released with the same
    // owner after the wait.
    if (game) game->SetGameplayLocked(true, &Owner(), /*bHideCursor=*/false);
    lockTutorial = true;
    co_await NextFrame();
    co_await NextFrame();
    if (game) game->SetGameplayLocked(false, &Owner(), /*bHideCursor=*/false);
    // Cleared before NewStage, which would otherwise return at once and leave the old stage
    // standing.
    lockTutorial = false;
    NewStage(nullptr);
}

void SistersAquariumHO::HandleStageBegin() {
    const Ref<TutorialsManager> tutorials = TutorialsManager::GetInstance();
    // A tutorial that has already ended is not started again when the search begins another time.
    if (!tutorials || tutorials->IsTutorialEnded(TutorialName)) return;
    tutorials->TutorialStartAtStage(TutorialName, GetFirstAvailableStage(nullptr));
}

void SistersAquariumHO::HandleHint(Ref<SceneObject>, Ref<SceneObject>, bool) {
    // IsCurrentStage has just shown that the manager and its current stage exist, so both are used
    // without a check. HOHint must be done before NewStage runs, or GetFirstAvailableStage would
    // offer it again.
    if (IsCurrentStage("HOHint")) TutorialsManager::IfExists()->GetCurrentStage()->SetDone(true);
    NewStage(nullptr);
}

void SistersAquariumHO::HandleItemFound(Ref<advHOItem> item) {
    // The current stage is tested before NewStage moves it on. An elephant found during some other
    // stage leaves the box as it is.
    if (IsCurrentStage("Elephant") && item && item == HOController->GetHOItem("elefant")) CloseBox();
    NewStage(nullptr);
}

void SistersAquariumHO::CloseBox() {
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->SetZoomVisible(BoxZoom, false)) return;
    // The box is a close-up inside the search rather than a scene of its own: the search closes it.
    const Ref<advHOZoom> opened = HOController->GetOpenedZoom();
    // The name is compared so that a different close-up open at this moment is not shut.
    if (opened && opened->Owner().Name() == BoxZoom) HOController->CloseZoom(opened);
}

void SistersAquariumHO::HandleItemActivated(Ref<advHOItem> item) {
    // A line given out again, after a relaunch, keeps the id its arrow looks for.
    if (!item) return;
    if (item == HOController->GetHOItem("flower")) SetLabelTarget(item, FlowerLabelTarget);
    if (item == HOController->GetHOItem("elefant")) SetLabelTarget(item, ElephantLabelTarget);
}

void SistersAquariumHO::HandleDragStart(Ref<DragableObject> dragable) { NewStage(dragable); }

void SistersAquariumHO::HandleDragEnd(Ref<DragableObject> dragable) {
    // Only the can let go over an unwatered pot matters here; once flowerAction has run, the next
    // stage is left to HandleActionFinish.
    if (dragable && dragable == wateringcan && !HasRun(flowerAction)) NewStage(nullptr);
}

void SistersAquariumHO::HandleActionExecute(Ref<advAction> action) {
    // The watering is marked as soon as its action starts; choosing the next stage waits for
    // HandleActionFinish.
    if (IsFor(flowerAction, action)) MarkWateringDone();
}

void SistersAquariumHO::HandleActionFinish(Ref<advAction> action) {
    if (!IsFor(flowerAction, action) && !IsFor(boxsendAction, action)) return;
    MarkWateringDone();
    // Watering and opening the box both change what is on screen, which the choice of stage
    // depends on, hence the settling frames instead of a direct NewStage.
    StartRoutine(SettleThenNewStage());
}

} // namespace QV1
