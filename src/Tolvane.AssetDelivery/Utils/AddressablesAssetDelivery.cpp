/*
 * Works out which bundles a key needs, which of them are asset packs, and where a bundle is found.
 * GetResourceLocations leads from a key to its bundle and dependencies, GetDependencies merges the
 * results of several keys, and GetDownloadSizeAsync reduces them to pack names for one size
 * operation. The handlers rely on the naming rules here, above all that a pack is called like its
 * bundle's file. The pack list, the progress and the synchronous switch live in one shared state.
 */
#include "Tolvane.AssetDelivery/Utils/AddressablesAssetDelivery.h"

#include "Tolvane.AssetDelivery/Operations/DownloadSizeAsyncOperation.h"
#include "Tolvane.AssetDelivery/Utils/AssetPackBundleConfig.h"

#include "Engine/Content/Resources.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/Services/Net/Http.h"
#include "Engine/Services/Net/PackStore.h"

#include <fmt/format.h>

namespace Tolvane::AssetDelivery {
namespace {

using Engine::BundleLocation;

struct DeliveryState {
    // Starts at 1, so that progress reads as complete until a retrieval reports otherwise.
    float progress = 1;
    Engine::Ref<AssetPackBundleConfig> config;
    bool isInitialized = false;
    bool handleSynchronously = false;
};

Engine::RunStatic<DeliveryState> state;

/// The bundle and, after it, everything it depends on, each once.
void CollectBundle(const std::string& name, std::vector<BundleLocation>& into) {
    // Ends cycles as well as duplicates: if A needs B and B needs A, both are added and the second
    // visit to A returns here. This works only because a bundle is added before its dependencies
    // are visited.
    if (std::ranges::any_of(into, [&](const BundleLocation& known) { return known.name == name; })) return;
    const std::optional<BundleLocation> location = Engine::KeyedAssets::FindBundle(name);
    if (!location) return;
    into.push_back(*location);
    // Walks this call's own copy of the location, since the recursion grows `into` and may move
    // its elements.
    for (const std::string& dependency : location->dependencies) CollectBundle(dependency, into);
}

} // namespace

float AddressablesAssetDelivery::Progress() { return state->progress; }
void AddressablesAssetDelivery::SetProgress(float progress) { state->progress = progress; }
void AddressablesAssetDelivery::SetHandleSynchronously(bool synchronously) {
    // The provider reads the switch at each request, so a change affects later requests and not
    // those already started.
    state->handleSynchronously = synchronously;
}
bool AddressablesAssetDelivery::HandleSynchronously() { return state->handleSynchronously; }

std::shared_ptr<DownloadSizeAsyncOperation> AddressablesAssetDelivery::GetDownloadSizeAsync(const std::string& key) {
    return GetDownloadSizeAsync(std::vector<std::string>{key});
}

std::shared_ptr<DownloadSizeAsyncOperation>
AddressablesAssetDelivery::GetDownloadSizeAsync(const std::vector<std::string>& keys) {
    auto operation = std::make_shared<DownloadSizeAsyncOperation>();
    for (const BundleLocation& location : GetDependencies(keys)) {
        const std::string pack = GetFileNameWithoutExtension(InternalId(location));
        // Several bundles can lead to the same pack name, which must be listed once.
        const bool listed = std::ranges::find(operation->AssetPacks, pack) != operation->AssetPacks.end();
        if (!listed && IsPack(pack)) operation->AssetPacks.push_back(pack);
    }
    // Started after the loop, when the pack list is complete; an empty list is started too.
    operation->Start();
    return operation;
}

bool AddressablesAssetDelivery::IsPack(std::string_view name) {
    TryInitialize();
    const Engine::Ref<AssetPackBundleConfig> config = state->config;
    // Without a configuration no name is a pack, and the asset-pack handlers then decline each
    // path.
    return config && std::ranges::find(config->packs, name) != config->packs.end();
}

void AddressablesAssetDelivery::TryInitialize() {
    // The flag is set before the file is looked for, so a missing configuration is not searched
    // for again at each question.
    if (std::exchange(state->isInitialized, true)) return;
    if (Engine::Resources::FindFile(AssetPackBundleConfig::FILENAME, {".json"})) {
        state->config = Engine::Resources::Load<AssetPackBundleConfig>(AssetPackBundleConfig::FILENAME);
    }
}

std::vector<BundleLocation> AddressablesAssetDelivery::GetDependencies(const std::vector<std::string>& keys) {
    std::vector<BundleLocation> dependencies;
    for (const std::string& key : keys) {
        std::vector<BundleLocation> locations;
        if (!GetResourceLocations(key, locations)) {
            Engine::Log::Warning(fmt::format("Invalid key: {}", key));
            // An unknown key is logged and skipped, and the remaining keys still count.
            continue;
        }
        for (BundleLocation& location : locations) {
            // The first occurrence keeps its place: keys that need A, C and B, C give A, C, B.
            const bool known = std::ranges::any_of(
                dependencies, [&](const BundleLocation& other) { return other.name == location.name; });
            if (!known) dependencies.push_back(std::move(location));
        }
    }
    return dependencies;
}

bool AddressablesAssetDelivery::GetResourceLocations(const std::string& key, std::vector<BundleLocation>& locations) {
    const std::optional<Engine::KeyLocation> found = Engine::KeyedAssets::Locate(EvaluateKey(key));
    if (!found) return false;
    // A key that is found but has no bundle is still valid; it adds nothing and the result is
    // true.
    if (!found->bundle.empty()) CollectBundle(found->bundle, locations);
    return true;
}

std::string AddressablesAssetDelivery::EvaluateKey(const std::string& key) { return key; }

std::string AddressablesAssetDelivery::GetFileNameWithoutExtension(std::string_view path) {
    std::string_view last;
    size_t start = 0;
    while (start <= path.size()) {
        // When no separator is left, min turns "not found" into the path's length, and the next
        // start lies past the end and stops the loop.
        const size_t end = std::min(path.find_first_of("\\/", start), path.size());
        // Empty segments are passed over, so "ui/music.bundle/" still gives "music". An empty path
        // gives an empty name.
        if (end > start) last = path.substr(start, end - start);
        start = end + 1;
    }
    return std::string(last.substr(0, last.find('.')));
}

std::string AddressablesAssetDelivery::RuntimePath() {
    // Written with forward slashes on each platform, to match the "/" that InternalId appends and
    // the prefix test in the asset-pack handler.
    return (Engine::Folders::Package() / "bundles").generic_string();
}

std::string AddressablesAssetDelivery::InternalId(const BundleLocation& location) {
    std::string path = location.path.empty() ? location.name + ".bundle" : location.path;
    // Web and "jar:" paths are tested by themselves because they need not count as absolute file
    // paths, and would otherwise be put below the runtime folder. A location named "ui" with no
    // path becomes "ui.bundle" in that folder.
    if (ShouldUseWebRequest(path) || path.starts_with("jar:") || std::filesystem::path(path).is_absolute()) return path;
    return RuntimePath() + "/" + path;
}

bool AddressablesAssetDelivery::ShouldUseWebRequest(std::string_view path) { return Engine::Http::IsWebUrl(path); }

std::filesystem::path AddressablesAssetDelivery::AssetPackPath(const std::string& pack) {
    return Engine::Packs::InstalledFile(pack);
}

} // namespace Tolvane::AssetDelivery
