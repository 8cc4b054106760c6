#pragma once

#include <cstdio>
#include <filesystem>

/// Puts a file that was written under a temporary name in place of its target, so that a reader finds the old file or
/// the new one, whole, even after a crash.
namespace Engine::FileCommit {

/// A name beside the target that nothing else uses.
std::filesystem::path TemporaryFor(const std::filesystem::path& target);
/// Flushes the file to the disk; answers whether every byte got there.
bool Seal(std::FILE* file);
/// Renames the sealed temporary file over the target and flushes the folder.
bool Replace(const std::filesystem::path& temporary, const std::filesystem::path& target);

} // namespace Engine::FileCommit
