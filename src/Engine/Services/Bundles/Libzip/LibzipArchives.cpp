/*
 * Reads zip archives through libzip behind the engine's ZipLibrary interface. The exported
 * function hands out one shared library object, whose Open gives an archive that lists its entries
 * and reads each by index. Failures come back as an empty result with a message, copied out before
 * the libzip object that owns the text is freed.
 */
#include "Engine/Services/Bundles/ZipLibrary.h"

#include <zip.h>

namespace Engine {
namespace {

std::string LibraryError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    return message;
}

// Owns the libzip handle. It is discarded rather than closed, since nothing is ever written back.
class LibzipArchive final : public ZipLibrary::Archive {
public:
    explicit LibzipArchive(zip_t* archive) : archive_(archive) {}
    ~LibzipArchive() override { zip_discard(archive_); }
    LibzipArchive(const LibzipArchive&) = delete;
    LibzipArchive& operator=(const LibzipArchive&) = delete;

    std::vector<ZipLibrary::Entry> Entries() const override {
        std::vector<ZipLibrary::Entry> entries;
        const zip_int64_t count = zip_get_num_entries(archive_, 0);
        for (zip_int64_t index = 0; index < count; ++index) {
            zip_stat_t stat;
            // An entry without readable data or a name is skipped, but the others keep their index
            // in the archive, which Read needs.
            if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0) continue;
            if (!(stat.valid & ZIP_STAT_NAME)) continue;
            entries.push_back({static_cast<uint64_t>(index), stat.name, stat.valid & ZIP_STAT_SIZE ? stat.size : 0});
        }
        return entries;
    }

    // Takes the unpacked size that Entries reported and fails unless exactly that many bytes come
    // out.
    std::optional<std::string> Read(uint64_t index, uint64_t size, std::string& error) const override {
        zip_file_t* stream = zip_fopen_index(archive_, index, 0);
        if (!stream) {
            error = zip_strerror(archive_);
            return std::nullopt;
        }
        std::string bytes(size, '\0');
        zip_uint64_t done = 0;
        // The library checks the CRC once the last byte is read, so read on to the end.
        for (;;) {
            char probe;
            // Once the buffer is full, one more byte is asked for. With a size of 5, the sixth
            // read position must give the end; if a byte arrives, `done` becomes 6 and the size is
            // wrong. A size of 0 uses the probe from the start.
            char* into = done < bytes.size() ? bytes.data() + done : &probe;
            const zip_int64_t count = zip_fread(stream, into, done < bytes.size() ? bytes.size() - done : 1);
            if (count < 0) {
                error = zip_file_strerror(stream);
                zip_fclose(stream);
                return std::nullopt;
            }
            if (count == 0) break;
            done += static_cast<zip_uint64_t>(count);
            if (done > bytes.size()) break;
        }
        // Closed before the checks, so that neither failure leaves the stream open.
        const int closed = zip_fclose(stream);
        if (done != bytes.size()) {
            error = "its size is wrong";
            return std::nullopt;
        }
        if (closed != 0) {
            error = LibraryError(closed);
            return std::nullopt;
        }
        return bytes;
    }

private:
    zip_t* archive_;
};

/// The reader of archives that the zip module hands to the engine.
class LibzipLibrary final : public ZipLibrary {
public:
    std::unique_ptr<Archive> Open(const std::filesystem::path& file, uint64_t offset, uint64_t length,
                                  std::string& error) const override {
        zip_error_t sourceError;
        zip_error_init(&sourceError);
        // A length of 0 means up to the end of the file, which libzip takes as -1.
        const auto bytes = length == 0 ? zip_int64_t{-1} : static_cast<zip_int64_t>(length);
        zip_source_t* source = zip_source_file_create(file.c_str(), offset, bytes, &sourceError);
        if (!source) {
            error = zip_error_strerror(&sourceError);
            zip_error_fini(&sourceError);
            return nullptr;
        }
        zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &sourceError);
        if (!archive) {
            error = zip_error_strerror(&sourceError);
            zip_error_fini(&sourceError);
            // The archive takes over the source only when it opens; after a failure it must be
            // freed here.
            zip_source_free(source);
            return nullptr;
        }
        zip_error_fini(&sourceError);
        return std::make_unique<LibzipArchive>(archive);
    }
};

} // namespace
} // namespace Engine

// C linkage and default visibility let the module's user find the function by its plain name. The
// object is static, so the caller must not delete it.
extern "C" __attribute__((visibility("default"))) const Engine::ZipLibrary* MournValeZipLibrary() {
    static const Engine::LibzipLibrary library;
    return &library;
}
