#pragma once

#include <filesystem>
#include <string>

namespace VX::MediaLibrary {

/// Copies files out of the game for the player; nothing builds one yet.
class FileSaver {
public:
    virtual ~FileSaver() = default;

    virtual bool CopyFile(const std::filesystem::path& /*source*/, const std::filesystem::path& /*destination*/) {
        return false;
    }
    virtual void OpenExplorer(const std::filesystem::path& /*folder*/) {}
};

class FileSaverStandalone : public FileSaver {
public:
    /// Copies unless the destination holds the file already; a failed copy is logged and answers false.
    bool CopyFile(const std::filesystem::path& source, const std::filesystem::path& destination) override;
    /// The path with the system's own separators.
    static std::filesystem::path EscapedPath(const std::string& path);
};

class FileSaverWin : public FileSaverStandalone {
public:
    void OpenExplorer(const std::filesystem::path&) override {}
};

} // namespace VX::MediaLibrary
