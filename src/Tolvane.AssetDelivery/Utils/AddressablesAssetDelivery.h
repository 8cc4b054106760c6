#pragma once

#include "Engine/Engine.h"
#include "Engine/Services/Bundles/KeyedAssets.h"

namespace Tolvane::AssetDelivery {

class AssetPackBundleConfig;
class DownloadSizeAsyncOperation;

/// Which device asset packs keyed assets need, and how much of them is still to download.
class AddressablesAssetDelivery {
public:
    AddressablesAssetDelivery() = delete;

    /// The download progress last seen by the asynchronous asset-pack handler.
    static float Progress();
    static void SetProgress(float progress);
    /// Makes the synchronous provider use the synchronous handlers.
    static void SetHandleSynchronously(bool synchronously);
    static bool HandleSynchronously();

    static std::shared_ptr<DownloadSizeAsyncOperation> GetDownloadSizeAsync(const std::string& key);
    static std::shared_ptr<DownloadSizeAsyncOperation> GetDownloadSizeAsync(const std::vector<std::string>& keys);

    /// Whether the "AssetPacks" configuration lists the name.
    static bool IsPack(std::string_view name);
    static void TryInitialize();

    /// The bundle locations the keys need, each key's bundle followed by what it depends on.
    static std::vector<Engine::BundleLocation> GetDependencies(const std::vector<std::string>& keys);
    static bool GetResourceLocations(const std::string& key, std::vector<Engine::BundleLocation>& locations);
    static std::string EvaluateKey(const std::string& key);
    /// The last segment of a path split at '\' and '/', cut before its first '.'.
    static std::string GetFileNameWithoutExtension(std::string_view path);

    /// Where bundles shipped with the game are found.
    static std::string RuntimePath();
    /// A bundle location's file path or address: its path, below RuntimePath when relative; "NAME.bundle" when empty.
    static std::string InternalId(const Engine::BundleLocation& location);
    /// Whether a path must be fetched by a web request.
    static bool ShouldUseWebRequest(std::string_view path);
    /// Where the store keeps the copy of asset pack N: its installed archive.
    static std::filesystem::path AssetPackPath(const std::string& pack);
};

} // namespace Tolvane::AssetDelivery
