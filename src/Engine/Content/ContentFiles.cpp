/*
 * Presents several content sources as one tree. The sources sit in one ordered list, the run's
 * content folders first and then what Mount adds, and Find stops at the first that has the path,
 * so an earlier source hides a later one. Find, List and ListInMountOrder pass their path through
 * Checked before a source sees it.
 */
#include "Engine/Content/ContentFiles.h"

#include "Engine/Core/App.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace Engine::ContentFiles {
namespace {

namespace fs = std::filesystem;

class FolderSource final : public ContentSource {
public:
    explicit FolderSource(fs::path root) : root_(std::move(root)) {}

    bool Contains(const std::string& path) const override {
        std::error_code error;
        return fs::is_regular_file(root_ / path, error);
    }

    std::optional<std::string> Read(const std::string& path) const override {
        std::error_code error;
        // An empty file reads as an empty string, while one that is missing or has become shorter
        // than the size taken here gives none.
        const uintmax_t size = fs::file_size(root_ / path, error);
        if (error) return std::nullopt;
        std::string bytes(size, '\0');
        std::ifstream file(root_ / path, std::ios::binary);
        if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
        return bytes;
    }

    std::vector<std::string> List(const std::string& folder) const override {
        std::vector<std::string> paths;
        std::error_code error;
        // The error code makes a missing folder an empty list instead of an exception, so sources
        // need not all have the same folders.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_ / folder, error)) {
            // Relative to the root and not to the folder, so listing "scenes" gives
            // "scenes/a.json", which Find accepts.
            if (entry.is_regular_file(error)) paths.push_back(entry.path().lexically_relative(root_).generic_string());
        }
        return paths;
    }

    fs::path DiskPath(const std::string& path) const override { return root_ / path; }

private:
    fs::path root_;
};

struct Mounts {
    Mounts() {
        for (const fs::path& folder : App::Options().contentFolders)
            sources.push_back(std::make_shared<FolderSource>(folder));
    }

    std::vector<std::shared_ptr<const ContentSource>> sources;
};

RunStatic<Mounts> mounts;

std::string WithForwardSlashes(std::string_view path) {
    std::string result(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

std::optional<std::string> Checked(std::string_view path) {
    if (StaysInside(path)) return WithForwardSlashes(path);
    Log::Error(fmt::format("\"{}\" leaves the content folder", path));
    return std::nullopt;
}

} // namespace

void Mount(std::shared_ptr<const ContentSource> source) { mounts->sources.push_back(std::move(source)); }

// Compares by identity. A ContentFile found earlier holds its source itself and can still be read.
void Unmount(const std::shared_ptr<const ContentSource>& source) { std::erase(mounts->sources, source); }

std::optional<ContentFile> Find(std::string_view path) {
    const std::optional<std::string> checked = Checked(path);
    if (!checked) return std::nullopt;
    for (const auto& source : mounts->sources) {
        if (source->Contains(*checked)) return ContentFile{source, *checked};
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    const std::optional<std::string> checked = Checked(folder);
    if (!checked) return {};
    // The set sorts the paths and lists one found in several sources once.
    std::set<std::string> paths;
    for (const auto& source : mounts->sources) {
        for (std::string& path : source->List(*checked)) paths.insert(std::move(path));
    }
    return {paths.begin(), paths.end()};
}

std::vector<ContentFile> ListInMountOrder(std::string_view folder) {
    const std::optional<std::string> checked = Checked(folder);
    if (!checked) return {};
    std::vector<ContentFile> files;
    for (const auto& source : mounts->sources) {
        std::vector<std::string> paths = source->List(*checked);
        std::ranges::sort(paths);
        for (std::string& path : paths) files.push_back({source, std::move(path)});
    }
    return files;
}

bool StaysInside(std::string_view path) {
    // The added slashes let one search catch ".." at either end: "../a" becomes "/../a/" and
    // "a/.." becomes "/a/../", while "a..b" passes. A leading slash shows as "//"; the empty path
    // would too, so it is excepted and means the whole tree.
    const std::string enclosed = "/" + WithForwardSlashes(path) + "/";
    const bool isAbsolute = !path.empty() && enclosed.starts_with("//");
    return !isAbsolute && enclosed.find("/../") == std::string::npos && enclosed.find('\0') == std::string::npos;
}

} // namespace Engine::ContentFiles
