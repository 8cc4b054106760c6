#pragma once

#include "Tolvane.AssetDelivery/ResourceHandlers/AssetBundleResourceHandler.h"

namespace Tolvane::AssetDelivery {

/// Serves one bundle request through the first handler, in order, that recognises the bundle's path.
class ModularAssetBundleResource : public std::enable_shared_from_this<ModularAssetBundleResource> {
public:
    ModularAssetBundleResource(std::vector<std::shared_ptr<IAssetBundleResourceHandler>> modules, bool synchronous)
        : m_Modules(std::move(modules)), m_IsSynchronous(synchronous) {}

    void Start(ProvideHandle handle);
    std::shared_ptr<Engine::Bundle> GetAssetBundle() const { return m_AssetBundle; }
    const std::optional<AssetBundleRequestOptions>& Options() const { return m_Options; }
    /// Forgets the bundle and the handler; the bundle itself stays cached.
    void Unload();

private:
    void OnHandled(std::shared_ptr<IAssetBundleResourceHandler> handler, std::shared_ptr<Engine::Bundle> bundle,
                   std::string error);
    void CompleteRequest();

    std::vector<std::shared_ptr<IAssetBundleResourceHandler>> m_Modules;
    bool m_IsSynchronous = false;
    ProvideHandle m_ProvideHandle;
    std::optional<AssetBundleRequestOptions> m_Options;
    std::shared_ptr<IAssetBundleResourceHandler> m_ActiveHandler;
    std::shared_ptr<Engine::Bundle> m_AssetBundle;
    std::string m_OperationException;
    bool m_Handled = false;
};

} // namespace Tolvane::AssetDelivery
