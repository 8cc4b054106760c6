#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

/// The names that services take from the game for files of their own (saved games, albums, packs): letters, digits,
/// '-', '_' and '.', not beginning with '.', at most 100 long. Such a name cannot leave its folder, hide, or mean
/// something to a shell.
bool IsEntryName(std::string_view name);
/// `folder / name` for an entry name; none otherwise.
std::optional<std::filesystem::path> EntryPath(const std::filesystem::path& folder, std::string_view name);

} // namespace Engine
