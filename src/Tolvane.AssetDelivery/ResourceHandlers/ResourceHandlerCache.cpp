#include "Tolvane.AssetDelivery/ResourceHandlers/ResourceHandlerCache.h"

namespace Tolvane::AssetDelivery {
namespace {

Engine::RunStatic<std::map<std::string, std::shared_ptr<Engine::BundleRequest>, std::less<>>> operations;

} // namespace

std::map<std::string, std::shared_ptr<Engine::BundleRequest>, std::less<>>& ResourceHandlerCache::OperationsCache() {
    return *operations;
}

std::shared_ptr<Engine::BundleRequest> ResourceHandlerCache::Find(const std::string& path) {
    const auto found = operations->find(path);
    if (found == operations->end()) return nullptr;
    // The keyed assets unmount a bundle that nothing holds any more; such a file is opened anew.
    if (!found->second->bundle || !found->second->bundle->IsLoaded()) {
        operations->erase(found);
        return nullptr;
    }
    return found->second;
}

} // namespace Tolvane::AssetDelivery
