/*
 * Opens zip archives as bundles and keeps each mounted among the content files until it is
 * unloaded or destroyed. Loading has two steps shared by both forms: Open only gathers results,
 * and Finish logs them and mounts the archive. LoadAsync runs the first as a job and the second
 * when the job is done. Names of scenes and resources are worked out from the archive's paths on
 * each query.
 */
#include "Engine/Services/Bundles/Bundle.h"

#include "Engine/Core/Jobs.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <set>

namespace Engine {
namespace {

constexpr std::string_view kScenes = "scenes/";
constexpr std::string_view kResources = "resources/";

struct Opening {
    std::shared_ptr<ZipArchive> archive;
    std::string error;
    std::vector<std::string> warnings;
};

Opening Open(const std::filesystem::path& file, ArchivePlace place) {
    Opening opening;
    opening.archive = ZipArchive::Open(file, place, &opening.error, &opening.warnings);
    return opening;
}

/// Logs what the opening found once, and mounts what can be mounted.
std::shared_ptr<Bundle> Finish(const Opening& opening, const std::filesystem::path& file) {
    for (const std::string& warning : opening.warnings) {
        Log::Error(fmt::format("The bundle {} is unsafe: {}; it is left out", file.string(), warning));
    }
    if (!opening.archive) {
        Log::Error(fmt::format("The bundle {} could not be opened: {}", file.string(), opening.error));
        return nullptr;
    }
    return std::make_shared<Bundle>(opening.archive);
}

/// The names below a top folder, without the folder and the extension.
std::vector<std::string> NamesBelow(const ZipArchive& archive, std::string_view folder,
                                    std::string_view extension = {}) {
    // The set sorts the names and merges equal ones: resources/ui/logo.png and
    // resources/ui/logo.json both give ui/logo. ContainsResource needs the order for its binary
    // search.
    std::set<std::string> names;
    for (const std::string& path : archive.List(std::string(folder))) {
        if (!path.ends_with(extension)) continue;
        names.insert(std::filesystem::path(path.substr(folder.size())).replace_extension().generic_string());
    }
    return {names.begin(), names.end()};
}

} // namespace

std::shared_ptr<Bundle> Bundle::Load(const std::filesystem::path& file, ArchivePlace place) {
    return Finish(Open(file, place), file);
}

std::shared_ptr<BundleRequest> Bundle::LoadAsync(const std::filesystem::path& file, ArchivePlace place) {
    auto request = std::make_shared<BundleRequest>();
    // Shared by both callbacks: the job fills it and the completion reads it, so it must outlive
    // this call.
    auto opening = std::make_shared<Opening>();
    Jobs::Run([opening, file, place] { *opening = Open(file, place); },
              [request, opening, file] {
                  // Set before the request succeeds, so that whoever waits on it finds the bundle
                  // there.
                  request->bundle = Finish(*opening, file);
                  if (request->bundle) {
                      request->Succeed();
                  } else {
                      request->Fail(opening->error);
                  }
              });
    return request;
}

Bundle::Bundle(std::shared_ptr<ZipArchive> archive) : archive_(std::move(archive)) { ContentFiles::Mount(archive_); }

Bundle::~Bundle() { Unload(); }

std::vector<std::string> Bundle::SceneNames() const {
    std::vector<std::string> names;
    for (const std::string& name : NamesBelow(*archive_, kScenes, ".json")) {
        // Folders are dropped, so scenes/north/Intro.json is listed as Intro. The result may then
        // be unsorted or repeat a name.
        names.push_back(std::filesystem::path(name).filename().string());
    }
    return names;
}

std::vector<std::string> Bundle::ResourceNames() const { return NamesBelow(*archive_, kResources); }

bool Bundle::ContainsScene(std::string_view name) const {
    return std::ranges::any_of(SceneNames(),
                               [name](const std::string& scene) { return Scenes::IsSameName(scene, name); });
}

bool Bundle::ContainsResource(std::string_view name) const {
    return ContentFiles::StaysInside(name) && std::ranges::binary_search(ResourceNames(), name);
}

std::shared_ptr<SceneRequest> Bundle::LoadScene(std::string name) const {
    // ContainsScene still answers from the archive after Unload, so loaded_ is checked as well.
    if (loaded_ && ContainsScene(name)) return Scenes::LoadAsync(std::move(name));
    auto request = std::make_shared<SceneRequest>();
    const std::string error = loaded_
                                  ? fmt::format("The bundle {} has no scene \"{}\"", archive_->File().string(), name)
                                  : fmt::format("The bundle {} is unloaded, so its scene \"{}\" cannot load",
                                                archive_->File().string(), name);
    Log::Error(error);
    // Put off so that the caller holds the request before it fails.
    Jobs::Later([request, error] { request->Fail(error); });
    return request;
}

void Bundle::Unload() {
    // The flag is cleared in the same step, so the destructor does nothing after an explicit
    // Unload.
    if (std::exchange(loaded_, false)) ContentFiles::Unmount(archive_);
}

} // namespace Engine
