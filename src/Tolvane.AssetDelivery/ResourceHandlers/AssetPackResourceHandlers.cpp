/*
 * Loads bundles that sit in device asset packs. A path is accepted when it lies under the runtime
 * folder and its file name is a configured pack; from then on only that name is used, not the
 * path. The asynchronous handler has the store retrieve the pack and loads from the place it
 * reports, while the synchronous one opens the installed file inside the call. Both store their
 * retrieval in playAssetPackRequest, which Unload cancels if it is still running.
 */
#include "Tolvane.AssetDelivery/ResourceHandlers/AssetPackResourceHandlers.h"

#include "Tolvane.AssetDelivery/Utils/AddressablesAssetDelivery.h"

#include <fmt/format.h>

namespace Tolvane::AssetDelivery {
namespace {

/// Copies the retrieval's progress for as long as it runs.
Engine::Routine CopyProgress(std::shared_ptr<Engine::PackRequest> retrieval) {
    // The pointer is taken by value so that the coroutine itself owns the request across its
    // suspensions.
    while (!retrieval->IsDone()) {
        AddressablesAssetDelivery::SetProgress(retrieval->Progress());
        co_await Engine::NextFrame();
    }
}

} // namespace

bool AssetPackAssetBundleResourceHandlerBase::IsValidPath(const std::string& path) {
    // With the runtime folder "/app/bundles", "/app/bundles/ui/music.v2.bundle" asks for the pack
    // "music", because the name is cut at its first dot.
    return path.starts_with(AddressablesAssetDelivery::RuntimePath()) && path.ends_with(".bundle") &&
           AddressablesAssetDelivery::IsPack(AddressablesAssetDelivery::GetFileNameWithoutExtension(path));
}

void AssetPackAssetBundleResourceHandlerBase::BeginOperation(const std::string& path) {
    BeginOperationImpl(AddressablesAssetDelivery::GetFileNameWithoutExtension(path));
}

void AssetPackAssetBundleResourceHandlerBase::Unload() {
    AssetBundleResourceHandlerBase::Unload();
    // Cancel comes before the reset: it needs the pointer, and OnRetrieved reads the same member
    // should the cancellation be reported inside the call.
    if (playAssetPackRequest && !playAssetPackRequest->IsDone()) playAssetPackRequest->Cancel();
    playAssetPackRequest = nullptr;
}

void AssetPackAsyncAssetBundleResourceHandler::BeginOperationImpl(const std::string& assetPackName) {
    playAssetPackRequest = Engine::Packs::Retrieve(assetPackName);
    // A retrieval that is finished at once returns here, before a callback or progress routine
    // exists, so OnRetrieved is not reached twice for it.
    if (playAssetPackRequest->IsDone()) return OnRetrieved();
    playAssetPackRequest->OnCompleted.Add(Engine::Callback<>(shared_from_this(), [this] { OnRetrieved(); }));
    CopyProgress(playAssetPackRequest).Start();
}

void AssetPackAsyncAssetBundleResourceHandler::OnRetrieved() {
    const std::shared_ptr<Engine::PackRequest> retrieval = playAssetPackRequest;
    if (retrieval->ErrorCode() != Engine::PackError::None) {
        return CompleteWithError(
            fmt::format("Error downloading error pack: {}", Engine::EnumName(retrieval->ErrorCode())));
    }
    if (retrieval->Status() != Engine::PackStatus::Available) {
        return CompleteWithError(fmt::format("Error downloading status: {}", Engine::EnumName(retrieval->Status())));
    }
    const Engine::PackLocation location = retrieval->Location();
    // The bundle may begin partway into the reported file, so the offset has to travel with the
    // file name.
    LoadThroughCache(location.file, {.offset = location.offset});
}

void AssetPackSyncAssetBundleResourceHandler::BeginOperationImpl(const std::string& assetPackName) {
    // The store answers at once only for a pack that is on the device already.
    if (!Engine::Packs::IsDownloaded(assetPackName)) {
        return CompleteWithError(fmt::format("Asset Pack was not retrieved Synchronously: '{}'.", assetPackName));
    }
    playAssetPackRequest = Engine::Packs::Retrieve(assetPackName);
    Engine::ArchivePlace place;
    // A checksum of 0 counts as not given and leaves place.crc at its default.
    if (const uint32_t crc = OptionsCrc()) place.crc = crc;
    Complete(Engine::Bundle::Load(Engine::Packs::InstalledFile(assetPackName), place));
}

} // namespace Tolvane::AssetDelivery

ENGINE_ENUM(Engine::PackStatus, Pending, WaitingForWifi, Downloading, Available, Failed, Canceled);
ENGINE_ENUM(Engine::PackError, None, NotFound, Network, Damaged, Disk, Canceled, InvalidName);
