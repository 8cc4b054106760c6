/*
 * Runs one named tutorial for the scene it sits in. The first frame goes through the base class,
 * which either tries to start at once or shows the question; a successful try only schedules
 * DelayedStart, which later hands the name to the tutorials manager. After a yes answer the
 * component also follows the scene loader, staying subscribed to game events while its own scene
 * is the last one loaded and dropping them, along with the running tutorial, when another scene
 * loads.
 */
#include "AdvEngine/VXEngine/Tutorials/SceneTutorial.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialSupport.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(VX::SceneTutorial, VX::SceneTutorialBase, TutorialName, StartDelay, LockGameplayForDelay, StartTutorial);

namespace VX {

void SceneTutorial::OnEnable() { SubscribeToEvents(); }

void SceneTutorial::OnDisable() { UnsubscribeToEvents(); }

void SceneTutorial::OnFirstFrame() { BeginTutorial(); }

void SceneTutorial::OnDestroy() {
    // Without Init no loader handlers were added, and this step then leaves the tutorial alone
    // too.
    if (!mInitialized) return;
    ScenesLoader::OnSceneLoad.Remove(this, &SceneTutorial::OnSceneLoad);
    ScenesLoader::OnSceneUnload.Remove(this, &SceneTutorial::OnSceneUnload);
    if (const Ref<TutorialsManager> manager = TutorialsManager::GetInstance()) manager->TutorialClose(false);
}

void SceneTutorial::StartTutorial() {
    if (TutorialSupport::IsSingleLevelMode()) return;
    // The loader is followed only if a start was accepted; a tutorial that is missing, ended or
    // skipped leaves no handlers behind.
    if (TryStartTutorial()) Init();
}

void SceneTutorial::Init() {
    if (mInitialized) return;
    mInitialized = true;
    ScenesLoader::OnSceneLoad.Add(this, &SceneTutorial::OnSceneLoad);
    ScenesLoader::OnSceneUnload.Add(this, &SceneTutorial::OnSceneUnload);
}

// True means that a start is scheduled or already pending, not that the tutorial is running. An
// ended tutorial is refused before the skip setting is looked at, so DoNotSkip exempts a tutorial
// from skipping but does not replay it.
bool SceneTutorial::TryStartTutorial() {
    if (TutorialName.empty() || TutorialSupport::IsSingleLevelMode()) return false;
    const Ref<Tutorial> tutorial = TutorialsManager::GetTutorial(TutorialName);
    if (!tutorial || tutorial->Ended()) return false;
    if (TutorialsManager::IsTutorialsSkipped() && !tutorial->DoNotSkip()) return false;
    ScheduleStart(TutorialName, StartDelay);
    return true;
}

// The name is taken by value because the routine outlives the call that made it, and a reference
// could dangle after the wait. Lock and unlock pass the same owner object and bracket the delay,
// so the gameplay lock is released before the tutorial starts.
Routine SceneTutorial::DelayedStart(std::string name, float delay) {
    const Ref<GameManager> game = GameManager::Instance();
    if (LockGameplayForDelay && game) game->SetGameplayLocked(true, &Owner(), false);
    co_await Seconds(delay);
    if (LockGameplayForDelay && game) game->SetGameplayLocked(false, &Owner(), false);
    if (const Ref<TutorialsManager> manager = TutorialsManager::GetInstance()) manager->TutorialStart(name);
}

void SceneTutorial::OnSubscriptionChange(bool subscribed) {
    if (subscribed) return;
    if (const Ref<TutorialsManager> manager = TutorialsManager::GetInstance()) manager->TutorialClose(false);
}

// Both directions of the switch are treated alike; without a started tutorial nothing happens.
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

// The closing question panel is dealt with first and ends the handling. For other scenes the list
// may be empty, which must be ruled out before back() is called. With A and then B loaded, A's
// component unsubscribes at B's load and subscribes again once an unload finds A last.
void SceneTutorial::OnSceneUnload(Ref<RootObject> root) {
    if (StartOnQuestionClosed(root)) return;
    const std::vector<Ref<RootObject>>& loaded = ScenesManagementContainer::LoadedScenes();
    if (!loaded.empty() && loaded.back() == ScenesLoader::GetSceneRoot(&Owner())) SubscribeToEvents();
}

} // namespace VX
