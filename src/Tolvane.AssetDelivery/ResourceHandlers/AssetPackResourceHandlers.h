#pragma once

#include "Tolvane.AssetDelivery/ResourceHandlers/AssetBundleResourceHandler.h"

#include "Engine/Services/Net/PackStore.h"

namespace Tolvane::AssetDelivery {

/// Bundles inside device asset packs: "RUNTIME/.../NAME.bundle" where NAME is a pack of the configuration.
class AssetPackAssetBundleResourceHandlerBase : public AssetBundleResourceHandlerBase {
public:
    bool IsValidPath(const std::string& path) override;
    void Unload() override;

protected:
    void BeginOperation(const std::string& path) override;
    virtual void BeginOperationImpl(const std::string& assetPackName) = 0;

    std::shared_ptr<Engine::PackRequest> playAssetPackRequest;
};

/// Retrieves the pack, downloading it when needed, then opens the bundle inside it in the background.
class AssetPackAsyncAssetBundleResourceHandler : public AssetPackAssetBundleResourceHandlerBase {
protected:
    void BeginOperationImpl(const std::string& assetPackName) override;

private:
    void OnRetrieved();
};

/// Opens the bundle of a pack that is already on the device inside the call; fails otherwise.
class AssetPackSyncAssetBundleResourceHandler : public AssetPackAssetBundleResourceHandlerBase {
protected:
    void BeginOperationImpl(const std::string& assetPackName) override;
};

} // namespace Tolvane::AssetDelivery
