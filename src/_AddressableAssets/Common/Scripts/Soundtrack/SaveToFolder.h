#pragma once

#include <filesystem>
#include <string>

/// Hands files of the game's content to the player: copies them into one of the player's folders and shows it.
namespace RH1::SaveToFolder {

/// The message loaded when a save fails.
inline constexpr const char* kFailedPanel = "FileSavingFailed";

/// Copies the content file (a path such as "resources/music/Gate.ogg") into `folder` under its own name, unless a
/// file of that name is there already. Logs an error naming the file and answers false when it cannot.
bool CopyContentFile(const std::string& contentPath, const std::filesystem::path& folder);
/// Whether the content has that file.
bool ContentHas(const std::string& contentPath);
/// Shows a folder, or the folder of a file, in the desktop's file browser; never through a shell.
void ShowInBrowser(const std::filesystem::path& path);
/// Tells the player that the save failed.
void ShowFailure();

} // namespace RH1::SaveToFolder
