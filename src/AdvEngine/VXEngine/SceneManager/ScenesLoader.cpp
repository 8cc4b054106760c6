#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(VX::ScenesLoader, Engine::Component);

namespace VX {

Ref<SceneObject> ScenesLoader::GetSingletonsRoot() {
    if (singletonsRoot_) return singletonsRoot_;
    singletonsRoot_ = SceneObject::Create("(singletons)");
    Scenes::KeepAcrossLoads(*singletonsRoot_);
    return singletonsRoot_;
}

void ScenesLoader::AddSingleton(SceneObject& object) { object.SetParent(GetSingletonsRoot()); }

} // namespace VX
