#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class RootObject;

/// Scene events raised by the root objects themselves, for listeners that care about no particular loader.
class StaticEvents {
public:
    using SceneLoadHandler = Callback<>;
    using SceneInitializeHandler = Callback<Ref<RootObject>>;

    /// A root other than the singletons root was created.
    static inline StaticEvent<> OnSceneLoaded;
    /// A root started: every object of its scene has been created.
    static inline StaticEvent<Ref<RootObject>> OnSceneInitialized;

    static void SceneLoaded();
    static void SceneInitialized(Ref<RootObject> scene);
};

} // namespace VX
