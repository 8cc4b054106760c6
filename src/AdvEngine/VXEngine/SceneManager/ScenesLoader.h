#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// The registry of the loaded scenes, and the keeper of the persistent "(singletons)" root.
class ScenesLoader : public SingletonMB<ScenesLoader> {
public:
    /// Made on first use; kept across scene loads.
    Ref<SceneObject> GetSingletonsRoot();
    void AddSingleton(SceneObject& object);

private:
    Ref<SceneObject> singletonsRoot_;
};

} // namespace VX
