/*
 * Turns requests for scenes into operations, most of which pass through Load, Unload or
 * UnloadAllByType. Operations that must follow one another are linked with SetmNext, and then only
 * the first of them is started; starting a linked one as well would run it out of turn. A root's
 * bClosing flag, set by Unload, keeps the same scene from being unloaded twice. Several methods
 * answer null or an empty list when there is nothing to do, so callers have to check before
 * subscribing to the result.
 */
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneControllerBase.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationFade.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <fmt/format.h>

ENGINE_TYPE(VX::GameScenesManager, Engine::Component);

namespace VX {
namespace {

/// A name that the gameplay menu knows is shown as that menu, with no scene.
bool ShowGameplayMenuInstead(const std::string& sceneName) {
    // The search includes inactive objects, so the menu is found even while its object is switched
    // off.
    const Ref<Adv::advGameplayMenuManager> menus = FindComponent<Adv::advGameplayMenuManager>(Inactive::Include);
    if (!menus || !menus->mMenuComparer || !menus->mMenuComparer->GetMenuByName(sceneName)) return false;
    menus->mMenuComparer->LoadPanel(sceneName);
    return true;
}

} // namespace

// The controller sits on the manager's own object and exists only from here on, so no operation
// can be started earlier.
void GameScenesManager::OnCreate() { _sceneController = Owner().AddComponent<SceneController>(); }

void GameScenesManager::StartOperation(std::shared_ptr<SceneOperationBase> operation) {
    _sceneController->AddOperation(std::move(operation));
}

GameScenesManager::Operation GameScenesManager::Load(std::string levelName, bool isAdditive, bool manualRun,
                                                     SceneType sceneType, bool sync) {
    // The request takes a copy of the name; the next statement moves it away, so these two cannot
    // change places.
    Operation operation = ScenesLoader::Instance()->LoadScene({levelName, sceneType, isAdditive}, sync);
    operation->SetIsAdditive(isAdditive)->SetSceneName(std::move(levelName))->SetSceneType(sceneType);
    if (!manualRun) StartOperation(operation);
    return operation;
}

GameScenesManager::Operation GameScenesManager::LoadSceneByType(std::string sceneName, SceneType sceneType,
                                                                bool manualRunOperation, bool sync) {
    // LoadPanel and LoadCutscene come through here too, so they also answer null when the menu
    // takes the name.
    if (ShowGameplayMenuInstead(sceneName)) return nullptr;
    return Load(std::move(sceneName), /*isAdditive=*/true, manualRunOperation, sceneType, sync);
}

GameScenesManager::Operation GameScenesManager::LoadPanel(std::string panelName, bool manualRunOperation) {
    return LoadSceneByType(std::move(panelName), SceneType::Interface, manualRunOperation, /*sync=*/false);
}

GameScenesManager::Operation GameScenesManager::LoadCutscene(std::string cutsceneName) {
    return LoadSceneByType(std::move(cutsceneName), SceneType::Cutscene, /*manualRunOperation=*/false,
                           /*sync=*/false);
}

// Marks the root as closing, gets its unload from the loader and starts it, behind a fade unless
// forced. A null root is logged as an error, and a root already closing as a warning; both answer
// null.
GameScenesManager::Operation GameScenesManager::Unload(Ref<RootObject> sceneRootObject, bool bForce, bool manualRun) {
    if (!sceneRootObject) {
        Log::Error("SceneManager.UnloadScene: Scene = null", this);
        return nullptr;
    }
    const std::string name = sceneRootObject->Owner().Name();
    if (sceneRootObject->bClosing) {
        Log::Warning(
            fmt::format("SceneManager.UnloadScene: {} - Scene.bClosing = true - trying to unload the same scene twice.",
                        name),
            this);
        return nullptr;
    }
    sceneRootObject->bClosing = true;
    Operation unload = ScenesLoader::Instance()->UnloadScene(sceneRootObject);
    if (!unload) return nullptr;
    unload->SetSceneName(name)->SetSceneType(sceneRootObject->sceneType);
    // Tested before bForce, so a manual caller gets the bare unload with no fade in front of it,
    // whatever bForce says.
    if (manualRun) return unload;
    if (bForce) {
        StartOperation(unload);
        return unload;
    }
    // The fade is what gets started, and the unload follows as its next operation. The caller
    // still receives the unload, so a handler on its OnFinishEvent hears when the scene has gone,
    // not when the fade ends.
    const auto fade = std::make_shared<SceneOperationFade>();
    fade->AddFadeRoot(sceneRootObject);
    fade->SetmNext(unload);
    StartOperation(fade);
    return unload;
}

GameScenesManager::Operation GameScenesManager::UnloadByName(std::string_view sceneName, bool force,
                                                             bool manualRunOperation) {
    const Ref<RootObject> root = ScenesLoader::GetLoadedScene(sceneName);
    if (!root) return nullptr;
    // The unload runs later, so switching the object off here is what makes the scene vanish at
    // once.
    if (force) root->Owner().SetActive(false);
    return Unload(root, force, manualRunOperation);
}

void GameScenesManager::UnloadByRoot(Ref<RootObject> scene, bool bForce, bool manualRunOperation) {
    // A null root is passed over quietly here, while Unload would log an error for it.
    if (scene) Unload(scene, bForce, manualRunOperation);
}

GameScenesManager::Operation GameScenesManager::UnloadLevelForce(Ref<RootObject> root) {
    // This path neither tests nor sets bClosing, so a root that Unload has already marked is
    // accepted as well.
    Operation unload = ScenesLoader::Instance()->UnloadSceneForce(root);
    if (!unload) return nullptr;
    unload->SetSceneName(root->Owner().Name())->SetSceneType(root->sceneType);
    StartOperation(unload);
    return unload;
}

GameScenesManager::Operations GameScenesManager::UnloadAllByType(SceneType unloadType, bool bForce, bool bUnloadMenu,
                                                                 std::optional<std::string> ignoredScene,
                                                                 bool manualRun) {
    Operations operations = ScenesLoader::Instance()->UnloadScenes(std::move(ignoredScene), unloadType, bUnloadMenu);
    if (!bForce) {
        const auto fade = std::make_shared<SceneOperationFade>();
        // One fade covers every scene in the list; the roots are looked up by the names the unload
        // operations carry.
        for (const Operation& unload : operations) fade->AddFadeRoot(ScenesLoader::GetLoadedScene(unload->SceneName));
        if (!operations.empty()) fade->SetmNext(operations.front());
        // With scenes A and B the list becomes fade, A, B, and only the fade is started below. The
        // fade goes in even when there is nothing to unload, so without force the answer is never
        // empty.
        operations.insert(operations.begin(), fade);
    }
    if (operations.empty()) return {};
    if (!manualRun) StartOperation(operations.front());
    return operations;
}

GameScenesManager::Operations GameScenesManager::UnloadAllScenes(bool isUnloadMenu) {
    // Forced, so no fade is put in the list and an empty list really means that no scene was there
    // to unload.
    Operations operations = UnloadAllByType(SceneType::Any, /*bForce=*/true, isUnloadMenu, std::nullopt,
                                            /*manualRun=*/false);
    if (operations.empty()) {
        OnAllScenesUnload.Raise();
        return operations;
    }
    // The list is one chain, so its last operation finishes when every scene of it has gone.
    struct RaiseWhenDone {
        static void Handle(std::shared_ptr<SceneOperationBase> operation) {
            // The handler takes itself off first, so one unload raises the event once.
            operation->OnFinishEvent.Remove(&RaiseWhenDone::Handle);
            OnAllScenesUnload.Raise();
        }
    };
    // Adding the handler after the chain was handed over is in time, since the controller runs
    // operations only at the end of the frame.
    operations.back()->OnFinishEvent.Add(&RaiseWhenDone::Handle);
    return operations;
}

GameScenesManager::Operations GameScenesManager::UnloadAllGameLevels(std::optional<std::string> ignoredScene) {
    return UnloadAllByType(SceneType::GameLevel, /*bForce=*/true, /*bUnloadMenu=*/false, std::move(ignoredScene),
                           /*manualRun=*/false);
}

GameScenesManager::Operations GameScenesManager::UnloadAllPanels() {
    return UnloadAllByType(SceneType::Interface, /*bForce=*/true, /*bUnloadMenu=*/false, std::nullopt,
                           /*manualRun=*/false);
}

void GameScenesManager::UnloadAllCutscenes() {
    UnloadAllByType(SceneType::Cutscene, /*bForce=*/true, /*bUnloadMenu=*/false, std::nullopt, /*manualRun=*/false);
}

GameScenesManager::Operation GameScenesManager::DedicatedLoad(std::string sceneName, SceneType sceneType,
                                                              std::string mainScene, bool additive, bool force,
                                                              bool sync) {
    // This path goes straight to Load, without asking the gameplay menu about the name.
    if (additive) return Load(std::move(sceneName), /*isAdditive=*/true, /*manualRun=*/false, sceneType, sync);

    const Operation mainUnload = Unload(ScenesLoader::GetLoadedScene(mainScene), force, /*manualRun=*/false);
    // Made but not started: it has to wait for the unloads and is linked behind the last of them
    // below.
    Operation load = LoadSceneByType(std::move(sceneName), sceneType, /*manualRunOperation=*/true, sync);
    // The main scene is left out because it already has its own unload from above.
    const Operations others = UnloadAllByType(SceneType::Any, /*bForce=*/true, /*bUnloadMenu=*/false, mainScene,
                                              /*manualRun=*/false);
    if (!load) return nullptr;
    // With other scenes A and B the load follows B; with none it follows the main scene's unload.
    // That is the unload itself and not its fade, so the link also holds when force is false.
    const Operation previous = others.empty() ? mainUnload : others.back();
    // With nothing to wait for, nothing would ever start it.
    if (previous) {
        previous->SetmNext(load);
    } else {
        StartOperation(load);
    }
    return load;
}

GameScenesManager::Operation GameScenesManager::SeamlessSwapSceneLoad(std::string sceneName, SceneType sceneType,
                                                                      std::string mainScene, bool /*sync*/) {
    Operation load = Load(std::move(sceneName), /*isAdditive=*/true, /*manualRun=*/false, sceneType,
                          /*sync=*/false);
    // Manual, so that nothing but the end of the load starts it; the old scene stays until the new
    // one is there.
    const Operation mainUnload = Unload(ScenesLoader::GetLoadedScene(mainScene), /*bForce=*/true, /*manualRun=*/true);
    load->SetmNext(mainUnload);
    return load;
}

} // namespace VX
