/*
 * Loads and unloads profile panels by scene name through the scenes manager, asynchronously when
 * loading and without force when unloading.
 */
#include "AdvEngine/VXEngine/Profile/Visual/ProfilePanels.h"

#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

namespace VX::ProfilePanels {

void Load(std::string panelName) {
    GameScenesManager::Instance()->LoadSceneByType(std::move(panelName), GameScenesManager::SceneType::Interface,
                                                   /*manualRunOperation=*/false, /*sync=*/false);
}

void CloseOwn(const Component& component) {
    // The component may sit anywhere below the top object; only that object's name identifies the
    // scene.
    const Ref<SceneObject> root = component.Owner().Root();
    GameScenesManager::Instance()->UnloadByName(root->Name(), /*force=*/false, /*manualRunOperation=*/false);
}

} // namespace VX::ProfilePanels
