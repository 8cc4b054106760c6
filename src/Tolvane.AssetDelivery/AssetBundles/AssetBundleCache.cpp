/*
 * Serves bundles by name from one shared map. TryLoadBundle reuses an entry only while its hash
 * matches and its bundle is still loaded; otherwise it takes the bundle from the resource and
 * replaces the entry. A resource without options gets null, since the options supply the key.
 */
#include "Tolvane.AssetDelivery/AssetBundles/AssetBundleCache.h"

#include "Tolvane.AssetDelivery/ResourceProviders/ModularAssetBundleResource.h"

namespace Tolvane::AssetDelivery {
namespace {

Engine::RunStatic<std::map<std::string, LoadedAssetBundle>> cache;

} // namespace

std::map<std::string, LoadedAssetBundle>& AssetBundleCache::assetBundles() { return *cache; }

std::shared_ptr<Engine::Bundle> AssetBundleCache::TryLoadBundle(ModularAssetBundleResource& resource) {
    const std::optional<AssetBundleRequestOptions>& options = resource.Options();
    if (!options) return nullptr;
    const auto found = cache->find(options->BundleName);
    if (found != cache->end() && found->second.Matches(options->Hash) && found->second.assetBundle &&
        found->second.assetBundle->IsLoaded()) {
        return found->second.assetBundle;
    }
    // A null bundle is stored too, but the check above passes over such an entry, so the next call
    // asks the resource again.
    std::shared_ptr<Engine::Bundle> bundle = resource.GetAssetBundle();
    (*cache)[options->BundleName] = LoadedAssetBundle{
        .bundleName = options->BundleName, .hash = options->Hash, .crc = options->Crc, .assetBundle = bundle};
    return bundle;
}

std::vector<std::shared_ptr<Engine::Bundle>>
AssetBundleCache::LoadBundles(const std::vector<std::shared_ptr<ModularAssetBundleResource>>& resources) {
    for (const auto& resource : resources) TryLoadBundle(*resource);
    std::vector<std::shared_ptr<Engine::Bundle>> loaded;
    // The answer is the whole cache in name order, including bundles from earlier calls.
    for (const auto& [name, entry] : *cache) loaded.push_back(entry.assetBundle);
    return loaded;
}

void AssetBundleCache::UnloadBundles(const std::vector<std::shared_ptr<ModularAssetBundleResource>>& resources) {
    for (const auto& resource : resources) {
        // Erasing drops only the cache's share of the bundle; other holders keep theirs.
        if (resource->Options()) cache->erase(resource->Options()->BundleName);
    }
}

} // namespace Tolvane::AssetDelivery
