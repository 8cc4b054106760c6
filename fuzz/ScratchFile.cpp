/*
 * Makes a uniquely named temporary folder per object and rewrites one file in it on request, so
 * that fuzzers running side by side do not share files.
 */
#include "ScratchFile.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace Fuzz {

ScratchFile::ScratchFile(std::string_view name) {
    // mkdtemp replaces the six X's in place, hence the writable string.
    std::string folder = std::filesystem::temp_directory_path() / "mournvale-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make a folder for the fuzzed files");
    folder_ = folder;
    file_ = folder_ / name;
}

ScratchFile::~ScratchFile() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

const std::filesystem::path& ScratchFile::Holding(std::string_view bytes) const {
    std::ofstream stream(file_, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the path is handed out, so that a reader opening it finds all the bytes.
    if (!stream.flush()) throw std::runtime_error("Cannot write the fuzzed file " + file_.string());
    return file_;
}

} // namespace Fuzz
