/*
 * Serves the entries of a zip archive by path, reading their bytes on demand through the zip
 * module. Open first checks the file and, when asked, its CRC, then fills two views of the index:
 * a map from path to library index, and a list that keeps the archive's order and the sizes. Both
 * hold the same paths and stay unchanged once Open returns, so lookups and listing take no lock.
 * Reading an entry goes through the library's archive handle and holds the mutex.
 */
#include "Engine/Services/Bundles/ZipArchive.h"

#include "Engine/Services/Bundles/ZipLibrary.h"
#include "Engine/Services/Files/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace Engine {
namespace {

/// More than any content file needs; a damaged or hostile index may claim far more.
constexpr uint64_t kLargestEntry = uint64_t{1} << 30;

/// The CRC of `length` bytes of the file from `offset` (0: to the end); none when they cannot all be read.
std::optional<uint32_t> CrcOfFile(const std::filesystem::path& file, uint64_t offset, uint64_t length) {
    // A file that cannot be opened leaves the stream failed, so the seek below fails too and one
    // test covers both.
    std::ifstream stream(file, std::ios::binary);
    if (!stream.seekg(static_cast<std::streamoff>(offset))) return std::nullopt;
    uint32_t crc = 0;
    // With no known length the count is as large as can be, and the end of the file stops the loop
    // instead.
    uint64_t left = length == 0 ? UINT64_MAX : length;
    std::array<char, 65536> buffer;
    while (left > 0 && stream) {
        stream.read(buffer.data(), static_cast<std::streamsize>(std::min<uint64_t>(buffer.size(), left)));
        // The last read usually comes up short, so only the bytes that arrived are added: 100,000
        // bytes take reads of 65,536 and 34,464.
        const auto count = static_cast<size_t>(stream.gcount());
        crc = Crc32(std::string_view(buffer.data(), count), crc);
        left -= count;
    }
    if (length != 0 && left != 0) return std::nullopt;
    return crc;
}

/// "scenes\Hall.json" and "scenes/Hall.json" are one entry.
std::string Normalized(std::string name) {
    std::ranges::replace(name, '\\', '/');
    return name;
}

} // namespace

// Defined here so that the header needs nothing from ZipLibrary.h.
struct ZipArchive::Handle {
    std::unique_ptr<ZipLibrary::Archive> archive;
    /// Entry paths to the library's indexes.
    std::unordered_map<std::string, uint64_t> indexes;
};

std::shared_ptr<ZipArchive> ZipArchive::Open(const std::filesystem::path& file, ArchivePlace place, std::string* error,
                                             std::vector<std::string>* warnings) {
    const auto fail = [&](std::string reason) -> std::shared_ptr<ZipArchive> {
        if (error) *error = fmt::format("{}: {}", file.string(), reason);
        return nullptr;
    };
    if (!Files::Exists(file)) return fail("there is no such file");
    // The CRC is compared before the library is asked to open the archive, so altered bytes are
    // refused without being parsed.
    if (place.crc) {
        const std::optional<uint32_t> crc = CrcOfFile(file, place.offset, place.length);
        if (!crc) return fail("the file is shorter than its archive");
        if (*crc != *place.crc) return fail(fmt::format("the CRC is {:08x}, not {:08x}", *crc, *place.crc));
    }
    const ZipLibrary* library = ZipLibrary::Get();
    if (!library) return fail("archives cannot be read without the zip module");

    auto handle = std::make_unique<Handle>();
    std::string reason;
    handle->archive = library->Open(file, place.offset, place.length, reason);
    if (!handle->archive) return fail(std::move(reason));

    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    std::shared_ptr<ZipArchive> archive(new ZipArchive(file, std::move(handle)));
    for (ZipLibrary::Entry& stored : archive->handle_->archive->Entries()) {
        if (std::string_view(stored.name).ends_with('/')) continue;
        std::string path = Normalized(stored.name);
        if (path.empty() || path.ends_with('/') || !ContentFiles::StaysInside(path)) {
            if (warnings) warnings->push_back(fmt::format("the entry \"{}\" would leave the archive", stored.name));
            continue;
        }
        // The first of several entries with one path wins: after "scenes\Hall.json", a later
        // "scenes/Hall.json" is dropped from both views. The map copies the path, so it can still
        // be moved into the list below.
        if (archive->handle_->indexes.try_emplace(path, stored.index).second) {
            archive->entries_.push_back({std::move(path), stored.size});
        }
    }
    return archive;
}

ZipArchive::ZipArchive(std::filesystem::path file, std::unique_ptr<Handle> handle)
    : file_(std::move(file)), handle_(std::move(handle)) {}

// Must stay in this file: destroying the unique_ptr needs the full Handle, which the header only
// declares.
ZipArchive::~ZipArchive() = default;

// A linear search. The pointer stays good for the archive's lifetime, as the list no longer grows
// after Open.
const ZipArchive::Entry* ZipArchive::FindEntry(const std::string& path) const {
    const auto found = std::ranges::find(entries_, path, &Entry::path);
    return found == entries_.end() ? nullptr : &*found;
}

std::optional<std::string> ZipArchive::ReadEntry(const std::string& path, std::string* error) const {
    const auto fail = [&](std::string_view reason) -> std::optional<std::string> {
        if (error) *error = fmt::format("{} in {}: {}", path, file_.string(), reason);
        return std::nullopt;
    };
    const auto index = handle_->indexes.find(path);
    if (index == handle_->indexes.end()) return fail("there is no such entry");
    // Never null here: Open adds a path to the map and to the list together.
    const Entry& entry = *FindEntry(path);
    // Tested before the read, so that a size claimed by the index is not passed on unchecked.
    if (entry.size > kLargestEntry) return fail("it is too large");

    const std::scoped_lock lock(mutex_);
    std::string reason;
    std::optional<std::string> bytes = handle_->archive->Read(index->second, entry.size, reason);
    if (!bytes) return fail(reason);
    return bytes;
}

// Paths are matched exactly in their '/' form, so a query with '\' finds nothing.
bool ZipArchive::Contains(const std::string& path) const { return handle_->indexes.contains(path); }

std::vector<std::string> ZipArchive::List(const std::string& folder) const {
    // The added '/' keeps "scenes" from matching "scenes2/Hall.json". An empty folder gives an
    // empty prefix, which lists every entry; subfolders are included.
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    std::vector<std::string> paths;
    for (const Entry& entry : entries_) {
        if (entry.path.starts_with(prefix)) paths.push_back(entry.path);
    }
    return paths;
}

// Passing an earlier result as `crc` continues it: Crc32("b", Crc32("a")) equals Crc32("ab"). The
// inversion on entry undoes the one on exit, which is what lets CrcOfFile work block by block.
uint32_t Crc32(std::string_view bytes, uint32_t crc) {
    static const std::array<uint32_t, 256> kTable = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t index = 0; index < 256; ++index) {
            uint32_t value = index;
            // Bits are taken lowest first, so the polynomial is in its reflected form and the
            // value shifts right.
            for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xEDB88320 ^ (value >> 1) : value >> 1;
            table[index] = value;
        }
        return table;
    }();
    crc = ~crc;
    for (const char byte : bytes) crc = kTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

} // namespace Engine
