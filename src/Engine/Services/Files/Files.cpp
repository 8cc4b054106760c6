#include "Engine/Services/Files/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fnmatch.h>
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
    /// Answers the result of close(), which can report a write that failed late.
    int Close() { return ::close(std::exchange(descriptor_, -1)); }

private:
    int descriptor_;
};

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

std::error_code SyncFolder(const fs::path& folder) {
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen()) return LastError();
    return ::fsync(descriptor.Get()) == 0 ? std::error_code() : LastError();
}

/// One durable write, step by step. Each step answers an error, and the first error ends the write.
class DurableWrite {
public:
    DurableWrite(const fs::path& file, std::string_view bytes) : file_(file), bytes_(bytes) {}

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
        RemoveAbandoned();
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
        std::string name = (Folder() / fmt::format(".{}{}XXXXXX", file_.filename().string(), kTemporaryMark)).string();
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

    /// What earlier writes of this file left behind when they were cut off. A partial file that is still young may
    /// belong to a write under way on another thread or in another process, and is left alone.
    void RemoveAbandoned() const {
        const std::string prefix = fmt::format(".{}{}", file_.filename().string(), kTemporaryMark);
        const auto cutOff = fs::file_time_type::clock::now() - kAbandonedAfter;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), error)) {
            if (!entry.path().filename().string().starts_with(prefix)) continue;
            if (entry.last_write_time(error) < cutOff && !error) fs::remove(entry.path(), error);
        }
    }

    std::error_code ReplaceFile() {
        if (::rename(temporary_.c_str(), file_.c_str()) != 0) return LastError();
        temporary_.clear();
        return {};
    }

    const fs::path& file_;
    std::string_view bytes_;
    Descriptor descriptor_{-1};
    std::string temporary_;
    bool crashed_ = false;
};

} // namespace

FileResult WriteDurably(const fs::path& file, std::string_view bytes) {
    if (file.filename().empty()) {
        return FileResult::Failure(std::make_error_code(std::errc::is_a_directory),
                                   fmt::format("Could not save {}: it names a folder", file.string()));
    }
    return DurableWrite(file, bytes).Run();
}

std::optional<std::string> Read(const fs::path& file) {
    const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!descriptor.IsOpen() || ::fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        bytes.append(buffer, static_cast<size_t>(count));
    }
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
        if (isPartial || !entry.is_regular_file(error)) continue;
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

std::optional<fs::path> Child(const fs::path& folder, std::string_view name) {
    const bool isPlain = !name.empty() && name != "." && name != ".." &&
                         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
    if (!isPlain) return std::nullopt;
    return folder / name;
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
