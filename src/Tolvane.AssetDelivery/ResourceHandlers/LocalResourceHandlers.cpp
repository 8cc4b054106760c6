/*
 * Loads bundles from files that are already on the device. The first handler works in the
 * background and knows two places, the path itself and the installed archive of the pack with the
 * same name; the second opens the path inside the call; the third maps "jar:" paths to the package
 * folder.
 */
#include "Tolvane.AssetDelivery/ResourceHandlers/LocalResourceHandlers.h"

#include "Tolvane.AssetDelivery/Utils/AddressablesAssetDelivery.h"

#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"

#include <fmt/format.h>

namespace Tolvane::AssetDelivery {

bool LocalAsyncAssetBundleResourceHandler::IsValidPath(const std::string& path) {
    const bool exists = Engine::Files::Exists(path);
    Engine::Log::Info(fmt::format("IsValidPath: {} = {}", path, exists));
    if (exists) return true;
    const std::filesystem::path copy = PackCopyPath(path);
    const bool copyExists = !copy.empty() && Engine::Files::Exists(copy);
    Engine::Log::Info(fmt::format("IsValidPath without persistent: {} = {}", copy.string(), copyExists));
    return copyExists;
}

std::filesystem::path LocalAsyncAssetBundleResourceHandler::PackCopyPath(const std::string& path) {
    constexpr std::string_view package = "base.apk!";
    const size_t inside = path.rfind(package);
    // Only the part after the last "base.apk!" counts: "x/base.apk!/ui/music.bundle" leaves
    // "/ui/music.bundle", which leads to the pack "music". A path without the marker is used
    // whole.
    std::string relative = inside == std::string::npos ? path : path.substr(inside + package.size());
    std::ranges::replace(relative, '\\', '/');
    return AddressablesAssetDelivery::AssetPackPath(AddressablesAssetDelivery::GetFileNameWithoutExtension(relative));
}

void LocalAsyncAssetBundleResourceHandler::BeginOperation(const std::string& path) {
    const std::filesystem::path copy = PackCopyPath(path);
    // The pack's copy wins when both files exist, although IsValidPath asks for the plain path
    // first.
    LoadThroughCache(!copy.empty() && Engine::Files::Exists(copy) ? copy : std::filesystem::path(path), {});
}

bool LocalSyncAssetBundleResourceHandler::IsValidPath(const std::string& path) { return Engine::Files::Exists(path); }

void LocalSyncAssetBundleResourceHandler::BeginOperation(const std::string& path) {
    Engine::ArchivePlace place;
    if (const uint32_t crc = OptionsCrc()) place.crc = crc;
    Complete(Engine::Bundle::Load(path, place));
}

bool JarAsyncAssetBundleResourceHandler::IsValidPath(const std::string& path) { return path.starts_with(PREFIX); }

void JarAsyncAssetBundleResourceHandler::BeginOperation(const std::string& path) {
    std::string_view inside = std::string_view(path).substr(PREFIX.size());
    while (inside.starts_with('/')) inside.remove_prefix(1);
    LoadThroughCache(Engine::Folders::Package() / inside, {});
}

} // namespace Tolvane::AssetDelivery
