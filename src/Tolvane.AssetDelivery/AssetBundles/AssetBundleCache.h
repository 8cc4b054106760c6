/*
 * Declares a static cache from bundle names to bundles, each kept with the hash and CRC of its
 * request. Lookup goes by name first and then by hash, so a bundle whose hash has changed is not
 * served from its old entry.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/Services/Bundles/Bundle.h"

#include <map>

namespace Tolvane::AssetDelivery {

class ModularAssetBundleResource;

struct LoadedAssetBundle {
    std::string bundleName;
    std::string hash;
    uint32_t crc = 0;
    std::shared_ptr<Engine::Bundle> assetBundle;

    /// Releases nothing: bundles loaded here stay for the run.
    void Unload() {}
    // Compares the hash alone; the CRC takes no part.
    bool Matches(std::string_view otherHash) const { return hash == otherHash; }
};

/// The bundles served, by bundle name.
class AssetBundleCache {
public:
    // All members are static, so no object is ever needed.
    AssetBundleCache() = delete;

    static std::shared_ptr<Engine::Bundle> TryLoadBundle(ModularAssetBundleResource& resource);
    static std::vector<std::shared_ptr<Engine::Bundle>>
    LoadBundles(const std::vector<std::shared_ptr<ModularAssetBundleResource>>& resources);
    static void UnloadBundles(const std::vector<std::shared_ptr<ModularAssetBundleResource>>& resources);
    static std::map<std::string, LoadedAssetBundle>& assetBundles();
};

} // namespace Tolvane::AssetDelivery
