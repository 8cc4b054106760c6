#include "Engine/Services/Files/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".partial-";
constexpr auto kAbandonedAfter = std::chrono::minutes(10);

/// The injected fault: a step, or -1 for none, and whether it is a crash.
std::atomic<int> faultStep = -1;
std::atomic<bool> faultIsCrash = false;

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void Reset(int descriptor) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = descriptor;
    }
    int Get() const { return descriptor_; }
    bool IsOpen() const { return descriptor_ >= 0; }
    /// Hands the descriptor over: it is no longer closed here.
    int Release() { return std::exchange(descriptor_, -1); }
    /// Answers the result of close(), which can report a write that failed late.
    int Close() { return ::close(std::exchange(descriptor_, -1)); }

private:
    int descriptor_;
};

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

/// What a thing that is not a regular file is, for the log.
std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

std::string NotAFileMessage(const fs::path& file, mode_t mode) {
    return fmt::format("{} is not a regular file but {}", file.string(), KindOf(mode));
}

FileResult NotAFileFailure(std::string_view doing, const fs::path& file, mode_t mode) {
    return FileResult::Failure(std::make_error_code(std::errc::invalid_argument),
                               fmt::format("Could not {} {}: it is not a regular file but {}, and is left as it is",
                                           doing, file.string(), KindOf(mode)));
}

bool IsSame(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// The name of a file being made for `file`: hidden, never listed, and cleared once abandoned.
std::string PartialPrefix(const fs::path& file) {
    return (FolderOf(file) / fmt::format(".{}{}", file.filename().string(), kTemporaryMark)).string();
}

/// What earlier writes of this file left behind when they were cut off. A partial file that is still young may
/// belong to a write under way on another thread or in another process, and is left alone.
void RemoveAbandoned(const fs::path& file) {
    const std::string prefix = fmt::format(".{}{}", file.filename().string(), kTemporaryMark);
    const auto cutOff = fs::file_time_type::clock::now() - kAbandonedAfter;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(file), error)) {
        if (!entry.path().filename().string().starts_with(prefix)) continue;
        if (entry.last_write_time(error) < cutOff && !error) fs::remove(entry.path(), error);
    }
}

std::error_code SyncFolder(const fs::path& folder) {
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen()) return LastError();
    return ::fsync(descriptor.Get()) == 0 ? std::error_code() : LastError();
}

/// A file system without second names (FAT, some network shares) says so in one of these ways.
bool IsWithoutLinks(const std::error_code& error) {
    return error == std::errc::operation_not_permitted || error == std::errc::cross_device_link ||
           error == std::errc::not_supported || error == std::errc::operation_not_supported ||
           error == std::errc::too_many_links || error == std::errc::function_not_supported;
}

/// Gives `from` a second name beside `to`, partial so that nothing lists it, to be renamed over `to`.
std::error_code LinkAsPartial(const fs::path& from, const fs::path& to, std::string& partial) {
    static std::atomic<unsigned> serial = 0;
    for (;;) {
        partial = fmt::format("{}{}-{}", PartialPrefix(to), ::getpid(), serial++);
        if (::link(from.c_str(), partial.c_str()) == 0) return {};
        if (errno != EEXIST) return LastError();
    }
}

/// Gives `from` the name `to`, replacing it at once.
std::error_code LinkInPlace(const fs::path& from, const fs::path& to) {
    std::string partial;
    if (const std::error_code error = LinkAsPartial(from, to, partial)) return error;
    if (::rename(partial.c_str(), to.c_str()) != 0) {
        const std::error_code error = LastError();
        ::unlink(partial.c_str());
        return error;
    }
    return {};
}

/// One durable write, step by step. Each step answers an error, and the first error ends the write.
class DurableWrite {
public:
    DurableWrite(const fs::path& file, std::string_view bytes, const fs::path& previous)
        : file_(file), bytes_(bytes), previous_(previous) {}

    ~DurableWrite() {
        if (!temporary_.empty() && !crashed_) ::unlink(temporary_.c_str());
    }

    FileResult Run() {
        for (int step = 0; step < kWriteStepCount; ++step) {
            const std::error_code error = Perform(static_cast<WriteStep>(step));
            if (!error) continue;
            return FileResult::Failure(
                error, fmt::format("Could not save {} ({}): {}", file_.string(), kStepNames[step], error.message()));
        }
        temporary_.clear();
        RemoveAbandoned(file_);
        if (!previous_.empty()) RemoveAbandoned(previous_);
        return FileResult::Success();
    }

private:
    static constexpr const char* kStepNames[] = {"making its folder", "creating a file", "writing",
                                                 "syncing",           "closing",         "replacing the old file",
                                                 "syncing its folder"};

    std::error_code Perform(WriteStep step) {
        if (static_cast<int>(step) == faultStep) return Fault(step);
        switch (step) {
        case WriteStep::MakeFolder: return MakeFolder();
        case WriteStep::CreateTemporary: return CreateTemporary();
        case WriteStep::Write: return WriteAll(bytes_);
        case WriteStep::SyncFile: return ::fsync(descriptor_.Get()) == 0 ? std::error_code() : LastError();
        case WriteStep::Close: return descriptor_.Close() == 0 ? std::error_code() : LastError();
        case WriteStep::Rename: return ReplaceFile();
        case WriteStep::SyncFolder: return SyncFolder(Folder());
        }
        return std::make_error_code(std::errc::invalid_argument);
    }

    /// A crash leaves the disk as it is, after half the bytes of a write; a failure is a full disk.
    std::error_code Fault(WriteStep step) {
        if (faultIsCrash) {
            crashed_ = true;
            if (step == WriteStep::Write) (void)WriteAll(bytes_.substr(0, bytes_.size() / 2));
        }
        return std::make_error_code(std::errc::no_space_on_device);
    }

    fs::path Folder() const { return FolderOf(file_); }

    std::error_code MakeFolder() {
        std::error_code error;
        fs::create_directories(Folder(), error);
        return error;
    }

    std::error_code CreateTemporary() {
        std::string name = PartialPrefix(file_) + "XXXXXX";
        descriptor_.Reset(::mkostemp(name.data(), O_CLOEXEC));
        if (!descriptor_.IsOpen()) return LastError();
        temporary_ = name;
        // A new file is private, since it may hold keys; a replaced one keeps the mode that its owner gave it.
        struct stat old {};
        if (::stat(file_.c_str(), &old) == 0) ::fchmod(descriptor_.Get(), old.st_mode & 07777);
        return {};
    }

    std::error_code WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor_.Get(), bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return LastError();
            if (written == 0) return std::make_error_code(std::errc::no_space_on_device);
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return {};
    }

    std::error_code ReplaceFile() {
        const std::string held = HoldOldFile();
        if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
            const std::error_code error = LastError();
            if (!held.empty()) ::unlink(held.c_str());
            return error;
        }
        temporary_.clear();
        // Only now does the older previous copy go: until the new file is in place, two whole ones stay.
        if (!held.empty() && ::rename(held.c_str(), previous_.c_str()) != 0) ::unlink(held.c_str());
        return {};
    }

    /// The file about to be replaced, under a second name that nothing lists; empty when there is none to keep. On a
    /// file system without second names, its bytes go to the previous copy at once instead.
    std::string HoldOldFile() const {
        struct stat old {};
        if (previous_.empty() || ::stat(file_.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return {};
        // Already its previous copy, as after a copy was put back in its place.
        if (struct stat kept{}; ::stat(previous_.c_str(), &kept) == 0 && IsSame(old, kept)) return {};
        std::string held;
        const std::error_code error = LinkAsPartial(file_, previous_, held);
        if (!error) return held;
        if (IsWithoutLinks(error)) {
            if (const FileContents contents = Load(file_)) (void)DurableWrite(previous_, contents.Bytes(), {}).Run();
        }
        return {};
    }

    const fs::path& file_;
    std::string_view bytes_;
    const fs::path& previous_;
    Descriptor descriptor_{-1};
    std::string temporary_;
    bool crashed_ = false;
};

} // namespace

FileResult WriteDurably(const fs::path& file, std::string_view bytes, const fs::path& previous) {
    if (file.filename().empty()) {
        return FileResult::Failure(std::make_error_code(std::errc::is_a_directory),
                                   fmt::format("Could not save {}: it names a folder", file.string()));
    }
    if (struct stat old{}; ::stat(file.c_str(), &old) == 0 && !S_ISREG(old.st_mode))
        return NotAFileFailure("save", file, old.st_mode);
    return DurableWrite(file, bytes, previous).Run();
}

FileResult Append(const fs::path& file, std::string_view bytes) {
    const auto failure = [&](std::error_code error) {
        return FileResult::Failure(error, fmt::format("Could not add to {}: {}", file.string(), error.message()));
    };
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return NotAFileFailure("add to", file, status.st_mode);
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    Descriptor descriptor(::open(file.c_str(), kFlags, 0666));
    if (!descriptor.IsOpen() && errno == ENOENT) {
        std::error_code error;
        fs::create_directories(FolderOf(file), error);
        descriptor.Reset(::open(file.c_str(), kFlags, 0666));
    }
    if (!descriptor.IsOpen() || ::fstat(descriptor.Get(), &status) != 0) return failure(LastError());
    if (!S_ISREG(status.st_mode)) return NotAFileFailure("add to", file, status.st_mode);
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return failure(LastError());
        if (written == 0) return failure(std::make_error_code(std::errc::no_space_on_device));
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    if (descriptor.Close() != 0) return failure(LastError());
    return FileResult::Success();
}

FileContents Load(const fs::path& file) {
    using Outcome = FileContents::Outcome;
    const auto failed = [&](std::error_code error) {
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
            return FileContents::Without(Outcome::Missing);
        return FileContents::Without(Outcome::Failed,
                                     fmt::format("{} cannot be read: {}", file.string(), error.message()));
    };
    // Looked at before it is opened: opening a named pipe or a device for reading may wait, or do something.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return failed(LastError());
    if (!S_ISREG(status.st_mode))
        return FileContents::Without(Outcome::NotAFile, NotAFileMessage(file, status.st_mode));
    // And again once open, without waiting, in case something else took its place in between.
    const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!descriptor.IsOpen() || ::fstat(descriptor.Get(), &status) != 0) return failed(LastError());
    if (!S_ISREG(status.st_mode))
        return FileContents::Without(Outcome::NotAFile, NotAFileMessage(file, status.st_mode));
    std::string bytes;
    bytes.reserve(static_cast<size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return failed(LastError());
        if (count == 0) return FileContents::Of(std::move(bytes));
        bytes.append(buffer, static_cast<size_t>(count));
    }
}

std::optional<std::string> Read(const fs::path& file) {
    FileContents contents = Load(file);
    if (!contents) return std::nullopt;
    return std::move(contents).Bytes();
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::vector<fs::path> List(const fs::path& folder, std::string_view pattern) {
    const std::string wanted(pattern);
    std::vector<fs::path> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const bool isPartial = name.starts_with('.') && name.find(kTemporaryMark) != std::string::npos;
        if (isPartial || entry.is_directory(error)) continue;
        if (::fnmatch(wanted.c_str(), name.c_str(), FNM_PERIOD) == 0) found.push_back(entry.path());
    }
    std::ranges::sort(found);
    return found;
}

FileResult Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (::rename(from.c_str(), to.c_str()) != 0) error = LastError();
    if (!error) error = SyncFolder(FolderOf(to));
    if (!error && FolderOf(from) != FolderOf(to)) error = SyncFolder(FolderOf(from));
    if (!error) return FileResult::Success();
    return FileResult::Failure(
        error, fmt::format("Could not rename {} to {}: {}", from.string(), to.string(), error.message()));
}

FileResult Delete(const fs::path& file) {
    std::error_code error;
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) error = LastError();
    if (!error) error = SyncFolder(FolderOf(file));
    if (!error || error == std::errc::no_such_file_or_directory) return FileResult::Success();
    return FileResult::Failure(error, fmt::format("Could not delete {}: {}", file.string(), error.message()));
}

FileResult KeepCopy(const fs::path& from, const fs::path& to) {
    const auto failure = [&](std::error_code error, std::string_view why) {
        return FileResult::Failure(
            error, fmt::format("Could not keep a copy of {} as {}: {}", from.string(), to.string(), why));
    };
    struct stat source {};
    if (::stat(from.c_str(), &source) != 0) return failure(LastError(), std::strerror(errno));
    if (S_ISDIR(source.st_mode)) return failure(std::make_error_code(std::errc::is_a_directory), "it is a folder");
    // Already that copy: renaming a name over another of the same file would leave both.
    if (struct stat target{}; ::stat(to.c_str(), &target) == 0 && IsSame(source, target)) return FileResult::Success();
    const std::error_code linked = LinkInPlace(from, to);
    if (!linked) {
        RemoveAbandoned(to);
        return FileResult::Success();
    }
    if (!IsWithoutLinks(linked)) return failure(linked, linked.message());
    const FileContents contents = Load(from);
    if (!contents) return failure(std::make_error_code(std::errc::io_error), contents.Message());
    return WriteDurably(to, contents.Bytes());
}

std::optional<fs::path> Child(const fs::path& folder, std::string_view name) {
    const bool isPlain = !name.empty() && name != "." && name != ".." &&
                         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
    if (!isPlain) return std::nullopt;
    return folder / name;
}

FolderLock::FolderLock(const fs::path& folder) : file_(folder / ".lock"), outcome_(Take()) {}

FolderLock::~FolderLock() {
    if (descriptor_ < 0) return;
    // Removed while still held, so that a process that opens it now finds it gone and makes a new one.
    ::unlink(file_.c_str());
    ::close(descriptor_);
}

FolderLock::Outcome FolderLock::Take() {
    const auto failed = [&](std::string_view why) {
        message_ = fmt::format("The folder {} cannot be locked: {}", FolderOf(file_).string(), why);
        return Outcome::Failed;
    };
    std::error_code error;
    fs::create_directories(FolderOf(file_), error);
    if (error) return failed(error.message());
    constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // A few tries: the holder before may remove the file between its opening here and its locking.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (struct stat status{}; ::stat(file_.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return failed(NotAFileMessage(file_, status.st_mode));
        // Open for reading only, so that the lock never holds a disk from being made read-only.
        Descriptor descriptor(::open(file_.c_str(), O_RDONLY | kFlags));
        if (!descriptor.IsOpen() && errno == ENOENT)
            descriptor.Reset(::open(file_.c_str(), O_RDONLY | O_CREAT | kFlags, 0600));
        if (!descriptor.IsOpen()) return failed(std::strerror(errno));
        if (::flock(descriptor.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) return Outcome::HeldElsewhere;
            return failed(std::strerror(errno));
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(descriptor.Get(), &held) != 0) return failed(std::strerror(errno));
        if (::stat(file_.c_str(), &named) != 0 || !IsSame(held, named)) continue;
        descriptor_ = descriptor.Release();
        return Outcome::Held;
    }
    return failed("it is taken and let go again and again");
}

WriteFault::WriteFault(WriteStep step, bool crash) {
    faultIsCrash = crash;
    faultStep = static_cast<int>(step);
}

WriteFault::~WriteFault() {
    faultStep = -1;
    faultIsCrash = false;
}

} // namespace Engine::Files
