/*
 * Ties a folder on disk to the life of an object, so a test can write and read files by relative
 * path and leave nothing to tidy up.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "mournvale-XXXXXX";
        // mkdtemp replaces the X's in place, so `name` holds the real path only after this call.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
        path_ = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The overload with an error code reports a failed removal without throwing from the
        // destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    // A second owner would remove the folder while the first still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::filesystem::path& file, std::string_view bytes) const {
        create_directories((path_ / file).parent_path());
        std::ofstream(path_ / file, std::ios::binary) << bytes;
    }

    /// Empty when the file is missing.
    std::string Read(const std::filesystem::path& file) const {
        std::ifstream stream(path_ / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

private:
    std::filesystem::path path_;
};
