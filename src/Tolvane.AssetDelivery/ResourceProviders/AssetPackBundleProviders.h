#pragma once

#include "Tolvane.AssetDelivery/ResourceProviders/ModularAssetBundleResource.h"

namespace Tolvane::AssetDelivery {

/// Bundle providers that the keyed assets' catalog names per bundle ("provider": "AssetPackBundleAsyncProvider").
class AssetPackBundleAsyncProvider {
public:
    static constexpr std::string_view NAME = "AssetPackBundleAsyncProvider";
    static std::shared_ptr<Engine::BundleRequest> Provide(const Engine::BundleLocation& location);
};

class AssetPackBundleSyncProvider {
public:
    static constexpr std::string_view NAME = "AssetPackBundleSyncProvider";
    static std::shared_ptr<Engine::BundleRequest> Provide(const Engine::BundleLocation& location);
    static std::vector<std::shared_ptr<IAssetBundleResourceHandler>> GetModules();
};

/// Makes both providers known to the keyed assets.
void RegisterProviders();

} // namespace Tolvane::AssetDelivery
