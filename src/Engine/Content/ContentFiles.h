#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A tree of baked content: a folder, or an archive. Paths are relative, use '/', and have been checked already.
/// Every operation must be safe on any thread.
class ContentSource {
public:
    virtual ~ContentSource() = default;

    virtual bool Contains(const std::string& path) const = 0;
    /// None when the file cannot be read.
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    /// The paths of all files in and below a folder, in any order.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
    /// Empty unless the file is an ordinary one on the disk.
    virtual std::filesystem::path DiskPath(const std::string& /*path*/) const { return {}; }
};

/// A file that has been found. It can be handed to a worker thread and read there.
struct ContentFile {
    std::shared_ptr<const ContentSource> source;
    std::string path;

    std::optional<std::string> Read() const { return source->Read(path); }
    std::filesystem::path DiskPath() const { return source->DiskPath(path); }
};

/// All content of the run as one tree, with the top folders "scenes", "resources" and "package".
namespace ContentFiles {

/// Sources are searched in the order they were mounted, the run's content folders first.
void Mount(std::shared_ptr<const ContentSource> source);
void Unmount(const std::shared_ptr<const ContentSource>& source);

/// Backslashes count as '/'. A path that would leave the content logs an error and finds nothing.
std::optional<ContentFile> Find(std::string_view path);
/// Sorted, with the files of subfolders.
std::vector<std::string> List(std::string_view folder);
/// The files in and below a folder, source by source in mount order (each source's own sorted), so that the first
/// of a name is the one that hides the others.
std::vector<ContentFile> ListInMountOrder(std::string_view folder);

/// Not absolute, and with no ".." in it.
bool StaysInside(std::string_view path);

} // namespace ContentFiles
} // namespace Engine
