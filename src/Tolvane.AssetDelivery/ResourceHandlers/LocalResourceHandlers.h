#pragma once

#include "Tolvane.AssetDelivery/ResourceHandlers/AssetBundleResourceHandler.h"

namespace Tolvane::AssetDelivery {

/// A bundle file on the device, or the copy of it that the store keeps in its asset pack.
class LocalAsyncAssetBundleResourceHandler : public AssetBundleResourceHandlerBase {
public:
    bool IsValidPath(const std::string& path) override;
    /// The store's copy: the installed archive of the pack named like the file.
    static std::filesystem::path PackCopyPath(const std::string& path);

protected:
    void BeginOperation(const std::string& path) override;
};

/// A bundle file on the device, opened inside the call.
class LocalSyncAssetBundleResourceHandler : public AssetBundleResourceHandlerBase {
public:
    bool IsValidPath(const std::string& path) override;
    float PercentComplete() const override { return 1; }

protected:
    void BeginOperation(const std::string& path) override;
};

/// A bundle inside the application package: "jar:" and a path below the package folder.
class JarAsyncAssetBundleResourceHandler : public AssetBundleResourceHandlerBase {
public:
    static constexpr std::string_view PREFIX = "jar:";

    bool IsValidPath(const std::string& path) override;

protected:
    void BeginOperation(const std::string& path) override;
};

} // namespace Tolvane::AssetDelivery
