#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine {

/// The outcome of a change on the disk. A failure carries the system's reason and a line for the log.
class [[nodiscard]] FileResult {
public:
    static FileResult Success() { return {}; }
    static FileResult Failure(std::error_code reason, std::string message) {
        return FileResult(reason ? reason : std::make_error_code(std::errc::io_error), std::move(message));
    }

    bool Succeeded() const { return !reason_; }
    explicit operator bool() const { return Succeeded(); }
    /// The disk or the user's quota is full, which the player can do something about.
    bool IsOutOfSpace() const {
        return reason_ == std::errc::no_space_on_device || reason_ == std::errc::file_too_large;
    }
    const std::error_code& Reason() const { return reason_; }
    /// Names the file and what went wrong; empty on success.
    const std::string& Message() const { return message_; }

private:
    FileResult() = default;
    FileResult(std::error_code reason, std::string message) : reason_(reason), message_(std::move(message)) {}

    std::error_code reason_;
    std::string message_;
};

/// Files on the disk, for everything that saves. Safe on any thread; nothing here logs, the caller decides.
namespace Files {

/// Replaces the file so that, whatever happens on the way (a full disk, a power cut), the old contents or the new ones
/// are found afterwards, never a mixture. Makes the folder if need be. Success means the new contents are on the disk.
/// A new file is for its user's eyes only; a replaced one keeps its mode. What a write cut off long ago left behind
/// is removed by the next one of the same file.
FileResult WriteDurably(const std::filesystem::path& file, std::string_view bytes);

/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
bool Exists(const std::filesystem::path& file);

/// The files (not folders) directly in `folder` whose names match a pattern of '*' and '?', sorted by name. Files
/// that a durable write has left half made are never listed.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view pattern = "*");

/// Replaces `to`, durably. Both must be in the same file system.
FileResult Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// A file that is already gone counts as deleted.
FileResult Delete(const std::filesystem::path& file);

/// `folder / name` for a name that stays in the folder: no separator, no "..", not empty. None otherwise, so that a
/// name from outside (a saved game's, an archive entry's) cannot reach another folder.
std::optional<std::filesystem::path> Child(const std::filesystem::path& folder, std::string_view name);

/// The stages of a durable write, in order.
enum class WriteStep { MakeFolder, CreateTemporary, Write, SyncFile, Close, Rename, SyncFolder };
inline constexpr int kWriteStepCount = 7;

/// For tests: while one exists, every durable write fails at `step` as the disk would (out of space), and cleans up.
/// With `crash`, it stops dead there instead, leaving the disk as a power cut would.
class WriteFault {
public:
    explicit WriteFault(WriteStep step, bool crash = false);
    ~WriteFault();
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
};

} // namespace Files
} // namespace Engine
