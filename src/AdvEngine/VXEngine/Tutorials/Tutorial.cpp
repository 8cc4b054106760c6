/*
 * Moves one tutorial through its ordered stages and keeps its ended and shown flags in the
 * profile. The next stage is found by a scan from the front of the list, which passes over null
 * entries, stages held back by the skip setting and stages that are not available; stages that
 * wait for an action event have their own scan. CurrentStage is the shared state: a method that
 * shows a stage first closes the one held there. Close only hides that stage's instance, while End
 * and MoveBy destroy it.
 */
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialObject.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(VX::Tutorial, Engine::Asset, _tutotialName, _doNotSkip, TutorialStages);

namespace VX {

void Tutorial::SetTutorialName(std::string name) {
    if (name != _tutotialName) _tutotialName = std::move(name);
}

// The key comes from the name: "Intro" reads "Intro_Ended", and false when nothing is saved.
// Renaming a tutorial therefore leaves its old flags behind, and two tutorials with one name share
// them.
bool Tutorial::Ended() const { return Profile::LoadGlobalVar<bool>(_tutotialName + "_Ended", false); }
void Tutorial::SetEnded(bool ended) { Profile::SaveGlobalVar(_tutotialName + "_Ended", ended, false); }
bool Tutorial::Shown() const { return Profile::LoadGlobalVar<bool>(_tutotialName + "_Shown", false); }
void Tutorial::SetShown(bool shown) { Profile::SaveGlobalVar(_tutotialName + "_Shown", shown, false); }

void Tutorial::Close(bool markCurrentStageAsDone) {
    if (!CurrentStage) return;
    if (markCurrentStageAsDone) CurrentStage->SetDone(true);
    CurrentStage->Hide();
    CurrentStage = nullptr;
}

bool Tutorial::Start() {
    // Marking the shown stage done before the search keeps it from being found again. With stages
    // 0 and 1 both available and 0 on screen, 0 is marked done and 1 is shown.
    Close(true);
    if (TutorialStages.empty()) return false;
    CurrentStage = GetFirstAvailableStage(nullptr);
    if (!CurrentStage) return false;
    CurrentStage->Show();
    SetShown(true);
    return true;
}

bool Tutorial::StartAtStage(int index) {
    // The old stage is closed and marked done before the index is checked, so a false result also
    // leaves nothing on screen.
    Close(true);
    CurrentStage = GetStage(index);
    if (!CurrentStage) return false;
    CurrentStage->Show();
    SetShown(true);
    return true;
}

void Tutorial::End() {
    // Only the tutorial's own flag is written; the done flags of its stages stay as they were.
    SetEnded(true);
    CloseAllStages();
}

void Tutorial::CloseAllStages() {
    // Covers the whole list and not just CurrentStage, because a stage that was hidden earlier
    // still holds its inactive instance.
    for (const Ref<TutorialStage>& stage : TutorialStages)
        if (stage) stage->Close();
    CurrentStage = nullptr;
}

void Tutorial::ShowFirstAvailableStage(bool markCurrentStageAsDone, Ref<TutorialStage> ignoreStage) {
    // The search runs before the current stage is closed or marked done. If that stage is still
    // available and first in line, it is found again and ShowStage returns with it still on
    // screen; passing it as ignoreStage moves past it.
    ShowStage(markCurrentStageAsDone, GetFirstAvailableStage(ignoreStage));
}

void Tutorial::ShowStage(bool markCurrentStageAsDone, Ref<TutorialStage> stage) {
    // Null is let through on purpose of meaning "no next stage": the current one is then closed
    // and nothing replaces it.
    if (stage && GetStageIndex(stage) < 0) return;
    if (stage == CurrentStage) return;
    Close(markCurrentStageAsDone);
    if (!stage) return;
    CurrentStage = stage;
    stage->Show();
}

bool Tutorial::ShowActionTutorial(const std::string& actionName, TutorialActionStates actionState) {
    const Ref<TutorialStage> stage = GetAvailableActionStage(actionName, actionState);
    // Finding the stage already on screen counts as nothing shown: it stays as it is, and the
    // caller gets false.
    if (stage == CurrentStage || !stage) return false;
    if (CurrentStage) {
        CurrentStage->SetDone(true);
        Close(true);
    }
    Log::Info(fmt::format("Show tutorial for action '{}', action state {}, tutorial name {}", actionName,
                          EnumName(actionState), stage->StageName()),
              this);
    CurrentStage = stage;
    stage->Show();
    return true;
}

// Closes without showing a successor; choosing the next stage is left to the caller.
void Tutorial::CloseByAction(Ref<Adv::advAction> action) {
    if (!CurrentStage || !CurrentStage->CanCloseByAction(action)) return;
    Log::Info(fmt::format("Close tutorial stage {} by action {}", CurrentStage->StageName(), action->ActionName()),
              this);
    Close(true);
}

bool Tutorial::CloseByItem(const std::string& itemName) {
    if (!CurrentStage || !CurrentStage->IsAvailableForItem(itemName)) return false;
    Log::Info(fmt::format("Close tutorial stage {} by item {}", CurrentStage->StageName(), itemName), this);
    Close(true);
    return true;
}

void Tutorial::NextStage(bool markCurrentStageAsDone) { MoveBy(1, markCurrentStageAsDone); }
void Tutorial::PrevStage(bool markCurrentStageAsDone) { MoveBy(-1, markCurrentStageAsDone); }

// Goes by position alone, so a done or unavailable stage is shown too. In a list of three, a step
// of 1 from index 2 gives 3, for which GetStage returns null: nothing is on screen then, but the
// tutorial is not marked ended.
void Tutorial::MoveBy(int step, bool markCurrentStageAsDone) {
    if (!CurrentStage) return;
    const int index = GetStageIndex(CurrentStage);
    if (markCurrentStageAsDone) CurrentStage->SetDone(true);
    CurrentStage->Close();
    CurrentStage = GetStage(index + step);
    if (CurrentStage) CurrentStage->Show();
}

// The exemption is per stage; the tutorial's own DoNotSkip flag is not consulted here.
bool Tutorial::PassesSkipFilter(const TutorialStage& stage) {
    return stage.DoNotSkip() || !TutorialsManager::IsTutorialsSkipped();
}

Ref<TutorialStage> Tutorial::GetFirstAvailableStage(Ref<TutorialStage> ignoreStage) {
    for (const Ref<TutorialStage>& stage : TutorialStages)
        if (stage && PassesSkipFilter(*stage) && stage != ignoreStage && stage->IsAvailable()) return stage;
    return nullptr;
}

Ref<TutorialStage> Tutorial::GetAvailableActionStage(const std::string& actionName, TutorialActionStates actionState) {
    for (const Ref<TutorialStage>& stage : TutorialStages)
        if (stage && PassesSkipFilter(*stage) && stage->IsAvailableForAction(actionName, actionState)) return stage;
    return nullptr;
}

int Tutorial::GetStageIndex(Ref<TutorialStage> stage) const {
    const auto found = std::find(TutorialStages.begin(), TutorialStages.end(), stage);
    return found == TutorialStages.end() ? -1 : static_cast<int>(found - TutorialStages.begin());
}

// Null for an index outside the list is an ordinary result that MoveBy relies on at both ends, so
// nothing is logged.
Ref<TutorialStage> Tutorial::GetStage(int index) const {
    return index >= 0 && index < GetNumStages() ? TutorialStages[index] : nullptr;
}

Ref<TutorialStage> Tutorial::GetTutorialStage(int index) const {
    if (index < 0 || index >= GetNumStages()) {
        Log::Error("Tutorial::GetState: Index out of range!", this);
        return nullptr;
    }
    return TutorialStages[index];
}

Ref<TutorialStage> Tutorial::GetTutorialStage(const std::string& stageName) const {
    for (const Ref<TutorialStage>& stage : TutorialStages)
        if (stage && stage->StageName() == stageName) return stage;
    return nullptr;
}

int Tutorial::GetCurrentStageIndex() const { return CurrentStage ? GetStageIndex(CurrentStage) : -1; }

} // namespace VX
