#pragma once

#include "AdvEngine/Game.h"

#include <unordered_map>

namespace Engine {
class KeyedSceneLoad;
}

namespace VX {

class RootObject;

/// The registry of the scene framework, shared by the loader and the operations.
class ScenesManagementContainer {
public:
    /// The registered roots in registration order, the singletons root included.
    static std::vector<Ref<RootObject>>& LoadedScenes();
    /// Roots of content-pack scenes, with the load that brought them in, for their unload.
    static std::unordered_map<Ref<RootObject>, std::shared_ptr<Engine::KeyedSceneLoad>>& AddressableLoadedScenes();
};

} // namespace VX
