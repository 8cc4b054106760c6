#pragma once

#include <filesystem>
#include <string_view>

namespace Fuzz {

/// One file in a folder of its own, rewritten for every input, for the readers that take a file rather than bytes.
/// The folder goes when the program ends.
class ScratchFile {
public:
    explicit ScratchFile(std::string_view name);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    /// The file's path, once it holds exactly these bytes.
    const std::filesystem::path& Holding(std::string_view bytes) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

} // namespace Fuzz
