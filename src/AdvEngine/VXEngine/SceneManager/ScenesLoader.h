#pragma once

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

class RootObjects;
class SceneOperation;
class SceneOperationBase;

/// The registry of loaded scenes and the source of the scene events that the rest of the game listens to. It makes
/// the load and unload operations (the game scenes manager runs them) and owns the singletons root "(singletons)".
class ScenesLoader : public SingletonMB<ScenesLoader> {
public:
    using SceneType = RootObject::SceneType;

    /// A load waiting for its scene's root to appear.
    struct SceneToLoad {
        std::string SceneName;
        RootObject::SceneType SceneType = RootObject::SceneType::Any;
        bool IsAdditive = true;
    };

    using SceneProcessHandler = Callback<Ref<RootObject>>;
    using LevelLoadHandler = Callback<Ref<RootObject>>;
    using LevelLoadStartHandler = Callback<std::string, SceneType, bool>;
    using SceneUnloadStartHandler = Callback<Ref<RootObject>>;
    using SceneRunOperationHandler = Callback<std::shared_ptr<SceneOperationBase>>;
    using UnloadOperationCreatedHandler = Callback<Ref<RootObject>, std::shared_ptr<SceneOperation>>;

    // The scene events, in the order the Raise comments give for one scene.
    /// A load made by LoadScene starts running: name, type, additive flag.
    static inline StaticEvent<std::string, SceneType, bool> OnLevelLoadStart;
    /// Right after OnLevelLoadStart, with the operation.
    static inline StaticEvent<std::shared_ptr<SceneOperationBase>> OnSceneLoadStart;
    /// A root registered: first of the three load events.
    static inline StaticEvent<Ref<RootObject>> OnSceneLoad;
    /// The registered root is a game level.
    static inline StaticEvent<Ref<RootObject>> OnGameLevelSceneLoad;
    /// Last of the three load events.
    static inline StaticEvent<Ref<RootObject>> OnScenePostLoad;
    /// A load made by LoadScene has finished.
    static inline StaticEvent<std::shared_ptr<SceneOperationBase>> OnSceneLoadEnd;
    /// An unload operation is about to be made for the root.
    static inline StaticEvent<Ref<RootObject>> OnSceneStartUnload;
    /// The unload operation has been made and registered.
    static inline StaticEvent<Ref<RootObject>, std::shared_ptr<SceneOperation>> OnUnloadOperationCreated;
    /// A root was destroyed: first of the three unload events.
    static inline StaticEvent<Ref<RootObject>> OnSceneUnload;
    /// The destroyed root was a game level.
    static inline StaticEvent<Ref<RootObject>> OnGameLevelSceneUnload;
    /// Last of the three unload events.
    static inline StaticEvent<Ref<RootObject>> OnScenePostUnload;

    // Queries.
    /// The name of the object's top-level ancestor (the scene's root), or "NULL" for no object.
    static std::string GetSceneName(Ref<SceneObject> transform);
    /// The root on the object's top-level ancestor, or none.
    static Ref<RootObject> GetSceneRoot(Ref<SceneObject> transform);
    /// The first registered root of exactly this name, or none.
    static Ref<RootObject> GetLoadedScene(std::string_view sceneName);
    /// With `withPreloadScene`, a pending load request of the name counts too.
    static bool IsSceneLoaded(std::string_view sceneName, bool withPreloadScene = false);
    /// Registered roots with no unload under way; for a type other than Any, only those of it that are not closing.
    static std::vector<Ref<RootObject>> GetLoadedScenesByType(SceneType type);
    static std::vector<Ref<RootObject>> GetLoadedScenesByTypes(SceneType first, SceneType second);
    static std::vector<Ref<RootObject>> GetLoadedScenesByTypes(const std::vector<SceneType>& types);
    /// The root is closing, or an unload of its scene exists and has not finished.
    static bool HasUnloadUnderWay(Ref<RootObject> root);

    /// A new persistent root object with the default type; its creation runs inside the call.
    static Ref<RootObject> CreateRootObject(std::string name);
    static Ref<RootObject> CreateRootObject(std::string name, SceneType type);
    /// Gathers the listed objects under a new root named after the component's SceneName.
    static Ref<RootObject> MoveRootObjects(Ref<RootObjects> roots);

    // Operations. None of them runs what it makes.
    /// Records the request and answers its load operation.
    std::shared_ptr<SceneOperation> LoadScene(SceneToLoad request, bool sync);
    /// Polls the operation's progress once per frame until it finishes.
    void LoadScene(std::shared_ptr<SceneOperationBase> operation);
    void Addressable_LoadScene(std::shared_ptr<SceneOperationBase> operation);
    /// None for a missing root (logged) or the keep-alive scene.
    std::shared_ptr<SceneOperation> UnloadScene(Ref<RootObject> scene, bool bManualRunOperation = false);
    /// Also refuses a closing root (logged), and marks the root closing.
    std::shared_ptr<SceneOperation> UnloadSceneForce(Ref<RootObject> scene);
    std::shared_ptr<SceneOperation> UnloadSceneImmediate(Ref<RootObject> scene);
    /// One unload per selected root, chained in registration order; empty when nothing is selected.
    std::vector<std::shared_ptr<SceneOperation>> UnloadScenes(std::optional<std::string> ignoredScene,
                                                              SceneType unloadType, bool bUnloadMenu);

    /// A pending request has exactly this name.
    bool IsSceneToLoad(std::string_view sceneName) const;
    /// An unload of this name exists and has not finished.
    bool IsSceneToUnload(std::string_view sceneName) const;
    const std::vector<SceneToLoad>& ScenesToLoad() const { return scenesToLoad_; }

    /// The object of the singletons root "(singletons)", made on first use (and again if it has been destroyed).
    Ref<SceneObject> GetSingletonsRoot();
    Ref<RootObject> SingletonsRoot() const { return singletonsRoot_; }
    void SetSingletonsRoot(Ref<RootObject> root) { singletonsRoot_ = root; }
    /// Puts the object under the singletons root.
    void AddSingleton(SceneObject& object);

    // From every root's creation and destruction.
    void OnRootObjectsMoved(Ref<RootObject> root);
    void OnRootObjectDestroy(Ref<RootObject> root);

private:
    void WatchLoadOperation(const std::shared_ptr<SceneOperationBase>& operation);
    void UnwatchLoadOperation(const std::shared_ptr<SceneOperationBase>& operation);
    void HandleLoadRun(std::shared_ptr<SceneOperationBase> operation);
    void HandleLoadFinish(std::shared_ptr<SceneOperationBase> operation);
    void OnFinishUnload(std::shared_ptr<SceneOperationBase> operation);
    static bool HasPendingUnload(const RootObject& root);
    Routine PollProgress(std::shared_ptr<SceneOperationBase> operation);

    Ref<RootObject> singletonsRoot_;
    std::vector<SceneToLoad> scenesToLoad_;
    std::vector<std::string> scenesToUnload_;
};

} // namespace VX
