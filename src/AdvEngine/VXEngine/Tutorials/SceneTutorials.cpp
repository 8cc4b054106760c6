/*
 * Keeps a location supplied with tutorials from an ordered list of names. OnFirstFrame hooks the
 * scene, zoom and tutorial-close events and then begins; TryStartTutorial picks the first name
 * that CanStart accepts and hands it to the base's delayed start, and the DelayedStart routine
 * waits before it asks TutorialsManager to start it. When a tutorial closes, OnTutorialClose drops
 * the shared events and starts the cycle again, unless a zoom is open. currentZoom links the
 * handlers: it is set when a zoom loads and cleared when it closes.
 */
#include "AdvEngine/VXEngine/Tutorials/SceneTutorials.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialSupport.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(VX::SceneTutorials, VX::SceneTutorialBase, TutorialNames, StartDelay);

namespace VX {

void SceneTutorials::OnFirstFrame() {
    sceneEventsSubscribed_ = true;
    ScenesLoader::OnSceneUnload.Add(this, &SceneTutorials::OnSceneUnload);
    GameManager::OnZoomLoaded.Add(this, &SceneTutorials::GameManager_OnZoomLoaded);
    GameManager::OnZoomClose.Add(this, &SceneTutorials::OnZoomClose);
    TutorialsManager::OnTutorialClose.Add(this, &SceneTutorials::OnTutorialClose);
    // Comes last, so that the zoom and close handlers are already in place if this starts a
    // tutorial at once.
    BeginTutorial();
}

void SceneTutorials::OnDestroy() {
    // A component destroyed before its first frame added no handlers, so it also leaves a running
    // tutorial open.
    if (!sceneEventsSubscribed_) return;
    ScenesLoader::OnSceneUnload.Remove(this, &SceneTutorials::OnSceneUnload);
    GameManager::OnZoomLoaded.Remove(this, &SceneTutorials::GameManager_OnZoomLoaded);
    GameManager::OnZoomClose.Remove(this, &SceneTutorials::OnZoomClose);
    // Removed before the TutorialClose call below, so that a close event raised there cannot reach
    // OnTutorialClose and start the cycle again on a component being destroyed.
    TutorialsManager::OnTutorialClose.Remove(this, &SceneTutorials::OnTutorialClose);
    UnsubscribeToEvents();
    if (const Ref<TutorialsManager> manager = TutorialsManager::GetInstance()) manager->TutorialClose(false);
}

bool SceneTutorials::CanStart(const std::string& name) const {
    if (name.empty()) return false;
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    const Ref<Tutorial> tutorial = TutorialsManager::GetTutorial(name);
    if (!manager || !tutorial || tutorial->Ended()) return false;
    // While a tutorial is being ended its close handlers still see it unended; it is not a candidate.
    if (tutorial == manager->EndingTutorial()) return false;
    // A stage must be available right now. A tutorial whose conditions are not met yet is passed
    // over, not dropped, and may be picked on a later attempt.
    return static_cast<bool>(tutorial->GetFirstAvailableStage(nullptr));
}

bool SceneTutorials::TryStartTutorial() {
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    if (!manager || manager->IsTutorialStarted() || TutorialSupport::IsSingleLevelMode()) return false;
    // The search begins at the front each time. With A ended, B without an available stage and C
    // ready, C is scheduled; if B becomes ready meanwhile, B comes before C on the next search.
    const auto next = std::ranges::find_if(TutorialNames, [this](const std::string& name) { return CanStart(name); });
    if (next == TutorialNames.end()) return false;
    ScheduleStart(*next, StartDelay);
    return true;
}

// The name is taken by value because the routine outlives the call: its own copy stays valid
// across the wait even if the list changes. Without a GameManager there is no wait, and the start
// follows at once.
Routine SceneTutorials::DelayedStart(std::string name, float delay) {
    if (const Ref<GameManager> game = GameManager::Instance())
        co_await game->LockGameplayForSecondsRoutine(delay, &Owner(), false);
    if (const Ref<TutorialsManager> manager = TutorialsManager::GetInstance()) manager->TutorialStart(name);
}

bool SceneTutorials::IsListed(const std::string& name) const {
    return std::ranges::find(TutorialNames, name) != TutorialNames.end();
}

void SceneTutorials::OnSubscriptionChange(bool subscribed) {
    const Ref<vxInputTouchEventsProvider> touches = TouchManager::TouchEventsProvider();
    if (!touches) return;
    if (subscribed) {
        touches->OnLongTouchStart.Add(this, &SceneTutorials::OnLongTouchStart);
    } else {
        touches->OnLongTouchStart.Remove(this, &SceneTutorials::OnLongTouchStart);
    }
}

void SceneTutorials::OnInputMapActivate(bool /*active*/) {
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    if (!manager || !manager->IsTutorialStarted()) return;
    // The stage may read differently for the new input method, so it is offered again.
    if (const Ref<TutorialStage> stage = manager->GetCurrentStage()) stage->SetDone(false);
    manager->TutorialFirstEvailableStage(false, nullptr);
}

void SceneTutorials::OnLongTouchStart(Vec2 /*startPosition*/, Vec2 /*position*/, int /*fingerIndex*/) {
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    const Ref<TutorialStage> stage = manager ? manager->GetCurrentStage() : nullptr;
    // The tapped stage is passed as the one to ignore, so the search moves on even while its
    // conditions still hold.
    if (stage && stage->IsClosingByLongTap()) manager->TutorialFirstEvailableStage(true, stage);
}

void SceneTutorials::OnSceneUnload(Ref<RootObject> root) { StartOnQuestionClosed(root); }

void SceneTutorials::GameManager_OnZoomLoaded(Ref<SceneObject> zoomObject) {
    // Set before the close below, because OnTutorialClose returns early while a zoom is recorded
    // and so does not start the next tutorial behind it.
    currentZoom = zoomObject;
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    const Ref<Tutorial> running = manager ? manager->GetStartedTutorial() : nullptr;
    // A running tutorial that is not on this list is left alone, and the shared events stay
    // subscribed for it.
    if (!running || !IsListed(running->TutorialName())) return;
    if (const Ref<TutorialStage> stage = manager->GetCurrentStage()) stage->SetDone(true);
    manager->TutorialClose(false);
    UnsubscribeToEvents();
}

void SceneTutorials::OnZoomClose(Ref<RootObject> /*root*/, std::shared_ptr<SceneOperationBase> /*operation*/) {
    currentZoom = nullptr;
    StartAndSubscribe();
}

void SceneTutorials::OnTutorialClose(Ref<Tutorial> /*tutorial*/) {
    if (currentZoom) return;
    UnsubscribeToEvents();
    StartAndSubscribe();
}

} // namespace VX
