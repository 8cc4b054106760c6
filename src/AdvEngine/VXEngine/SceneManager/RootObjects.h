#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class RootObject;

/// Creates the start-up singletons, and lists objects that ScenesLoader::MoveRootObjects gathers under a new root.
class RootObjects : public Engine::Component {
public:
    std::vector<Ref<SceneObject>> Root_Objects;
    /// The name of the root that MoveRootObjects makes.
    std::string SceneName;
    Ref<RootObject> SceneRoot;

    /// Once per run: creates every singleton of the resource "SingletonsList", in its order.
    static void InitializeSingletons();
    /// Creates one singleton by its full type name; false when the name is unknown or not a singleton.
    static bool InitializeSingletons(const std::string& singleton_name);

    /// Set once the start-up singletons have been created, or their creation attempted.
    static bool SingletonsInitialized();

private:
    void OnCreate() override;
};

} // namespace VX
