/*
 * Finds a bundle's options in the catalog, loads the bundle and reports the outcome through the
 * request's callback. TryBeginOperation stores the request and hands the path to the derived
 * class's BeginOperation; LoadThroughCache then finds or starts the load, and CompleteWhenLoaded
 * answers at once or when it ends. Loads are shared between handlers through ResourceHandlerCache,
 * by file path. A shared pointer must own each handler, because completion passes shared_from_this
 * to the callback.
 */
#include "Tolvane.AssetDelivery/ResourceHandlers/AssetBundleResourceHandler.h"

#include "Tolvane.AssetDelivery/ResourceHandlers/ResourceHandlerCache.h"
#include "Tolvane.AssetDelivery/Utils/AddressablesAssetDelivery.h"

#include "Engine/Content/Resources.h"

namespace Tolvane::AssetDelivery {

std::optional<AssetBundleRequestOptions> AssetBundleRequestOptions::Of(const Engine::BundleLocation& location) {
    const std::optional<Engine::Json> catalog = Engine::Resources::LoadJson("KeyedAssets");
    // Each step passes null on, so a missing catalog, bundle entry or options object all end in no
    // options.
    const Engine::Json* bundles = catalog ? catalog->Find("bundles") : nullptr;
    const Engine::Json* bundle = bundles ? bundles->Find(location.name) : nullptr;
    const Engine::Json* options = bundle ? bundle->Find("options") : nullptr;
    if (!options) return std::nullopt;
    // Absent fields fall back to empty or 0, but the bundle name falls back to the location's
    // name.
    return AssetBundleRequestOptions{
        .Hash = options->Get("hash", ""),
        .Crc = static_cast<uint32_t>(options->Get("crc", 0)),
        .Timeout = options->Get("timeout", 0),
        .RedirectLimit = options->Get("redirectLimit", 0),
        .RetryCount = options->Get("retryCount", 0),
        .BundleName = options->Get("bundleName", location.name.c_str()),
    };
}

bool AssetBundleResourceHandlerBase::TryBeginOperation(ProvideHandle handle,
                                                       std::optional<AssetBundleRequestOptions> options,
                                                       BundleHandledCallback completed) {
    // Taken first, because `handle` is moved from below.
    const std::string path = AddressablesAssetDelivery::InternalId(handle.Location);
    m_CompletedCallback = std::move(completed);
    m_ProvideHandle = std::move(handle);
    m_Options = std::move(options);
    // A path whose load is cached is accepted without asking IsValidPath. A refusal returns false
    // and does not call the callback.
    if (!ResourceHandlerCache::Find(path) && !IsValidPath(path)) return false;
    BeginOperation(path);
    return true;
}

// Lets go of this handler's share only; a load in the cache stays there for other handlers.
void AssetBundleResourceHandlerBase::Unload() { m_RequestOperation = nullptr; }

float AssetBundleResourceHandlerBase::PercentComplete() const {
    return m_RequestOperation ? m_RequestOperation->Progress() : 0;
}

void AssetBundleResourceHandlerBase::Complete(std::shared_ptr<Engine::Bundle> bundle) {
    if (!bundle) return CompleteWithError("Assetbundle failed to load.");
    m_CompletedCallback(shared_from_this(), std::move(bundle), std::string());
}

void AssetBundleResourceHandlerBase::CompleteWithError(std::string error) {
    m_CompletedCallback(shared_from_this(), nullptr, std::move(error));
}

void AssetBundleResourceHandlerBase::LoadThroughCache(const std::filesystem::path& file, Engine::ArchivePlace place) {
    const std::string key = file.string();
    m_RequestOperation = ResourceHandlerCache::Find(key);
    if (!m_RequestOperation) {
        // A CRC of 0 counts as none given and leaves the value in `place` as it was.
        if (const uint32_t crc = OptionsCrc()) place.crc = crc;
        const std::shared_ptr<Engine::BundleRequest> load = Engine::Bundle::LoadAsync(file, place);
        m_RequestOperation = load;
        load->OnCompleted.Add([load, key] {
            // A load without a bundle is not cached, so a later request for the file starts a new
            // one.
            if (load->bundle) ResourceHandlerCache::OperationsCache()[key] = load;
        });
    }
    CompleteWhenLoaded();
}

void AssetBundleResourceHandlerBase::CompleteWhenLoaded() {
    // The local copy keeps the load for the callback even if Unload clears the member in the
    // meantime.
    const std::shared_ptr<Engine::BundleRequest> load = m_RequestOperation;
    if (load->IsDone()) return Complete(load->bundle);
    load->OnCompleted.Add(
        Engine::Callback<>(shared_from_this(), [this, load] { Complete(load->Succeeded() ? load->bundle : nullptr); }));
}

} // namespace Tolvane::AssetDelivery
