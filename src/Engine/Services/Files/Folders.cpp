/*
 * Turns the run's options, the environment and the user's desktop settings into paths, afresh on
 * each call and with nothing cached. A data folder set for the run comes first for saves,
 * settings, music and pictures; without one, each falls back through an XDG setting to a default
 * under the home folder. Package and working folders are found without regard to it.
 */
#include "Engine/Services/Files/Folders.h"

#include "Engine/Core/App.h"
#include "Engine/Services/Files/Files.h"

#include <cstdlib>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace Engine::Folders {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "mournvale";

fs::path Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return fs::temp_directory_path();
}

/// A base folder from the environment; relative ones are invalid and ignored.
fs::path FromEnvironment(const char* variable, const fs::path& fallback) {
    // Unset and empty values both end at the fallback, since an empty path is not absolute.
    const char* value = std::getenv(variable);
    if (value && fs::path(value).is_absolute()) return value;
    return fallback;
}

fs::path ConfigHome() { return FromEnvironment("XDG_CONFIG_HOME", Home() / ".config"); }

/// A line such as XDG_MUSIC_DIR="$HOME/Music" of user-dirs.dirs.
fs::path UserFolder(std::string_view variable, std::string_view fallback) {
    // A missing or unreadable file reads as no lines, which leads to the fallback below.
    const std::optional<std::string> text = Files::Read(ConfigHome() / "user-dirs.dirs");
    std::istringstream lines(text.value_or(""));
    const std::string prefix = std::string(variable) + "=\"";
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(prefix) || !line.ends_with('"')) continue;
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        // "$HOME/Music" leaves "/Music", and relative_path() makes that "Music"; joined while
        // still absolute, it would replace the home folder instead of extending it.
        if (value.starts_with("$HOME")) return Home() / fs::path(value.substr(5)).relative_path();
        if (fs::path(value).is_absolute()) return value;
    }
    return Home() / fallback;
}

const fs::path& RunFolder() { return App::Options().dataFolder; }

} // namespace

fs::path Data() {
    // Data and settings share this one folder, without the game's subfolder.
    if (!RunFolder().empty()) return RunFolder();
    return FromEnvironment("XDG_DATA_HOME", Home() / ".local/share") / kGameFolder;
}

fs::path Config() {
    if (!RunFolder().empty()) return RunFolder();
    return ConfigHome() / kGameFolder;
}

fs::path Music() { return RunFolder().empty() ? UserFolder("XDG_MUSIC_DIR", "Music") : RunFolder() / "Music"; }

fs::path Pictures() {
    return RunFolder().empty() ? UserFolder("XDG_PICTURES_DIR", "Pictures") : RunFolder() / "Pictures";
}

fs::path Package() {
    const std::vector<fs::path>& folders = App::Options().contentFolders;
    for (const fs::path& folder : folders) {
        std::error_code error;
        // The error overload makes a folder that cannot be examined count as lacking a package,
        // instead of throwing.
        if (fs::is_directory(folder / "package", error)) return folder / "package";
    }
    // The path answered here may not exist.
    return folders.empty() ? fs::path("package") : folders.front() / "package";
}

fs::path Developer() { return Data(); }

fs::path Working() {
    std::error_code error;
    fs::path folder = fs::current_path(error);
    return error ? fs::path(".") : folder;
}

} // namespace Engine::Folders
