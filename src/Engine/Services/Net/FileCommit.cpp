/*
 * Gives the steps for swapping in a finished file: a caller takes a temporary name, writes and
 * seals that file, then replaces the target with it.
 */
#include "Engine/Services/Net/FileCommit.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace Engine::FileCommit {

std::filesystem::path TemporaryFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter = 0;
    // The process id and the counter keep names apart: the third call in process 4242, for
    // a/map.bin, gives a/.map.bin.4242.2.part.
    const std::string name =
        "." + target.filename().string() + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + ".part";
    return target.parent_path() / name;
}

// fflush goes first, as fsync covers just what has already left the stdio buffer.
bool Seal(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool Replace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    if (std::rename(temporary.c_str(), target.c_str()) != 0) return false;
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    // The new name is part of the folder's own data, so the folder is flushed too; otherwise a
    // crash could undo the rename.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

} // namespace Engine::FileCommit
