#pragma once

#include "Engine/Engine.h"
#include "Engine/Services/Bundles/KeyedAssets.h"

namespace Tolvane::AssetDelivery {

/// How a bundle is to be fetched, from the catalog entry's "options".
struct AssetBundleRequestOptions {
    std::string Hash;
    uint32_t Crc = 0;
    int Timeout = 0;
    int RedirectLimit = 0;
    int RetryCount = 0;
    std::string BundleName;

    /// None when the location's catalog entry has no options.
    static std::optional<AssetBundleRequestOptions> Of(const Engine::BundleLocation& location);
};

/// One request of the keyed assets for a bundle.
struct ProvideHandle {
    Engine::BundleLocation Location;
    std::shared_ptr<Engine::BundleRequest> Request;
};

class IAssetBundleResourceHandler;

/// Handler, bundle (none on failure) and error (empty on success).
using BundleHandledCallback =
    Engine::Callback<std::shared_ptr<IAssetBundleResourceHandler>, std::shared_ptr<Engine::Bundle>, std::string>;

class IAssetBundleResourceHandler : public std::enable_shared_from_this<IAssetBundleResourceHandler> {
public:
    virtual ~IAssetBundleResourceHandler() = default;
    /// Accepts the request and begins to load when it recognises the bundle's path.
    virtual bool TryBeginOperation(ProvideHandle handle, std::optional<AssetBundleRequestOptions> options,
                                   BundleHandledCallback completed) = 0;
    virtual void Unload() = 0;
};

/// What the handlers share: the path, the options, and the engine's bundle load under way.
class AssetBundleResourceHandlerBase : public IAssetBundleResourceHandler {
public:
    bool TryBeginOperation(ProvideHandle handle, std::optional<AssetBundleRequestOptions> options,
                           BundleHandledCallback completed) override;
    void Unload() override;
    const std::optional<AssetBundleRequestOptions>& Options() const { return m_Options; }

    virtual bool IsValidPath(const std::string& path) = 0;
    virtual float PercentComplete() const;

protected:
    virtual void BeginOperation(const std::string& path) = 0;

    uint32_t OptionsCrc() const { return m_Options ? m_Options->Crc : 0; }
    /// Completes with the bundle, or with "Assetbundle failed to load." when there is none.
    void Complete(std::shared_ptr<Engine::Bundle> bundle);
    void CompleteWithError(std::string error);
    /// Uses the cached load of the file, or starts one and caches it once it has produced a bundle.
    void LoadThroughCache(const std::filesystem::path& file, Engine::ArchivePlace place);
    void CompleteWhenLoaded();

    BundleHandledCallback m_CompletedCallback;
    ProvideHandle m_ProvideHandle;
    std::shared_ptr<Engine::BundleRequest> m_RequestOperation;
    std::optional<AssetBundleRequestOptions> m_Options;
};

} // namespace Tolvane::AssetDelivery
