/*
 * Plays a list of find-the-difference stages in order, keeping stage_index, current_stage and the
 * saved progress in step. The first enabling loads the saved stage and lays it out; taps then go
 * through ClickHandler, which plays the pair's animation, hides the found zones and tests for
 * completion. A whole stage starts two parallel routines, one for the messages and one that saves
 * progress and then moves on. After the last stage the win waits for a tap on the zoom, except in
 * single-level mode, where it comes at once.
 */
#include "_AddressableAssets/Part4_Admissions/mgCameraController.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/ClickableObjectEventsContayner.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/UI/WorldText.h"
#include "_AddressableAssets/Part4_Admissions/mgCameraStage.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::mgCameraController, Minigames::mgFindDifferenceController, current_stage, stage_index, stages,
            ref_analisyng_message, ref_matches_not_found_message, ref_matches_found_message, ref_progress_message,
            zoom_animation, zoom_animation_loop, AnalisyngMessageTime, MatchesMessageTime);

namespace Minigames {
namespace {

/// From the moment a stage is found whole: "analysing" until the result, and the result until the next stage.
constexpr float kAnalysingSeconds = 2;
// Counted from the same moment as kAnalysingSeconds, so it must stay the larger: the result is
// shown for the difference, 3 - 2 = 1 second.
constexpr float kNextStageSeconds = 3;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The object to show or hide is the owner of the clickable object, which need not be the
// container's own.
Ref<SceneObject> ClickableObjectOf(const Ref<VX::ClickableObjectEventsContayner>& container) {
    if (!container || !container->clickableObject) return nullptr;
    return &container->clickableObject->Owner();
}

} // namespace

void mgCameraController::OnCreate() {
    mgFindDifferenceController::OnCreate();
    for (const Ref<SceneObject>& message :
         {ref_analisyng_message, ref_matches_not_found_message, ref_matches_found_message}) {
        SetShown(message, false);
    }
    if (stages.empty()) Log::Error("mgCameraController " + Owner().Name() + ": no stages, nothing to find", this);
    if (std::ranges::any_of(stages, [](const Ref<mgCameraStage>& stage) { return !stage; })) {
        Log::Error("mgCameraController " + Owner().Name() + ": an entry of stages is not set", this);
        // Later code calls through stages[i] without a null test, so empty entries must go here.
        // The stages behind a removed entry move down by one, and saved indexes count in this
        // shortened list.
        std::erase(stages, Ref<mgCameraStage>());
    }
}

// Both are removed here although they are added on different paths: the loop in SetMinigameEnable,
// the zoom in ActivateNextStage.
void mgCameraController::OnDestroy() {
    for (const Ref<VX::ClickableObjectEventsContayner>& container : {zoom_animation, zoom_animation_loop}) {
        if (container) container->OnClick.Remove(this, &mgCameraController::ClickHandlerWin);
    }
    mgFindDifferenceController::OnDestroy();
}

// Stage indexes run from 0 to StageCount() - 1, so finding everything does not pass this test.
// With three stages it passes at 3, a value that ClickHandlerWin sets.
void mgCameraController::CheckWinState() {
    if (IsActive()) SetWinState(stage_index == StageCount());
}

// Without a save the authored stage_index is the starting stage. With three stages, saved values 0
// to 2 are accepted and a saved 3 leads back to 0.
int32_t mgCameraController::LoadStageIndex() {
    if (!Profile::IsLocalVarExist(STAGE_SAVE_VAR, SceneName())) return stage_index;
    const auto saved = Profile::LoadLocalVar<int32_t>(STAGE_SAVE_VAR, SceneName());
    if (saved >= 0 && saved < StageCount()) return saved;
    // A damaged save: start again at the first stage, whose finds are kept.
    Log::Error(
        fmt::format("mgCameraController {}: saved stage {} out of range, back to the first", Owner().Name(), saved),
        this);
    return 0;
}

void mgCameraController::SetMinigameEnable(bool bEnabled) {
    // Disabling is ignored and a second enabling returns here, so the stage is loaded and the
    // loop's click handler added a single time.
    if (!bEnabled || bEnabled == isEnabled) return;
    isEnabled = bEnabled;
    stage_index = LoadStageIndex();
    ActivateStage(stage_index, /*atStart=*/true);
    // The mark counts by its existence; its value is not read.
    const bool finished = Profile::IsLocalVarExist(IS_FINISHED_VAR, SceneName());
    if (zoom_animation_loop) {
        zoom_animation_loop->OnClick.Add(this, &mgCameraController::ClickHandlerWin);
        SetShown(ClickableObjectOf(zoom_animation_loop), finished);
    }
    // A stage saved as current but found whole would leave nothing to tap: run its end as if just found.
    if (!finished && current_stage && IsCompleted()) StartStageEnd();
}

// An index out of range leaves no current stage, saves nothing and hides every stage. The chosen
// stage is activated before the others are hidden, so an object listed by two stages would end up
// hidden. The count is shown last, after Activate has handed over the new zones.
void mgCameraController::ActivateStage(int32_t index, bool atStart) {
    current_stage = nullptr;
    if (index >= 0 && index < StageCount()) {
        stages[index]->Activate(atStart);
        current_stage = stages[index];
        Profile::SaveLocalVar(STAGE_SAVE_VAR, index, SceneName());
    }
    for (int32_t i = 0; i < StageCount(); ++i) {
        if (i != index) stages[i]->DeActivate();
    }
    ShowProgress();
}

void mgCameraController::ChangeClickableZones(const std::vector<Ref<SceneObject>>& zones) { SetClickableZones(zones); }

void mgCameraController::ShowProgress() {
    const Ref<Engine::UI::WorldText> text =
        ref_progress_message ? ref_progress_message->GetComponent<Engine::UI::WorldText>() : nullptr;
    if (text) text->SetText(fmt::format("{}", GetRemainCount()));
}

void mgCameraController::ShowMessage(Ref<SceneObject> message, bool shown) { SetShown(message, shown); }

bool mgCameraController::ClickHandler(Ref<VX::ClickableObject> obj) {
    if (current_stage) current_stage->SetZoneAnimationVisible(&obj->Owner(), true, /*play=*/true, /*atStart=*/false);
    // Twin zones share one name, so the name of the tapped zone is enough to hide both in the loop
    // below.
    const std::string found = obj->Owner().Name();
    mgFindDifferenceController::ClickHandler(obj);
    // Found zones go, as they are gone when the stage comes back: the stage looks the same either way.
    if (current_stage) {
        for (const Ref<SceneObject>& zone : current_stage->clickableZones) {
            if (zone && zone->Name() == found) zone->SetActive(false);
        }
    }
    ShowProgress();
    if (IsCompleted()) StartStageEnd();
    return true;
}

// Time line from the last find: "analysing" at 0 seconds, the result at 2, and at 3 the result
// goes and the next stage opens.
void mgCameraController::StartStageEnd() {
    ShowMessage(ref_analisyng_message, true);
    StartRoutine(DelayActivateNextStage(kNextStageSeconds));
    StartRoutine(DelayShowMessage());
}

Routine mgCameraController::DelayShowMessage() {
    co_await Seconds(kAnalysingSeconds);
    ShowMessage(ref_analisyng_message, false);
    // Read at 2 seconds, before ActivateNextStage raises stage_index at 3; read later, it would
    // describe the following stage.
    const Ref<SceneObject> result = IsLastStage() ? ref_matches_found_message : ref_matches_not_found_message;
    ShowMessage(result, true);
    co_await Seconds(kNextStageSeconds - kAnalysingSeconds);
    ShowMessage(result, false);
}

Routine mgCameraController::DelayActivateNextStage(float delay) {
    // Saved before the wait, so that a player who leaves meanwhile comes back to the next stage.
    if (IsLastStage()) {
        Profile::SaveLocalVar(IS_FINISHED_VAR, true, SceneName());
    } else {
        Profile::SaveLocalVar(STAGE_SAVE_VAR, stage_index + 1, SceneName());
    }
    co_await Seconds(delay);
    ActivateNextStage();
}

// stage_index moves on here, after the wait, while the save already names the next stage.
void mgCameraController::ActivateNextStage() {
    if (!IsLastStage()) {
        ++stage_index;
        ActivateStage(stage_index, /*atStart=*/false);
        return;
    }
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    if (game && game->IsSingleLevelMode()) {
        // Set directly, since stage_index still points at the last stage and CheckWinState would
        // not find the game solved.
        SetWinState(true);
        return;
    }
    Profile::SaveLocalVar(IS_FINISHED_VAR, true, SceneName());
    const Ref<SceneObject> zoom = ClickableObjectOf(zoom_animation);
    if (!zoom) return;
    zoom->SetActive(true);
    zoom_animation->OnClick.Add(this, &mgCameraController::ClickHandlerWin);
}

bool mgCameraController::ClickHandlerWin(Ref<VX::ClickableObject> obj) {
    // Moves past the last stage first, so that a later CheckWinState agrees with the win set here.
    stage_index = StageCount();
    SetWinState(true);
    if (obj) obj->SetEnabled(false);
    return true;
}

} // namespace Minigames
