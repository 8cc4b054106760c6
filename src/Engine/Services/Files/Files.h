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

/// What a read of a whole file found: its bytes, or why there are none.
class [[nodiscard]] FileContents {
public:
    enum class Outcome {
        Read,
        Missing,
        /// Something other than a regular file is there: a named pipe, a device, a folder. It is never opened for
        /// reading, since that could wait for ever.
        NotAFile,
        /// The file is there but could not be read.
        Failed,
    };

    static FileContents Of(std::string bytes) { return FileContents(Outcome::Read, std::move(bytes), {}); }
    static FileContents Without(Outcome outcome, std::string message = {}) {
        return FileContents(outcome, {}, std::move(message));
    }

    Outcome GetOutcome() const { return outcome_; }
    bool Succeeded() const { return outcome_ == Outcome::Read; }
    explicit operator bool() const { return Succeeded(); }
    bool IsMissing() const { return outcome_ == Outcome::Missing; }
    /// Something is there that cannot be read: its reader treats it as a damaged file.
    bool IsDamaged() const { return outcome_ == Outcome::NotAFile || outcome_ == Outcome::Failed; }
    const std::string& Bytes() const& { return bytes_; }
    std::string Bytes() && { return std::move(bytes_); }
    /// Names the file and why it could not be read; empty when it was read or is missing.
    const std::string& Message() const { return message_; }

private:
    FileContents(Outcome outcome, std::string bytes, std::string message)
        : outcome_(outcome), bytes_(std::move(bytes)), message_(std::move(message)) {}

    Outcome outcome_;
    std::string bytes_;
    std::string message_;
};

/// Files on the disk, for everything that saves. Safe on any thread; nothing here logs, the caller decides.
namespace Files {

/// Replaces the file so that, whatever happens on the way (a full disk, a power cut), the old contents or the new ones
/// are found afterwards, never a mixture. Makes the folder if need be. Success means the new contents are on the disk.
/// A new file is for its user's eyes only; a replaced one keeps its mode. What a write cut off long ago left behind
/// is removed by the next one of the same file. Something there that is not a regular file (a named pipe, a device) is
/// never replaced: the write fails, saying so.
/// With `previous`, the file that the write replaces is kept whole under that name once the new one is in place, and
/// only then does the older copy there go; so a full disk takes no write that needs the older copy's room. Where it
/// cannot be kept, the write goes on all the same.
FileResult WriteDurably(const std::filesystem::path& file, std::string_view bytes,
                        const std::filesystem::path& previous = {});
/// Adds the bytes at the end of a regular file, making it if need be; refuses anything else without waiting on it.
FileResult Append(const std::filesystem::path& file, std::string_view bytes);

/// The whole of a regular file. Anything else is refused before it is opened, and never waited on.
FileContents Load(const std::filesystem::path& file);
/// The bytes; none when the file is missing, is not a regular file or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Whether a regular file is there.
bool Exists(const std::filesystem::path& file);

/// What is directly in `folder`, but folders, whose names match a pattern of '*' and '?', sorted by name: regular
/// files, and whatever else sits among them for their readers to refuse. Files that a durable write has left half
/// made are never listed.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view pattern = "*");

/// Makes `to` a whole copy of `from` as it is now, replacing `to` at once: a second name of the same file where the
/// file system has them (nothing is written, so it costs nothing and needs no room), else a durable copy of a
/// regular file's bytes. The next durable write of either name parts them. Both must be in the same folder.
FileResult KeepCopy(const std::filesystem::path& from, const std::filesystem::path& to);

/// Replaces `to`, durably. Both must be in the same file system.
FileResult Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// A file that is already gone counts as deleted.
FileResult Delete(const std::filesystem::path& file);

/// `folder / name` for a name that stays in the folder: no separator, no "..", not empty. None otherwise, so that a
/// name from outside (a saved game's, an archive entry's) cannot reach another folder.
std::optional<std::filesystem::path> Child(const std::filesystem::path& folder, std::string_view name);

/// Holds a folder for one process: while one holds it, no other process can, and the system lets go of it when the
/// holder ends, however it ends. The lock is a file in the folder ("`.lock`"), made when missing and removed again by
/// the holder when it lets go.
class FolderLock {
public:
    enum class Outcome {
        Held,
        /// Another process holds the folder.
        HeldElsewhere,
        /// The folder cannot be locked at all (it cannot be made, or it is read-only and was never locked before).
        Failed,
    };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome GetOutcome() const { return outcome_; }
    /// Why the folder could not be locked; empty when it was.
    const std::string& Message() const { return message_; }

private:
    Outcome Take();

    std::filesystem::path file_;
    int descriptor_ = -1;
    std::string message_;
    /// Last: taking the lock sets the others.
    Outcome outcome_;
};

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
