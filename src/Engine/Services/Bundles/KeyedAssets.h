#pragma once

#include "Engine/Content/SceneLoading.h"
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Object.h"
#include "Engine/Services/Bundles/Bundle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Where a bundle comes from, as the catalog names it. Its dependencies are mounted before it.
struct BundleLocation {
    std::string name;
    /// "folder" (a file below the data folder, or absolute), "pack" (a content pack of that name), or one set with
    /// KeyedAssets::SetProvider.
    std::string provider;
    /// For "folder", the archive's file ("NAME.bundle" when empty); for "pack", the pack's name (the bundle's name
    /// when empty).
    std::string path;
    std::vector<std::string> dependencies;
};

/// What a key names: a resource or a scene, shipped (no bundle) or inside a bundle.
struct KeyLocation {
    enum class Kind { Asset, Scene };

    std::string key;
    Kind kind = Kind::Asset;
    /// The resource's or scene's own name.
    std::string name;
    /// Empty for what ships with the game.
    std::string bundle;
};

enum class LoadStatus { Running, Succeeded, Failed };

/// A keyed load. While the caller keeps it unreleased, the bundles it needed stay mounted; dropping the last copy
/// of it lets go of them too.
class KeyedLoad : public AsyncOperation {
public:
    ~KeyedLoad() override;
    LoadStatus Status() const;
    /// Drops the hold on its bundles; a bundle nobody holds is unmounted. A load under way ends as failed. Safe to
    /// call more than once.
    void Release();

private:
    friend struct KeyedLoads;
    void DropHolds();
    std::vector<std::shared_ptr<struct Mount>> held_;
};

class AssetLoad : public KeyedLoad {
public:
    Ref<Object> result;
    template <class T> Ref<T> Result() const { return result ? result.As<T>() : nullptr; }
};

class KeyedSceneLoad : public KeyedLoad {
public:
    Ref<Scene> scene;
};

/// How many bytes must still be downloaded before keys can load, and the packs they need.
class DownloadSizeQuery : public AsyncOperation {
public:
    uint64_t Bytes() const { return bytes_; }
    const std::vector<std::string>& Packs() const { return packs_; }

private:
    friend struct KeyedLoads;
    uint64_t bytes_ = 0;
    std::vector<std::string> packs_;
};

/// An authored record naming a keyed asset, and the asset once its load has succeeded. Copies share the load.
struct AssetReference {
    std::string AssetId;
    /// An asset written inside the key's file ("File#Name"); empty for the file's own asset.
    std::string SubObjectName;

    bool IsSet() const { return !AssetId.empty(); }
    /// The loaded asset; none before the load has succeeded.
    Ref<Object> Held() const;
    template <class T> Ref<T> Held() const {
        const Ref<Object> held = Held();
        return held ? held.As<T>() : nullptr;
    }
    /// Starts the load, or answers the one under way or done.
    std::shared_ptr<AssetLoad> LoadAsync();
    /// Drops the held asset and its hold on the bundles.
    void Release();

private:
    std::shared_ptr<AssetLoad> load_;
};

/// Makes an opened bundle for a location; it must complete in a later frame.
using BundleProvider = std::function<std::shared_ptr<BundleRequest>(const BundleLocation&)>;

/// Assets and scenes addressed by keys. The catalog, the JSON resource "KeyedAssets", maps each key to a location:
///     {"bundles": {"Part1": {"provider": "pack", "dependencies": ["Shared"]}, ...},
///      "keys": {"Part1_Hall": {"scene": "Part1_Hall", "bundle": "Part1"}, "Items/Key": {"asset": "Items/Key"}}}
/// A key missing from the catalog names a shipped resource or scene of that name. Loads complete on the main thread
/// in a later frame, never inside the call. Main thread only.
namespace KeyedAssets {

/// Reads the catalog; completes in a later frame, failed when it is malformed. Loads do it themselves when needed.
std::shared_ptr<AsyncOperation> Initialize();
/// None when the key is neither in the catalog nor the name of shipped content.
std::optional<KeyLocation> Locate(const std::string& key);
std::optional<BundleLocation> FindBundle(const std::string& name);

std::shared_ptr<AssetLoad> LoadAsset(const std::string& key, std::string_view subObject = {});
std::shared_ptr<KeyedSceneLoad> LoadScene(const std::string& key);
/// Bytes still to download for the packs that the keys' bundles, and what they depend on, need. A key the catalog
/// lacks is skipped with a warning. Fails when the size of a needed pack cannot be found.
std::shared_ptr<DownloadSizeQuery> DownloadSize(const std::vector<std::string>& keys);

/// Lets bundles whose catalog entry names this provider open their own way.
void SetProvider(const std::string& name, BundleProvider provider);
/// The bundles mounted now, sorted.
std::vector<std::string> MountedBundles();

} // namespace KeyedAssets
} // namespace Engine
