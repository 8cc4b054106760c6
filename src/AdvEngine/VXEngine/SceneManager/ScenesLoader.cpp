/*
 * Follows scenes from request to destruction and raises an event at each stage. A load request
 * waits in scenesToLoad_ until a root of the same name registers through OnRootObjectsMoved, which
 * hands it the requested type; a failed load drops the request instead. An unload is recorded
 * twice, as an operation for the static queries and as a name for IsSceneToUnload, and
 * OnFinishUnload clears both. The root itself leaves LoadedScenes separately, when it is
 * destroyed. Requests and unloads are matched by root name, so a scene and its root must be named
 * alike.
 */
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesManager.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationLoad.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationLoadAddressable.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationUnload.h"
#include "AdvEngine/VXEngine/SceneManager/RootObjects.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "Engine/Core/Lists.h"

#include <fmt/format.h>

ENGINE_TYPE(VX::ScenesLoader, Engine::Component);

namespace VX {
namespace {

using Roots = std::vector<Ref<RootObject>>;

/// Unload operations made and not yet finished.
RunStatic<std::vector<std::shared_ptr<SceneOperation>>> unloadOperations;

Roots& LoadedScenes() { return ScenesManagementContainer::LoadedScenes(); }

std::string RootName(const RootObject& root) { return root.Owner().Name(); }

bool IsOfAny(const RootObject& root, const std::vector<RootObject::SceneType>& types) {
    return std::ranges::find(types, root.sceneType) != types.end();
}

void ResetMenuComparer() {
    const Ref<Adv::advGameplayMenuManager> menus = FindComponent<Adv::advGameplayMenuManager>(Inactive::Include);
    if (menus && menus->mMenuComparer) menus->ResetMenuComparer();
}

} // namespace

std::string ScenesLoader::GetSceneName(Ref<SceneObject> transform) {
    return transform ? transform->Root()->Name() : std::string("NULL");
}

Ref<RootObject> ScenesLoader::GetSceneRoot(Ref<SceneObject> transform) {
    return transform ? transform->Root()->GetComponent<RootObject>() : nullptr;
}

Ref<RootObject> ScenesLoader::GetLoadedScene(std::string_view sceneName) {
    return Lists::FirstOrNone(LoadedScenes(),
                              [sceneName](Ref<RootObject> root) { return root && RootName(*root) == sceneName; });
}

bool ScenesLoader::IsSceneLoaded(std::string_view sceneName, bool withPreloadScene) {
    if (GetLoadedScene(sceneName)) return true;
    return withPreloadScene && Instance()->IsSceneToLoad(sceneName);
}

// Compares names, not roots: while one of two roots with the same name is being unloaded, both are
// reported as leaving.
bool ScenesLoader::HasPendingUnload(const RootObject& root) {
    return std::ranges::any_of(*unloadOperations, [name = RootName(root)](const std::shared_ptr<SceneOperation>& op) {
        return op->SceneName == name;
    });
}

bool ScenesLoader::HasUnloadUnderWay(Ref<RootObject> root) {
    return root && (root->bClosing || HasPendingUnload(*root));
}

std::vector<Ref<RootObject>> ScenesLoader::GetLoadedScenesByType(SceneType type) {
    if (type != SceneType::Any) return GetLoadedScenesByTypes(std::vector{type});
    // For Any, each registered type passes, the singletons root included, and a pending unload is
    // the one thing that excludes a root; bClosing is not tested here.
    Roots roots;
    for (const Ref<RootObject> root : LoadedScenes()) {
        if (root && !HasPendingUnload(*root)) roots.push_back(root);
    }
    return roots;
}

std::vector<Ref<RootObject>> ScenesLoader::GetLoadedScenesByTypes(SceneType first, SceneType second) {
    return GetLoadedScenesByTypes(std::vector{first, second});
}

std::vector<Ref<RootObject>> ScenesLoader::GetLoadedScenesByTypes(const std::vector<SceneType>& types) {
    Roots roots;
    for (const Ref<RootObject> root : LoadedScenes()) {
        if (root && IsOfAny(*root, types) && !root->bClosing && !HasPendingUnload(*root)) roots.push_back(root);
    }
    return roots;
}

Ref<RootObject> ScenesLoader::CreateRootObject(std::string name) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    Scenes::KeepAcrossLoads(*object);
    return object->AddComponent<RootObject>();
}

Ref<RootObject> ScenesLoader::CreateRootObject(std::string name, SceneType type) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    Scenes::KeepAcrossLoads(*object);
    // An inactive object holds back the component's creation until SetActive(true). By then the
    // type is set, which matters because creation reads it and registers the root; otherwise the
    // root would be announced as a GameLevel, the default.
    object->SetActive(false);
    const Ref<RootObject> root = object->AddComponent<RootObject>();
    root->sceneType = type;
    object->SetActive(true);
    return root;
}

Ref<RootObject> ScenesLoader::MoveRootObjects(Ref<RootObjects> roots) {
    // The new root registers and raises its load events inside this call, so their listeners see
    // it before the listed objects are its children.
    const Ref<RootObject> root = CreateRootObject(roots->SceneName);
    for (const Ref<SceneObject> object : roots->Root_Objects) {
        if (object) object->SetParent(root->Owner());
    }
    return root;
}

std::shared_ptr<SceneOperation> ScenesLoader::LoadScene(SceneToLoad request, bool sync) {
    std::shared_ptr<SceneOperation> operation;
    if (AddressablesManager::IsAddressableScene(request.SceneName)) {
        operation = std::make_shared<SceneOperationLoadAddressable>(sync);
    } else {
        operation = std::make_shared<SceneOperationLoad>(sync);
    }
    // Filled in before the request is moved away on the next line. The request must be on record
    // before the scene's root appears, or the root would keep its authored type.
    operation->SetSceneName(request.SceneName)->SetSceneType(request.SceneType)->SetIsAdditive(request.IsAdditive);
    scenesToLoad_.push_back(std::move(request));
    LoadScene(operation);
    WatchLoadOperation(operation);
    return operation;
}

void ScenesLoader::LoadScene(std::shared_ptr<SceneOperationBase> operation) {
    if (operation) StartRoutine(PollProgress(std::move(operation)));
}

void ScenesLoader::Addressable_LoadScene(std::shared_ptr<SceneOperationBase> operation) {
    LoadScene(std::move(operation));
}

// Holds its own share of the operation, so the operation lives until it is done. Each pass waits a
// frame before UpdateProgress, which lets LoadScene attach its handlers after starting this
// routine. An operation that nobody has run yet is polled as well.
Routine ScenesLoader::PollProgress(std::shared_ptr<SceneOperationBase> operation) {
    while (!operation->IsDone()) {
        co_await NextFrame();
        operation->UpdateProgress();
    }
}

void ScenesLoader::WatchLoadOperation(const std::shared_ptr<SceneOperationBase>& operation) {
    operation->OnRunEvent.Add(this, &ScenesLoader::HandleLoadRun);
    operation->OnFinishEvent.Add(this, &ScenesLoader::HandleLoadFinish);
}

void ScenesLoader::UnwatchLoadOperation(const std::shared_ptr<SceneOperationBase>& operation) {
    operation->OnRunEvent.Remove(this, &ScenesLoader::HandleLoadRun);
    operation->OnFinishEvent.Remove(this, &ScenesLoader::HandleLoadFinish);
}

void ScenesLoader::HandleLoadRun(std::shared_ptr<SceneOperationBase> operation) {
    OnLevelLoadStart.Raise(operation->SceneName, operation->SceneType, operation->IsAdditive);
    OnSceneLoadStart.Raise(operation);
}

// Drops one request per failed load, so when two requests share the name, the older goes and the
// other keeps waiting. On success the request is left to OnRootObjectsMoved.
void ScenesLoader::HandleLoadFinish(std::shared_ptr<SceneOperationBase> operation) {
    // A failed load never brings a root, so its request would wait for ever.
    if (operation->IsFail()) {
        const auto request = std::ranges::find(scenesToLoad_, operation->SceneName, &SceneToLoad::SceneName);
        if (request != scenesToLoad_.end()) scenesToLoad_.erase(request);
    }
    OnSceneLoadEnd.Raise(operation);
    UnwatchLoadOperation(operation);
}

// Leaves bClosing as it is, unlike UnloadSceneForce; the root counts as leaving through the
// pending operation alone.
std::shared_ptr<SceneOperation> ScenesLoader::UnloadScene(Ref<RootObject> scene, bool /*bManualRunOperation*/) {
    if (!scene) {
        Log::Error("SceneManager.UnloadScene AddOperation: Scene = null", this);
        return nullptr;
    }
    if (RootName(*scene) == SceneOperation::_specialSceneName) return nullptr;
    OnSceneStartUnload.Raise(scene);
    return UnloadSceneImmediate(scene);
}

std::shared_ptr<SceneOperation> ScenesLoader::UnloadSceneForce(Ref<RootObject> scene) {
    if (!scene) {
        Log::Error("SceneManager.UnloadScene: Scene = null", this);
        return nullptr;
    }
    if (scene->bClosing) {
        Log::Error(fmt::format("SceneManager.UnloadScene: {} - Scene.bClosing = true - trying to unload the same "
                               "scene twice.",
                               RootName(*scene)),
                   this);
        return nullptr;
    }
    if (RootName(*scene) == SceneOperation::_specialSceneName) return nullptr;
    OnSceneStartUnload.Raise(scene);
    // Set after the start event, whose listeners still see the root as open, and before the
    // operation is made, so that listeners of OnUnloadOperationCreated see it closing.
    scene->bClosing = true;
    return UnloadSceneImmediate(scene);
}

std::shared_ptr<SceneOperation> ScenesLoader::UnloadSceneImmediate(Ref<RootObject> scene) {
    const auto operation = std::make_shared<SceneOperationUnload>(scene);
    const std::string name = RootName(*scene);
    operation->SetSceneName(name);
    // Registered before the event below, so that listeners asking HasUnloadUnderWay or the by-type
    // queries already find this root on its way out.
    unloadOperations->push_back(operation);
    operation->OnFinishEvent.Add(this, &ScenesLoader::OnFinishUnload);
    OnUnloadOperationCreated.Raise(scene, operation);
    scenesToUnload_.push_back(name);
    return operation;
}

void ScenesLoader::OnFinishUnload(std::shared_ptr<SceneOperationBase> operation) {
    operation->OnFinishEvent.Remove(this, &ScenesLoader::OnFinishUnload);
    // One name goes per finished operation: if two unloads of the same name exist, IsSceneToUnload
    // stays true until the second finishes. The operation list is matched by identity instead.
    Lists::RemoveFirst(scenesToUnload_, operation->SceneName);
    std::erase_if(*unloadOperations, [&operation](const auto& entry) { return entry == operation; });
}

std::vector<std::shared_ptr<SceneOperation>> ScenesLoader::UnloadScenes(std::optional<std::string> ignoredScene,
                                                                        SceneType unloadType, bool bUnloadMenu) {
    // Selected in full before the first unload is made, since the events raised by UnloadScene run
    // listeners that could change the registry during the walk.
    Roots selected;
    for (const Ref<RootObject> root : LoadedScenes()) {
        if (!root || root->BackgroundNotification || root->sceneType == SceneType::Singletons) continue;
        const std::string name = RootName(*root);
        if (IsSceneToUnload(name) || (ignoredScene && name == *ignoredScene)) continue;
        if (unloadType == SceneType::Any || root->sceneType == unloadType) selected.push_back(root);
    }
    // Happens even when no scene was selected.
    if (bUnloadMenu) ResetMenuComparer();

    std::vector<std::shared_ptr<SceneOperation>> operations;
    for (const Ref<RootObject> root : selected) {
        const std::shared_ptr<SceneOperation> operation = UnloadScene(root);
        if (!operation) continue;
        operation->SetSceneName(RootName(*root));
        // Links each operation to the one before it. For roots A, B and C where B is the
        // keep-alive scene, UnloadScene gives none for B, so A is linked straight to C and two
        // operations are returned.
        if (!operations.empty()) operations.back()->SetmNext(operation);
        operations.push_back(operation);
    }
    return operations;
}

bool ScenesLoader::IsSceneToLoad(std::string_view sceneName) const {
    return std::ranges::any_of(scenesToLoad_,
                               [sceneName](const SceneToLoad& request) { return request.SceneName == sceneName; });
}

bool ScenesLoader::IsSceneToUnload(std::string_view sceneName) const {
    return std::ranges::find(scenesToUnload_, sceneName) != scenesToUnload_.end();
}

Ref<SceneObject> ScenesLoader::GetSingletonsRoot() {
    if (singletonsRoot_) return &singletonsRoot_->Owner();
    const Ref<SceneObject> object = SceneObject::Create("(singletons)");
    Scenes::KeepAcrossLoads(*object);
    object->SetActive(false);
    // Known before its creation runs: the start-up steps of that creation ask for singletons, which go under it.
    singletonsRoot_ = object->AddComponent<RootObject>();
    singletonsRoot_->sceneType = SceneType::Singletons;
    // Added by hand because a root of type Singletons returns from its creation before it would
    // register. It therefore raises no load events, although its destruction does go through
    // OnRootObjectDestroy.
    LoadedScenes().push_back(singletonsRoot_);
    object->SetActive(true);
    return object;
}

void ScenesLoader::AddSingleton(SceneObject& object) { object.SetParent(GetSingletonsRoot()); }

// The root is listed first, so listeners can already look it up by name. The requested type is
// applied before the events because they depend on it: a root authored as GameLevel but requested
// as Interface does not raise OnGameLevelSceneLoad. Erasing the request makes each one serve a
// single root.
void ScenesLoader::OnRootObjectsMoved(Ref<RootObject> root) {
    LoadedScenes().push_back(root);
    const std::string name = RootName(*root);
    const auto request = std::ranges::find(scenesToLoad_, name, &SceneToLoad::SceneName);
    if (request != scenesToLoad_.end()) {
        root->sceneType = request->SceneType;
        scenesToLoad_.erase(request);
    }
    OnSceneLoad.Raise(root);
    if (root->sceneType == SceneType::GameLevel) OnGameLevelSceneLoad.Raise(root);
    OnScenePostLoad.Raise(root);
}

// Unlisted before the events, so listeners no longer find this root in the registry but can still
// read its type and name from the argument. Pending unload records are not touched here; they last
// until the operation finishes.
void ScenesLoader::OnRootObjectDestroy(Ref<RootObject> root) {
    Lists::RemoveFirst(LoadedScenes(), root);
    OnSceneUnload.Raise(root);
    if (root->sceneType == SceneType::GameLevel) OnGameLevelSceneUnload.Raise(root);
    OnScenePostUnload.Raise(root);
}

} // namespace VX
