#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class AddressableContentPackage;

/// The content packs, in download order: the last one's arrival is announced as the end of all downloads.
class AddressablesSettings : public Asset {
public:
    std::vector<Ref<AddressableContentPackage>> AddressablePackages;

    bool IsAddressableScene(std::string_view sceneName) const;
    /// The first pack that lists the scene, or none.
    Ref<AddressableContentPackage> GetPackBySceneName(std::string_view sceneName) const;
    /// The pack names, for authoring tools.
    std::vector<std::string> ToStringList() const;
};

} // namespace VX
