/*
 * Finds a packaged picture by name, copies it into the player's pictures folder and opens that
 * folder in the system's file browser. The factory picks one saver for the platform and keeps it
 * in a run static. A save resolves the destination first, then looks for the picture, and leaves
 * the copy itself to FileSaverStandalone. The file system queries use error codes, so a path that
 * cannot be read counts as absent.
 */
#include "AdvEngine/VXEngine/MediaLibrary/ImageSaver.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/MediaLibrary/FileSaver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Services/Platform/Process.h"

#include <cstdlib>
#include <fmt/format.h>
#include <memory>

namespace VX::MediaLibrary {
namespace {

using Engine::Log::Error;

// An empty path means no override, which is how `SetPicturesFolder` undoes itself.
Engine::RunStatic<std::filesystem::path> picturesOverride;
Engine::RunStatic<std::unique_ptr<ImageSaver>> saver;

// An unset variable and one set to an empty string give the same answer, an empty path.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

/// The first of "name.jpg" and "name.png" in the folder; empty when neither is there.
std::filesystem::path FindPicture(const std::filesystem::path& folder, const std::string& name) {
    // The order decides when both files exist: the jpg wins. The extension is appended rather than
    // replaced, so a name with a dot stays whole: "map.2" is looked up as "map.2.jpg".
    for (const char* extension : {".jpg", ".png"}) {
        std::error_code error;
        std::filesystem::path file = folder / (name + extension);
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

// The overload with an error code answers false on a failed query instead of throwing.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Mobile is tested as a mask that may cover several platforms, while Windows and Mac must match
// exactly. Everything else gets the standalone saver, which saves but has no gallery to open.
std::unique_ptr<ImageSaver> MakeSaver() {
    const PlatformsEnum platform = PlatformsManager::PlatformSetting().CurrentPlatform;
    if (HasAny(platform, PlatformsEnum::Mobile)) return std::make_unique<ImageSaverMobile>();
    if (platform == PlatformsEnum::Windows) return std::make_unique<ImageSaverWindows>();
    if (platform == PlatformsEnum::Mac) return std::make_unique<ImageSaverMac>();
    return std::make_unique<ImageSaverStandalone>();
}

} // namespace

// Tries the override, then XDG_PICTURES_DIR, then "Pictures" under HOME: with HOME at
// "/home/player" the last gives "/home/player/Pictures". With none of them the result is empty,
// and callers have to check for that.
std::filesystem::path ImageSaver::PicturesFolder() {
    if (!picturesOverride->empty()) return *picturesOverride;
    if (std::filesystem::path folder = FromEnvironment("XDG_PICTURES_DIR"); !folder.empty()) return folder;
    const std::filesystem::path home = FromEnvironment("HOME");
    return home.empty() ? home : home / "Pictures";
}

void ImageSaver::SetPicturesFolder(std::filesystem::path folder) { *picturesOverride = std::move(folder); }

std::filesystem::path ImageSaverStandalone::EscapedPath(const std::string& path) {
    return std::filesystem::path(path).make_preferred();
}

// Both failures only log and leave `saved` false, so a given `done` is called once on each path,
// before this method returns. A picture that is already in the folder counts as saved, because
// CopyFile answers true for it.
void ImageSaverStandalone::SaveImageToGallery(std::string textureName, std::string sourceFolder,
                                              Engine::Callback<bool> done) {
    const std::filesystem::path source = EscapedPath(sourceFolder);
    const std::filesystem::path destination = PicturesFolder();
    bool saved = false;
    if (destination.empty()) {
        Error("Dest path is empty");
    } else {
        Engine::Log::Info(fmt::format("ImageSaver file '{}'", (source / textureName).string()));
        const std::filesystem::path picture = FindPicture(source, textureName);
        if (picture.empty()) {
            Error("file null");
        } else {
            // `filename` carries the extension that FindPicture settled on, so the copy keeps its
            // format.
            saved = FileSaverStandalone().CopyFile(picture, destination / picture.filename());
        }
    }
    if (done) done(saved);
}

void ImageSaverWindows::OpenGallery() {
    const std::filesystem::path folder = PicturesFolder();
#ifdef _WIN32
    // The switch ends in a comma and the folder is joined straight onto it, so Explorer receives
    // both as one argument.
    const char* mode = Exists(folder) ? "/root," : "/select,";
    Engine::Process::Start("explorer.exe", {mode + folder.string()});
#else
    // The desktop build of other systems shows the folder in their own file browser.
    if (Exists(folder)) Engine::Desktop::OpenFolder(folder);
#endif
}

void ImageSaverMac::OpenGallery() {
    const std::filesystem::path folder = PicturesFolder();
    // Without the folder, the browser shows where it would be.
    if (Exists(folder)) {
        Engine::Process::Start("open", {folder.string()});
    } else {
        Engine::Process::Start("open", {"-R", folder.string()});
    }
}

ImageSaver& ImageSaverFactory::Build() {
    // The platform is read on the first call only, and later calls return the same object. `saver`
    // owns it; callers just borrow the reference.
    if (!*saver) *saver = MakeSaver();
    return **saver;
}

} // namespace VX::MediaLibrary
