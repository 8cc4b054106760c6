/*
 * Keeps a picture gallery as folders on disk and hands out an advertising id stored in a file.
 * SaveImage and PickImage check the permission and the names first, then give the file work to
 * Jobs::Run, whose second function passes the outcome to the callback. Refusals go through
 * Jobs::Later, so a callback does not run inside the call that took it. Jobs capture copies of
 * paths and shared holders instead of the service, and RequestPermission must have granted access
 * before a save or pick can succeed.
 */
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/EntryName.h"
#include "Engine/Services/Platform/GalleryService.h"
#include "Engine/Services/Platform/ServiceSlot.h"

#include <algorithm>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Goes by the name alone, whatever its case: "a.JPG" passes, while a file called just ".png" does
// not, as it has no extension.
bool IsPicture(const fs::path& file) {
    std::string extension = file.extension().string();
    std::ranges::transform(extension, extension.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

/// The newest picture in any album; none when there is none.
std::optional<std::string> NewestPicture(const fs::path& gallery) {
    std::optional<fs::path> newest;
    fs::file_time_type newestTime;
    std::error_code error;
    // A missing gallery folder sets the error at once and gives no picture; an error while walking
    // on ends the search with the newest found so far.
    for (fs::recursive_directory_iterator it(gallery, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || !IsPicture(it->path())) continue;
        const fs::file_time_type time = it->last_write_time(error);
        // On equal times the picture met first stays. Only the winner is read from disk, after the
        // walk.
        if (!newest || time > newestTime) {
            newest = it->path();
            newestTime = time;
        }
    }
    return newest ? Files::Read(*newest) : std::nullopt;
}

/// A gallery whose albums are folders under the folder named by the setting "galleryFolder" ("Gallery" in the data
/// folder by default). The setting "galleryPermission" set to "denied" makes the player refuse access.
class LocalGalleryService final : public GalleryService {
public:
    LocalGalleryService() : folder_(Settings::Folder("galleryFolder", "Gallery")) {}

    GalleryPermission Permission() const override { return *permission_; }

    void RequestPermission(Callback<bool> done) override {
        // Only the exact text "denied" refuses. The setting is read now, so changing it before the
        // answer comes has no effect on this request.
        const bool granted = Settings::Text("galleryPermission") != "denied";
        // The permission is stored before the callback runs, so the callback can save or pick at
        // once. Until then Permission() gives the earlier state.
        Jobs::Later([permission = permission_, granted, done] {
            *permission = granted ? GalleryPermission::Granted : GalleryPermission::Denied;
            done(granted);
        });
    }

    void SaveImage(std::string album, std::string fileName, std::string data, Callback<bool> done) override {
        const std::optional<fs::path> albumFolder = EntryPath(folder_, album);
        const std::optional<fs::path> file = albumFolder ? EntryPath(*albumFolder, fileName) : std::nullopt;
        // Names without a picture extension are refused, so whatever is saved here can also be
        // found by NewestPicture.
        if (*permission_ != GalleryPermission::Granted || !file || !IsPicture(*file)) {
            return Jobs::Later([done] { done(false); });
        }
        auto saved = std::make_shared<bool>(false);
        Jobs::Run(
            [file = *file, data = std::move(data), saved] { *saved = Files::WriteDurably(file, data).Succeeded(); },
            [done, saved] { done(*saved); });
    }

    void PickImage(Callback<bool, std::string> done) override {
        if (*permission_ != GalleryPermission::Granted) return Jobs::Later([done] { done(false, std::string()); });
        // Stays empty both when there is no picture and when the newest cannot be read; the
        // callback gets false for either.
        auto picked = std::make_shared<std::optional<std::string>>();
        Jobs::Run([gallery = folder_, picked] { *picked = NewestPicture(gallery); },
                  [done, picked] { done(picked->has_value(), picked->value_or(std::string())); });
    }

private:
    fs::path folder_;
    /// Shared with an answer on its way, which may come after the service is replaced.
    std::shared_ptr<GalleryPermission> permission_ = std::make_shared<GalleryPermission>(GalleryPermission::NotAsked);
};

ServiceSlot<GalleryService, LocalGalleryService> gallery;

} // namespace

namespace Services {

GalleryService& Gallery() { return gallery.Get(); }

void SetGallery(std::unique_ptr<GalleryService> service) { gallery.Set(std::move(service)); }

// The callback's second value is true when there is no id to use: tracking is not allowed, or a
// new id could not be stored.
void AdvertisingId(Callback<std::string, bool> done) {
    // Unlike the gallery permission, this needs the exact text "allowed"; any other text refuses.
    if (Settings::Text("advertisingTracking") != "allowed") {
        return Jobs::Later([done] { done(std::string(), true); });
    }
    auto id = std::make_shared<std::string>();
    Jobs::Run(
        [file = Folders::Data() / "advertising-id", id] {
            // An empty file counts as no id and is replaced by a new one.
            if (const std::optional<std::string> kept = Files::Read(file); kept && !kept->empty()) {
                *id = *kept;
                return;
            }
            *id = Device::NewGuid();
            // An id that was not stored would differ at the next call, so it is withheld instead
            // of being given out once.
            if (const FileResult written = Files::WriteDurably(file, *id); !written) {
                Log::Warning(written.Message());
                id->clear();
            }
        },
        [done, id] { done(*id, id->empty()); });
}

} // namespace Services
} // namespace Engine
