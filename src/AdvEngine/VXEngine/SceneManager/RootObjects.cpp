/*
 * Creates the start-up singletons from a resource list, at most once per run. Both this
 * component's creation and that of ordinary scene roots ask for it, and whichever comes first does
 * the work.
 */
#include "AdvEngine/VXEngine/SceneManager/RootObjects.h"

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/SingletonsList.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"
#include "Engine/Content/Resources.h"

ENGINE_TYPE(VX::RootObjects, Engine::Component, Root_Objects, SceneName, SceneRoot);
ENGINE_TYPE(VX::SingletonsList, Engine::Asset, Singletons);

namespace VX {
namespace {

RunStatic<bool> singletonsInitialized;

} // namespace

void RootObjects::OnCreate() { InitializeSingletons(); }

bool RootObjects::SingletonsInitialized() { return *singletonsInitialized; }

void RootObjects::InitializeSingletons() {
    // Set before the loop, because a root created by one of the singletons calls back into this
    // method and must return at once. A missing list is therefore not tried again either.
    if (std::exchange(*singletonsInitialized, true)) return;
    const Ref<SingletonsList> list = Resources::Load<SingletonsList>("SingletonsList");
    if (!list) {
        Log::Error("Cann't load resource \"SingletonsList\". You need to copy template of it from "
                   "VXEngine/Singleton/SingletonsListTemplate.asset in your project");
        return;
    }
    // The result is ignored: a name that fails is logged and the rest are still created.
    for (const std::string& name : list->Singletons) InitializeSingletons(name);
}

bool RootObjects::InitializeSingletons(const std::string& singleton_name) {
    if (!Types::Find(singleton_name)) {
        Log::Error("Cann't find Type: " + singleton_name);
        return false;
    }
    if (!Singletons::CreateByName(singleton_name)) {
        Log::Error("Cann't find CreateSingletoneInstance method in " + singleton_name + " class");
        return false;
    }
    return true;
}

} // namespace VX
