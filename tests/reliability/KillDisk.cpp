/*
 * Gives a test a small disk of its own by mounting a tmpfs over a folder. A refused mount does not
 * throw but leaves its reason in `problem_`; Fill and the mode changes do not look at `mounted_`,
 * so Problem() has to be read before them. Fill and Free share the filler file, and both mode
 * changes go through Remount.
 */
#include "reliability/KillDisk.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* kFileSystem = "tmpfs";

std::runtime_error SystemError(std::string_view what) {
    return std::runtime_error(fmt::format("{}: {}", what, std::strerror(errno)));
}

} // namespace

KillDisk::KillDisk(fs::path folder, size_t bytes) : folder_(std::move(folder)), filler_(folder_ / "filler") {
    fs::create_directories(folder_);
    const std::string options = fmt::format("size={},mode=0755", bytes);
    if (::mount(kFileSystem, folder_.c_str(), kFileSystem, 0, options.c_str()) != 0) {
        problem_ = fmt::format("a {} cannot be mounted over {} ({}): the full and read-only disk checks need root",
                               kFileSystem, folder_.string(), std::strerror(errno));
        return;
    }
    mounted_ = true;
}

KillDisk::~KillDisk() {
    // Detaching succeeds even while a file is still open in there.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void KillDisk::Fill() {
    const int descriptor = ::open(filler_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor < 0) throw SystemError("cannot make the filler");
    // Whole blocks go in until one falls short, then 2048 bytes, 1024 and so on.
    const std::string block(4096, 'x');
    // Down to single bytes, so that not even a small file fits afterwards.
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (::write(descriptor, block.data(), size) == static_cast<ssize_t>(size)) continue;
    }
    ::close(descriptor);
}

void KillDisk::Free() {
    std::error_code ignored;
    fs::remove(filler_, ignored);
}

void KillDisk::MakeReadOnly() { Remount(MS_RDONLY); }

void KillDisk::MakeWritable() { Remount(0); }

void KillDisk::Remount(unsigned long flags) {
    // Null options leave the size as mounted, and the files stay; flags of 0 lift the read-only
    // mode again.
    if (::mount(kFileSystem, folder_.c_str(), kFileSystem, MS_REMOUNT | flags, nullptr) != 0)
        throw SystemError("cannot remount the disk");
}
