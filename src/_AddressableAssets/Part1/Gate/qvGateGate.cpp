/*
 * Runs two one-time tutorials at the gate, each remembered by its own profile variable under
 * Location. On the first frame the diary tutorial starts if its variable is missing; otherwise the
 * inventory tutorial gets its chance. The inventory tutorial is tried again whenever a close-up
 * closes or a gamepad becomes active. A variable is saved only when the player does what was
 * taught, by loading the diary scene or scrolling the strip, so a tutorial that was merely shown
 * can come back.
 */
#include "_AddressableAssets/Part1/Gate/qvGateGate.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Gamepad.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "_AddressableAssets/Part1/Intro/IntroTutorials.h"

ENGINE_TYPE(QV1::qvGateGate, Engine::Component);

namespace QV1 {

void qvGateGate::OnFirstFrame() {
    subscribed_ = true;
    ScenesLoader::OnSceneLoad.Add(this, &qvGateGate::OnSceneLoad);
    GameManager::OnZoomClose.Add(this, &qvGateGate::OnZoomClose);
    advInventoryVisual_Gamepad::OnInventoryScrollGamepad.Add(this, &qvGateGate::OnInventoryScroll);
    GamepadManager::OnActivate.Add(this, &qvGateGate::OnGamepadActivate);
    if (Profile::IsLocalVarExist(DiaryStartedVar, Location)) {
        ShowInventoryScrollTutorialIfNeed();
    } else {
        StartRoutine(StartDiaryTutorial());
    }
}

void qvGateGate::OnDestroy() {
    // An object destroyed before its first frame has no handlers to remove, and the early return
    // also leaves alone a tutorial started elsewhere.
    if (!subscribed_) return;
    ScenesLoader::OnSceneLoad.Remove(this, &qvGateGate::OnSceneLoad);
    GameManager::OnZoomClose.Remove(this, &qvGateGate::OnZoomClose);
    advInventoryVisual_Gamepad::OnInventoryScrollGamepad.Remove(this, &qvGateGate::OnInventoryScroll);
    GamepadManager::OnActivate.Remove(this, &qvGateGate::OnGamepadActivate);
    IntroTutorials::CloseRunning();
}

Routine qvGateGate::StartDiaryTutorial() {
    const Ref<GameManager> game = GameManager::Instance();
    if (game) game->SetGameplayLocked(true, &Owner(), false);
    co_await Seconds(IntroTutorials::ShowDelay);
    if (game) game->SetGameplayLocked(false, &Owner(), false);
    if (const Ref<TutorialsManager> manager = IntroTutorials::Manager()) manager->TutorialStart(DiaryTutorialName);
}

void qvGateGate::OnSceneLoad(Ref<RootObject> root) {
    // The event reports other scenes too, hence the name check. Loading the diary while its
    // tutorial is not running leaves the variable unset.
    if (!root || root->Owner().Name() != DiaryScene || !IntroTutorials::IsRunning(DiaryTutorialName)) return;
    Profile::SaveLocalVar(DiaryStartedVar, true, Location);
    IntroTutorials::CloseRunning();
}

void qvGateGate::OnZoomClose(Ref<RootObject> /*root*/, std::shared_ptr<SceneOperationBase> /*operation*/) {
    ShowInventoryScrollTutorialIfNeed();
}

void qvGateGate::ShowInventoryScrollTutorialIfNeed() {
    if (!IntroTutorials::IsGamepadActive() || Profile::IsLocalVarExist(InventoryShownVar, Location)) return;
    const Ref<advInventoryManager> inventory = advInventoryManager::GetInstance();
    // With one item there is nothing to scroll to: a size of 1 returns, a size of 2 goes on.
    if (!inventory || inventory->GetAllPlayerItems().size() <= 1) return;
    if (const Ref<TutorialsManager> manager = IntroTutorials::Manager()) manager->TutorialStart(InventoryTutorialName);
}

void qvGateGate::OnInventoryScroll() {
    if (!IntroTutorials::IsRunning(InventoryTutorialName)) return;
    Profile::SaveLocalVar(InventoryShownVar, true, Location);
    IntroTutorials::CloseRunning();
}

void qvGateGate::OnGamepadActivate(bool active) {
    if (!active) {
        // Closed without saving InventoryShownVar, so the tutorial can return once a gamepad is
        // active again.
        if (IntroTutorials::IsRunning(InventoryTutorialName)) IntroTutorials::CloseRunning();
        return;
    }
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->GetDifficulty() == GameManager::GameDifficulty::Expert) return;
    ShowInventoryScrollTutorialIfNeed();
}

} // namespace QV1
