#pragma once

#include "Engine/Content/ContentFiles.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Where an archive lies in its file: all of it, or `length` bytes from `offset` (0: to the end), as when it is
/// appended to another file.
struct ArchivePlace {
    uint64_t offset = 0;
    uint64_t length = 0;
    /// When set, the CRC-32 that those bytes must have.
    std::optional<uint32_t> crc;
};

/// A zip archive read in place: an entry is read from the file when it is asked for, never unpacked to the disk. It
/// is a ContentSource, so it can be mounted beside the content folders. Safe on any thread.
class ZipArchive final : public ContentSource {
public:
    struct Entry {
        /// Relative, with '/', checked to stay inside the archive.
        std::string path;
        uint64_t size = 0;
    };

    /// None, with `error` set, when the file is missing, not an archive, damaged or truncated. Entries whose names
    /// would leave the archive's folder (absolute, "..") are left out, and named in `warnings`.
    static std::shared_ptr<ZipArchive> Open(const std::filesystem::path& file, ArchivePlace place = {},
                                            std::string* error = nullptr, std::vector<std::string>* warnings = nullptr);
    ~ZipArchive() override;

    const std::filesystem::path& File() const { return file_; }
    /// In the archive's order, without folders.
    const std::vector<Entry>& Entries() const { return entries_; }
    /// None, with `error` set, when there is no such entry or its data is damaged.
    std::optional<std::string> ReadEntry(const std::string& path, std::string* error = nullptr) const;

    bool Contains(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override { return ReadEntry(path); }
    std::vector<std::string> List(const std::string& folder) const override;

private:
    struct Handle;

    ZipArchive(std::filesystem::path file, std::unique_ptr<Handle> handle);
    const Entry* FindEntry(const std::string& path) const;

    std::filesystem::path file_;
    std::unique_ptr<Handle> handle_;
    std::vector<Entry> entries_;
    /// The library's archive handle is not safe to share between threads.
    mutable std::mutex mutex_;
};

/// The CRC-32 of zip archives and PNG pictures.
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

} // namespace Engine
