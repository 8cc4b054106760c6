/*
 * Callers get the containers themselves, not copies, so a change made through one accessor call is
 * seen by the next; keeping the list and the map in step is up to them.
 */
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"

#include "Engine/Services/Bundles/KeyedAssets.h"

namespace VX {
namespace {

RunStatic<std::vector<Ref<RootObject>>> loadedScenes;
RunStatic<std::unordered_map<Ref<RootObject>, std::shared_ptr<Engine::KeyedSceneLoad>>> addressableLoadedScenes;

} // namespace

std::vector<Ref<RootObject>>& ScenesManagementContainer::LoadedScenes() { return *loadedScenes; }

std::unordered_map<Ref<RootObject>, std::shared_ptr<Engine::KeyedSceneLoad>>&
ScenesManagementContainer::AddressableLoadedScenes() {
    return *addressableLoadedScenes;
}

} // namespace VX
