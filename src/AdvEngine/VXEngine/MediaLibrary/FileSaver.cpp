/*
 * Copies one file to a new place, creating the folders on the way, and turns file system errors
 * into a log line and a false result.
 */
#include "AdvEngine/VXEngine/MediaLibrary/FileSaver.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

namespace VX::MediaLibrary {

bool FileSaverStandalone::CopyFile(const std::filesystem::path& source, const std::filesystem::path& destination) {
    std::error_code error;
    // A picture saved before is left as the player has it.
    if (std::filesystem::exists(destination, error)) return true;
    // `copy_file` does not create folders, so the parent has to exist first. An error here skips
    // the copy and ends in the same log line.
    std::filesystem::create_directories(destination.parent_path(), error);
    if (!error) std::filesystem::copy_file(source, destination, error);
    if (error) {
        Engine::Log::Error(fmt::format("The file {} cannot be copied to {}: {}", source.string(), destination.string(),
                                       error.message()));
        return false;
    }
    return true;
}

std::filesystem::path FileSaverStandalone::EscapedPath(const std::string& path) {
    return std::filesystem::path(path).make_preferred();
}

} // namespace VX::MediaLibrary
