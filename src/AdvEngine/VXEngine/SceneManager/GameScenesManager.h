#pragma once

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

class SceneController;
class SceneOperation;
class SceneOperationBase;

/// Where the game asks for scenes to be loaded or unloaded: levels, panels and cutscenes, by type, root or name. It
/// builds the operations through the scenes loader, chains them and hands the first of each chain to its controller,
/// which runs them at the end of the frame. "Manual" means the operation is made but not handed over.
class GameScenesManager : public SingletonMB<GameScenesManager> {
public:
    using SceneType = RootObject::SceneType;
    using Operation = std::shared_ptr<SceneOperation>;
    using Operations = std::vector<Operation>;
    using AllScenesUnloadHandler = Callback<>;
    using AllLevelsUnloadHandler = Callback<>;

    /// An unload of all scenes has finished.
    static inline StaticEvent<> OnAllScenesUnload;
    /// For the end of an unload of all levels; nothing raises it.
    static inline StaticEvent<> OnAllLevelsUnload;

    // Loading.
    Operation Load(std::string levelName, bool isAdditive, bool manualRun, SceneType sceneType, bool sync);
    /// None when the gameplay menu takes the name: it shows that menu instead.
    Operation LoadSceneByType(std::string sceneName, SceneType sceneType, bool manualRunOperation, bool sync);
    Operation LoadPanel(std::string panelName, bool manualRunOperation = false);
    Operation LoadCutscene(std::string cutsceneName);
    /// Beside the others when additive; otherwise once the main scene and all others have been unloaded. None when
    /// the gameplay menu takes the name.
    Operation DedicatedLoad(std::string sceneName, SceneType sceneType, std::string mainScene, bool additive,
                            bool force, bool sync);
    /// Loads the scene, then unloads the main scene once the load has finished.
    Operation SeamlessSwapSceneLoad(std::string sceneName, SceneType sceneType, std::string mainScene, bool sync);

    // Unloading.
    /// Without force the scene's fade-out effects play first. Answers the unload operation, or none.
    Operation Unload(Ref<RootObject> sceneRootObject, bool bForce, bool manualRun);
    /// None when no root has that name. With force the root's object is deactivated at once.
    Operation UnloadByName(std::string_view sceneName, bool force, bool manualRunOperation = false);
    void UnloadByRoot(Ref<RootObject> scene, bool bForce, bool manualRunOperation = false);
    Operation UnloadLevelForce(Ref<RootObject> root);
    /// One chain over every scene of the type; without force one fade heads it.
    Operations UnloadAllByType(SceneType unloadType, bool bForce, bool bUnloadMenu,
                               std::optional<std::string> ignoredScene, bool manualRun);
    /// Raises OnAllScenesUnload when the last of them has been unloaded, or at once when there is none.
    Operations UnloadAllScenes(bool isUnloadMenu);
    Operations UnloadAllGameLevels(std::optional<std::string> ignoredScene);
    Operations UnloadAllPanels();
    void UnloadAllCutscenes();

    /// Hands the operation to the controller.
    void StartOperation(std::shared_ptr<SceneOperationBase> operation);
    Ref<SceneController> Controller() const { return _sceneController; }

private:
    void OnCreate() override;

    Ref<SceneController> _sceneController;
};

} // namespace VX
