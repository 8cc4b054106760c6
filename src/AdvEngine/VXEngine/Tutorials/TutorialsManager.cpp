/*
 * Runs at most one tutorial at a time, held in StartedTutorial, and tells listeners about its
 * start, stage changes, close and end. The manager registers itself when its asset loads, and the
 * static look-ups go through that registration. Closing stops a tutorial and leaves it unended,
 * while ending closes it first and then sets its ended flag. Stage moves are delegated to the
 * running Tutorial and then announced through StageChanged, which also resets the cursor. Calls
 * that need a running tutorial return false, null or -1, or do nothing, when there is none.
 */
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialObject.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"

ENGINE_TYPE(VX::TutorialsManager, Engine::Asset, Tutorials);

namespace VX {
namespace {

// Part of the saved profile data: under another name, a choice already stored would no longer be
// found and the default, not skipped, would apply.
constexpr const char* kSkippedVariable = "_TutorialsSkipped";
// The first location's opening steps, taken as done once tutorials are off.
constexpr const char* kFirstLocation = "Prologue_Start_Bag";

} // namespace

void TutorialsManager::OnLoaded() { *_instance = this; }

void TutorialsManager::OnDestroy() {
    // Only the registered manager clears the slot, so destroying an older one leaves a newer
    // registration in place.
    if (*_instance == this) *_instance = nullptr;
}

Ref<TutorialsManager> TutorialsManager::GetInstance() {
    if (*_instance) return *_instance;
    // Loading the references loads the manager they name, which registers itself.
    const Ref<Adv::References> references = Adv::AdvGame::GetReferences();
    // Checked again because the load above may have filled the slot through OnLoaded.
    if (!*_instance) Log::Error("Не задан Tutorial Manager", references);
    return *_instance;
}

Ref<TutorialsManager> TutorialsManager::IfExists() { return *_instance; }

Ref<Tutorial> TutorialsManager::GetTutorial(const std::string& name) {
    const Ref<TutorialsManager> manager = GetInstance();
    if (!manager) return nullptr;
    // Empty list entries are passed over, and of two tutorials with the same name the first listed
    // wins.
    for (const Ref<Tutorial>& tutorial : manager->Tutorials)
        if (tutorial && tutorial->TutorialName() == name) return tutorial;
    return nullptr;
}

std::vector<Ref<Tutorial>> TutorialsManager::GetAllTutorials() {
    const Ref<TutorialsManager> manager = GetInstance();
    // The caller gets its own copy of the list, so DeleteTutorial may shorten the original while
    // the caller loops.
    return manager ? manager->Tutorials : std::vector<Ref<Tutorial>>{};
}

bool TutorialsManager::IsTutorialsSkipped() { return Profile::LoadGlobalVar<bool>(kSkippedVariable, false); }

void TutorialsManager::SetIsTutorialsSkipped(bool skipped) {
    Profile::SaveGlobalVar(kSkippedVariable, skipped, false);
    Log::Info(fmt::format("Tutorials skipped = {}", skipped ? "True" : "False"));
}

bool TutorialsManager::IsTutorialEnded(const std::string& name) const {
    const Ref<Tutorial> tutorial = GetTutorial(name);
    return tutorial && tutorial->Ended();
}

bool TutorialsManager::IsTutorialShown(const std::string& name) const {
    const Ref<Tutorial> tutorial = GetTutorial(name);
    return tutorial && tutorial->Shown();
}

bool TutorialsManager::IsTutorialShown(Ref<Tutorial> tutorial) const { return tutorial && tutorial->Shown(); }

bool TutorialsManager::SetTutorialEnded(const std::string& name, bool ended) {
    const Ref<Tutorial> tutorial = GetTutorial(name);
    if (!tutorial) return false;
    tutorial->SetEnded(ended);
    return true;
}

bool TutorialsManager::IsTutorialStarted(const std::string& name) const {
    return StartedTutorial && StartedTutorial->TutorialName() == name;
}

Ref<TutorialStage> TutorialsManager::GetCurrentStage() const {
    return StartedTutorial ? StartedTutorial->GetCurrentStage() : nullptr;
}

int TutorialsManager::TutorialCurrentStage() const {
    return StartedTutorial ? StartedTutorial->GetCurrentStageIndex() : -1;
}

Ref<TutorialStage> TutorialsManager::GetStageInCurrentTutorial(const std::string& stageName) const {
    return StartedTutorial ? StartedTutorial->GetTutorialStage(stageName) : nullptr;
}

bool TutorialsManager::TutorialStart(const std::string& name) {
    const Ref<Tutorial> tutorial = GetTutorial(name);
    // A refusal returns before TutorialEnd, so the running tutorial carries on. An unknown name
    // counts as skippable here; with tutorials turned on it passes this check and the running
    // tutorial is still ended.
    if (IsTutorialsSkipped() && !(tutorial && tutorial->DoNotSkip())) return false;
    TutorialEnd();
    StartedTutorial = tutorial;
    if (!tutorial || !tutorial->Start()) return false;
    OnTutorialStart.Raise(tutorial);
    StageChanged(tutorial, 0, -1);
    return true;
}

bool TutorialsManager::TutorialStartAtStage(const std::string& name, int index) {
    const Ref<Tutorial> tutorial = GetTutorial(name);
    if (IsTutorialsSkipped() && !(tutorial && tutorial->DoNotSkip())) return false;
    // Unlike TutorialStart, this leaves the previous tutorial without its ended flag and its shown
    // stage not marked done, so it can be taken up again.
    TutorialClose(false);
    StartedTutorial = tutorial;
    if (!tutorial || !tutorial->StartAtStage(index)) {
        // A failed start must not leave a tutorial registered as running, or the stage calls would
        // act on it.
        StartedTutorial = nullptr;
        return false;
    }
    OnTutorialStart.Raise(tutorial);
    StageChanged(tutorial, index, -1);
    return true;
}

bool TutorialsManager::TutorialStartAtStage(const std::string& name, Ref<TutorialStage> stage) {
    const Ref<Tutorial> tutorial = GetTutorial(name);
    if (!tutorial) return false;
    // The stage is turned into its index within the named tutorial, and the overload above does
    // the rest, the skip check included.
    return TutorialStartAtStage(name, tutorial->GetStageIndex(stage));
}

bool TutorialsManager::TutorialEnd() {
    if (!StartedTutorial) return false;
    const Ref<Tutorial> tutorial = StartedTutorial;
    // Cleared before any handler runs: a close handler sees no running tutorial, and a nested
    // TutorialEnd returns false at once. The local reference carries the tutorial through the
    // remaining steps.
    StartedTutorial = nullptr;
    // Close handlers run before the tutorial is marked ended; they can tell it is on its way out.
    endingTutorial_ = tutorial;
    _TutorialClose(tutorial);
    endingTutorial_ = nullptr;
    // The flag is set before the end event, so end handlers already find the tutorial ended, while
    // close handlers above ran before it was set.
    tutorial->SetEnded(true);
    tutorial->CloseAllStages();
    OnTutorialEnd.Raise(tutorial);
    ResetCursor();
    return true;
}

void TutorialsManager::TutorialClose(bool markCurrentStageAsDone) {
    if (!StartedTutorial) return;
    const Ref<Tutorial> tutorial = StartedTutorial;
    // Cleared first, so handlers of the close event see nothing running and may start another
    // tutorial without having it wiped here.
    StartedTutorial = nullptr;
    tutorial->Close(markCurrentStageAsDone);
    OnTutorialClose.Raise(tutorial);
}

// Works on the tutorial it is given and leaves StartedTutorial alone; TutorialEnd clears that
// field before calling this.
void TutorialsManager::_TutorialClose(Ref<Tutorial> tutorial) {
    if (!tutorial) return;
    tutorial->Close(true);
    OnTutorialClose.Raise(tutorial);
}

void TutorialsManager::_TutorialEnd(Ref<Tutorial> tutorial) {
    if (!tutorial) return;
    tutorial->End();
    OnTutorialEnd.Raise(tutorial);
    ResetCursor();
}

bool TutorialsManager::TutorialNextStage(bool markCurrentStageAsDone) {
    if (!StartedTutorial) return false;
    const Ref<Tutorial> tutorial = StartedTutorial;
    tutorial->NextStage(markCurrentStageAsDone);
    const int index = tutorial->GetCurrentStageIndex();
    // The old index is derived from the new one: after a step to stage 3 the event carries 3 and
    // 2.
    StageChanged(tutorial, index, index - 1);
    return true;
}

bool TutorialsManager::TutorialPrevStage(bool markCurrentStageAsDone) {
    if (!StartedTutorial) return false;
    const Ref<Tutorial> tutorial = StartedTutorial;
    tutorial->PrevStage(markCurrentStageAsDone);
    const int index = tutorial->GetCurrentStageIndex();
    StageChanged(tutorial, index, index + 1);
    return true;
}

bool TutorialsManager::TutorialFirstEvailableStage(bool markCurrentStageAsDone, Ref<TutorialStage> ignoreStage) {
    if (!StartedTutorial) return false;
    const Ref<Tutorial> tutorial = StartedTutorial;
    tutorial->ShowFirstAvailableStage(markCurrentStageAsDone, ignoreStage);
    const int index = tutorial->GetCurrentStageIndex();
    StageChanged(tutorial, index, index + 1);
    return true;
}

bool TutorialsManager::TutorialShowStage(bool markCurrentStageAsDone, Ref<TutorialStage> stage) {
    if (!StartedTutorial) return false;
    const Ref<Tutorial> tutorial = StartedTutorial;
    // Read before the move, since a direct jump can come from any stage and the old index can't be
    // worked out afterwards.
    const int before = tutorial->GetCurrentStageIndex();
    tutorial->ShowStage(markCurrentStageAsDone, stage);
    StageChanged(tutorial, tutorial->GetCurrentStageIndex(), before);
    return true;
}

bool TutorialsManager::ShowForAction(const std::string& actionName, TutorialActionStates actionState,
                                     bool /*markCurrentAsShown*/) {
    if (!StartedTutorial) return false;
    const Ref<Tutorial> tutorial = StartedTutorial;
    const bool shown = tutorial->ShowActionTutorial(actionName, actionState);
    const int index = tutorial->GetCurrentStageIndex();
    StageChanged(tutorial, index, index + 1);
    return shown;
}

void TutorialsManager::CloseTutorialByAction(Ref<Adv::advAction> action) {
    if (StartedTutorial) StartedTutorial->CloseByAction(action);
}

bool TutorialsManager::CloseTutorialByItem(const std::string& itemName) {
    return StartedTutorial && StartedTutorial->CloseByItem(itemName);
}

void TutorialsManager::DisableAllTutorials() {
    SetIsTutorialsSkipped(true);
    Profile::SaveGlobalVar("InteractiveHelp", false, false);
    Profile::SaveGlobalVar("MapFounded", false, false);
    Profile::SaveLocalVar("Take_Diary_executed", true, kFirstLocation);
    Profile::SaveLocalVar("Take_Doll_executed", true, kFirstLocation);
}

void TutorialsManager::DeleteTutorial(Ref<Tutorial> tutorial) {
    // Taken off the list before it is destroyed, so later look-ups by name never meet the dead
    // asset. Duplicate entries go too, since the erase removes each match.
    if (const Ref<TutorialsManager> manager = GetInstance()) std::erase(manager->Tutorials, tutorial);
    if (tutorial) DestroyNow(tutorial);
}

// Common last step of starts and stage moves. Listeners run first and the cursor is reset after
// them, so a cursor set by a listener does not outlast this call.
void TutorialsManager::StageChanged(Ref<Tutorial> tutorial, int newStage, int oldStage) {
    OnTutorialStageChanged.Raise(tutorial, newStage, oldStage);
    ResetCursor();
}

void TutorialsManager::ResetCursor() {
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor("");
}

} // namespace VX
