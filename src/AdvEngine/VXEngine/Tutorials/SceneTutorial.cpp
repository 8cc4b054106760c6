#include "AdvEngine/VXEngine/Tutorials/SceneTutorial.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialSupport.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(VX::SceneTutorial, Engine::Component, TutorialName, StartDelay, LockGameplayForDelay, StartTutorial);

namespace VX {

void SceneTutorial::OnEnable() { SubscribeToEvents(); }

void SceneTutorial::OnDisable() { UnsubscribeToEvents(); }

void SceneTutorial::OnFirstFrame() { BeginTutorial(); }

void SceneTutorial::OnDestroy() {
    if (!mInitialized) return;
    ScenesLoader::OnSceneLoad.Remove(this, &SceneTutorial::OnSceneLoad);
    ScenesLoader::OnSceneUnload.Remove(this, &SceneTutorial::OnSceneUnload);
    if (const Ref<TutorialsManager> manager = TutorialsManager::GetInstance()) manager->TutorialClose(false);
}

void SceneTutorial::BeginTutorial() {
    if (TutorialSupport::IsSingleLevelMode()) return;
    if (TutorialSupport::IsAutoPlayRunning() || TutorialSupport::HasInteractiveHelpAnswer()) {
        TryStartTutorial();
        return;
    }
    OnShowQuestion();
}

void SceneTutorial::OnShowQuestion() { TutorialSupport::ShowQuestion(); }

void SceneTutorial::StartTutorial() {
    if (TutorialSupport::IsSingleLevelMode()) return;
    if (TryStartTutorial()) Init();
}

void SceneTutorial::Init() {
    if (mInitialized) return;
    mInitialized = true;
    ScenesLoader::OnSceneLoad.Add(this, &SceneTutorial::OnSceneLoad);
    ScenesLoader::OnSceneUnload.Add(this, &SceneTutorial::OnSceneUnload);
}

bool SceneTutorial::TryStartTutorial() {
    if (TutorialName.empty() || TutorialSupport::IsSingleLevelMode()) return false;
    const Ref<Tutorial> tutorial = TutorialsManager::GetTutorial(TutorialName);
    if (!tutorial || tutorial->Ended()) return false;
    if (TutorialsManager::IsTutorialsSkipped() && !tutorial->DoNotSkip()) return false;
    // The yes answer asks both directly and when the question closes: one start is enough.
    if (IsStartPending()) return true;
    delayedStart_ = StartRoutine(DelayedStart(TutorialName, StartDelay));
    return true;
}

Routine SceneTutorial::DelayedStart(std::string name, float delay) {
    const Ref<GameManager> game = GameManager::Instance();
    if (LockGameplayForDelay && game) game->SetGameplayLocked(true, &Owner(), false);
    co_await Seconds(delay);
    if (LockGameplayForDelay && game) game->SetGameplayLocked(false, &Owner(), false);
    if (const Ref<TutorialsManager> manager = TutorialsManager::GetInstance()) manager->TutorialStart(name);
}

void SceneTutorial::SubscribeToEvents() {
    if (mSubscribed) return;
    mSubscribed = true;
    GamepadManager::OnActivate.Add(this, &SceneTutorial::OnInputMapActivate);
    Adv::advActionsManager::OnActionExecuteFinish.Add(this, &SceneTutorial::OnActionExecuteFinish);
    Adv::advActionsManager::OnActionExecute.Add(this, &SceneTutorial::OnActionExecute);
    DragableObject::OnDragStartBroadcast.Add(this, &SceneTutorial::OnDragStart);
    DragableObject::OnDragEndBroadcast.Add(this, &SceneTutorial::OnDragEnd);
}

void SceneTutorial::UnsubscribeToEvents() {
    if (!mSubscribed) return;
    if (const Ref<TutorialsManager> manager = TutorialsManager::GetInstance()) manager->TutorialClose(false);
    mSubscribed = false;
    GamepadManager::OnActivate.Remove(this, &SceneTutorial::OnInputMapActivate);
    Adv::advActionsManager::OnActionExecuteFinish.Remove(this, &SceneTutorial::OnActionExecuteFinish);
    Adv::advActionsManager::OnActionExecute.Remove(this, &SceneTutorial::OnActionExecute);
    DragableObject::OnDragStartBroadcast.Remove(this, &SceneTutorial::OnDragStart);
    DragableObject::OnDragEndBroadcast.Remove(this, &SceneTutorial::OnDragEnd);
}

void SceneTutorial::OnActionExecute(Ref<Adv::advAction> action) { TutorialSupport::ActionExecuted(action); }

void SceneTutorial::OnActionExecuteFinish(Ref<Adv::advAction> action) { TutorialSupport::ActionFinished(action); }

void SceneTutorial::OnDragStart(Ref<DragableObject> dragable) { TutorialSupport::DragStarted(dragable); }

void SceneTutorial::OnDragEnd(Ref<DragableObject> /*dragable*/) {}

void SceneTutorial::OnInputMapActivate(bool /*active*/) {
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    if (manager && manager->IsTutorialStarted()) manager->TutorialFirstEvailableStage(false, nullptr);
}

void SceneTutorial::OnSceneLoad(Ref<RootObject> root) {
    if (root == ScenesLoader::GetSceneRoot(&Owner())) {
        SubscribeToEvents();
    } else {
        UnsubscribeToEvents();
    }
}

void SceneTutorial::OnSceneUnload(Ref<RootObject> root) {
    if (root && root->Name() == TutorialSupport::kQuestionPanel) {
        if (TryStartTutorial()) SubscribeToEvents();
        return;
    }
    const std::vector<Ref<RootObject>>& loaded = ScenesManagementContainer::LoadedScenes();
    if (!loaded.empty() && loaded.back() == ScenesLoader::GetSceneRoot(&Owner())) SubscribeToEvents();
}

} // namespace VX
