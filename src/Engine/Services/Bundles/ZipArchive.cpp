#include "Engine/Services/Bundles/ZipArchive.h"

#include "Engine/Services/Files/Files.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace Engine {
namespace {

/// More than any content file needs; a damaged or hostile index may claim far more.
constexpr uint64_t kLargestEntry = uint64_t{1} << 30;

std::string LibraryError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    return message;
}

/// The CRC of `length` bytes of the file from `offset` (0: to the end); none when they cannot all be read.
std::optional<uint32_t> CrcOfFile(const std::filesystem::path& file, uint64_t offset, uint64_t length) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream.seekg(static_cast<std::streamoff>(offset))) return std::nullopt;
    uint32_t crc = 0;
    uint64_t left = length == 0 ? UINT64_MAX : length;
    std::array<char, 65536> buffer;
    while (left > 0 && stream) {
        stream.read(buffer.data(), static_cast<std::streamsize>(std::min<uint64_t>(buffer.size(), left)));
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

struct ZipArchive::Handle {
    ~Handle() { zip_discard(archive); }

    zip_t* archive = nullptr;
    /// Entry paths to the library's indexes.
    std::unordered_map<std::string, zip_uint64_t> indexes;
};

std::shared_ptr<ZipArchive> ZipArchive::Open(const std::filesystem::path& file, ArchivePlace place, std::string* error,
                                             std::vector<std::string>* warnings) {
    const auto fail = [&](std::string reason) -> std::shared_ptr<ZipArchive> {
        if (error) *error = fmt::format("{}: {}", file.string(), reason);
        return nullptr;
    };
    if (!Files::Exists(file)) return fail("there is no such file");
    if (place.crc) {
        const std::optional<uint32_t> crc = CrcOfFile(file, place.offset, place.length);
        if (!crc) return fail("the file is shorter than its archive");
        if (*crc != *place.crc) return fail(fmt::format("the CRC is {:08x}, not {:08x}", *crc, *place.crc));
    }

    zip_error_t sourceError;
    zip_error_init(&sourceError);
    const auto length = place.length == 0 ? zip_int64_t{-1} : static_cast<zip_int64_t>(place.length);
    zip_source_t* source = zip_source_file_create(file.c_str(), place.offset, length, &sourceError);
    if (!source) {
        std::string reason = zip_error_strerror(&sourceError);
        zip_error_fini(&sourceError);
        return fail(std::move(reason));
    }
    auto handle = std::make_unique<Handle>();
    handle->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &sourceError);
    if (!handle->archive) {
        std::string reason = zip_error_strerror(&sourceError);
        zip_error_fini(&sourceError);
        zip_source_free(source);
        return fail(std::move(reason));
    }
    zip_error_fini(&sourceError);

    std::shared_ptr<ZipArchive> archive(new ZipArchive(file, std::move(handle)));
    const zip_int64_t count = zip_get_num_entries(archive->handle_->archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive->handle_->archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0) continue;
        if (!(stat.valid & ZIP_STAT_NAME) || std::string_view(stat.name).ends_with('/')) continue;
        std::string path = Normalized(stat.name);
        if (path.empty() || path.ends_with('/') || !ContentFiles::StaysInside(path)) {
            if (warnings) warnings->push_back(fmt::format("the entry \"{}\" would leave the archive", stat.name));
            continue;
        }
        if (archive->handle_->indexes.try_emplace(path, static_cast<zip_uint64_t>(index)).second) {
            archive->entries_.push_back({std::move(path), stat.valid & ZIP_STAT_SIZE ? stat.size : 0});
        }
    }
    return archive;
}

ZipArchive::ZipArchive(std::filesystem::path file, std::unique_ptr<Handle> handle)
    : file_(std::move(file)), handle_(std::move(handle)) {}

ZipArchive::~ZipArchive() = default;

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
    const Entry& entry = *FindEntry(path);
    if (entry.size > kLargestEntry) return fail("it is too large");

    const std::scoped_lock lock(mutex_);
    zip_file_t* stream = zip_fopen_index(handle_->archive, index->second, 0);
    if (!stream) return fail(zip_strerror(handle_->archive));
    std::string bytes(entry.size, '\0');
    zip_uint64_t done = 0;
    // The library checks the CRC once the last byte is read, so read on to the end.
    for (;;) {
        char probe;
        char* into = done < bytes.size() ? bytes.data() + done : &probe;
        const zip_int64_t count = zip_fread(stream, into, done < bytes.size() ? bytes.size() - done : 1);
        if (count < 0) {
            std::string reason = zip_file_strerror(stream);
            zip_fclose(stream);
            return fail(reason);
        }
        if (count == 0) break;
        done += static_cast<zip_uint64_t>(count);
        if (done > bytes.size()) break;
    }
    const int closed = zip_fclose(stream);
    if (done != bytes.size()) return fail("its size is wrong");
    if (closed != 0) return fail(LibraryError(closed));
    return bytes;
}

bool ZipArchive::Contains(const std::string& path) const { return handle_->indexes.contains(path); }

std::vector<std::string> ZipArchive::List(const std::string& folder) const {
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    std::vector<std::string> paths;
    for (const Entry& entry : entries_) {
        if (entry.path.starts_with(prefix)) paths.push_back(entry.path);
    }
    return paths;
}

uint32_t Crc32(std::string_view bytes, uint32_t crc) {
    static const std::array<uint32_t, 256> kTable = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t index = 0; index < 256; ++index) {
            uint32_t value = index;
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
