#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Reads zip archives. It lives in a module of its own (mournvale_zip.so beside the program), opened by the first
/// archive opened: the library and the cryptography that it needs would otherwise be opened at every start, before
/// the first picture, which reads no archive. Any thread.
class ZipLibrary {
public:
    /// The symbol of the module that hands out the library.
    static constexpr const char* kEntry = "MournValeZipLibrary";

    /// An entry as the archive's index holds it.
    struct Entry {
        /// Its position in the index, which reads it.
        uint64_t index = 0;
        /// As stored, folders ending in '/'.
        std::string name;
        /// 0 when the index does not say.
        uint64_t size = 0;
    };

    /// An archive opened in place. One thread at a time.
    class Archive {
    public:
        virtual ~Archive() = default;
        /// In the index's order; an entry that the index cannot describe, or that has no name, is left out.
        virtual std::vector<Entry> Entries() const = 0;
        /// The entry's `size` bytes, read to its end so that the library checks its CRC; none, with `error` set, when
        /// they cannot be read whole.
        virtual std::optional<std::string> Read(uint64_t index, uint64_t size, std::string& error) const = 0;
    };

    /// Opens the module the first time; null, logged once, when it cannot be opened.
    static const ZipLibrary* Get();

    virtual ~ZipLibrary() = default;
    /// The archive in `length` bytes of the file from `offset` (all the rest when `length` is 0); null, with `error`
    /// set, when they are not an archive.
    virtual std::unique_ptr<Archive> Open(const std::filesystem::path& file, uint64_t offset, uint64_t length,
                                          std::string& error) const = 0;
};

} // namespace Engine
