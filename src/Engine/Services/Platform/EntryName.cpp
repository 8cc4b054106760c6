/*
 * Decides which names may stand for files, and joins a name to a folder only once it has passed.
 */
#include "Engine/Services/Platform/EntryName.h"

#include "Engine/Services/Files/Files.h"

#include <algorithm>

namespace Engine {

bool IsEntryName(std::string_view name) {
    constexpr size_t kLongest = 100;
    if (name.empty() || name.size() > kLongest || name.front() == '.') return false;
    // The spelled-out ranges do not depend on the locale; slashes, spaces and bytes of accented
    // letters fail.
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

std::optional<std::filesystem::path> EntryPath(const std::filesystem::path& folder, std::string_view name) {
    if (!IsEntryName(name)) return std::nullopt;
    return Files::Child(folder, name);
}

} // namespace Engine
