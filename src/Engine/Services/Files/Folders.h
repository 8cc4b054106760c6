#pragma once

#include <filesystem>

/// Where the game reads and writes on this machine. When the run has a data folder (--data-dir), everything the game
/// writes goes below it; otherwise the user's folders are found as the desktop conventions say (XDG_DATA_HOME,
/// XDG_CONFIG_HOME, user-dirs.dirs). None of these makes a folder: the durable write does, when it is needed.
namespace Engine::Folders {

/// Saves, preferences, the device id: what the game keeps between runs.
std::filesystem::path Data();
/// The settings file.
std::filesystem::path Config();
/// Where exported music and pictures go for the player to find.
std::filesystem::path Music();
std::filesystem::path Pictures();
/// Files shipped with the game for reading as files: "package" in the first content folder. Read them through
/// ContentFiles ("package/...") where possible, which also finds them in archives.
std::filesystem::path Package();
/// Where developer tools write their reports, records and screenshots: the data folder, so that nothing is ever
/// written beside the game's own files.
std::filesystem::path Developer();
/// The folder the program was started in.
std::filesystem::path Working();

} // namespace Engine::Folders
