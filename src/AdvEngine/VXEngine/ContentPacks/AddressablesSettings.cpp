/*
 * Answers scene questions by a linear search through the listed packs, passing over empty entries,
 * and lists the packs' names.
 */
#include "AdvEngine/VXEngine/ContentPacks/AddressablesSettings.h"

#include "AdvEngine/VXEngine/ContentPacks/AddressableContentPackage.h"

ENGINE_TYPE(VX::AddressablesSettings, Engine::Asset, AddressablePackages);

namespace VX {

bool AddressablesSettings::IsAddressableScene(std::string_view sceneName) const {
    return GetPackBySceneName(sceneName) != nullptr;
}

Ref<AddressableContentPackage> AddressablesSettings::GetPackBySceneName(std::string_view sceneName) const {
    for (const Ref<AddressableContentPackage>& pack : AddressablePackages) {
        if (pack && pack->IsSceneExist(sceneName)) return pack;
    }
    return nullptr;
}

std::vector<std::string> AddressablesSettings::ToStringList() const {
    std::vector<std::string> names;
    names.reserve(AddressablePackages.size());
    for (const Ref<AddressableContentPackage>& pack : AddressablePackages) {
        // An empty entry gives an empty name instead of being skipped, so index 2 here is still
        // index 2 in AddressablePackages.
        names.push_back(pack ? pack->AddressablePackName : std::string());
    }
    return names;
}

} // namespace VX
