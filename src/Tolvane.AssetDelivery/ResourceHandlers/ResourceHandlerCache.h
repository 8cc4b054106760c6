#pragma once

#include "Engine/Engine.h"
#include "Engine/Services/Bundles/Bundle.h"

#include <map>

namespace Tolvane::AssetDelivery {

/// Bundle loads by file path, so that a file that has produced a bundle is not loaded again.
class ResourceHandlerCache {
public:
    ResourceHandlerCache() = delete;

    static std::map<std::string, std::shared_ptr<Engine::BundleRequest>, std::less<>>& OperationsCache();
    /// A cached load whose bundle is still mounted; none otherwise.
    static std::shared_ptr<Engine::BundleRequest> Find(const std::string& path);
};

} // namespace Tolvane::AssetDelivery
