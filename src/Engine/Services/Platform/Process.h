#pragma once

#include "Engine/Core/Callback.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Other programs, started without a shell: every argument reaches the program as it is.
namespace Process {

/// Starts `program` (looked up on PATH unless it has a '/'). `exited` gets its exit code, or -1 when a signal ended it,
/// in the input step of a later frame. Answers false, and never calls back, when it cannot be started.
bool Start(const std::string& program, const std::vector<std::string>& arguments, Callback<int> exited = {});

/// Programs started here that have not ended.
int RunningCount();

} // namespace Process

/// Hands addresses and folders to the desktop's own programs.
namespace Desktop {

/// http, https and mailto addresses only; anything else is refused with a warning.
bool OpenUrl(std::string_view url);
/// Shows an existing folder in the file browser.
bool OpenFolder(const std::filesystem::path& folder);
bool IsOpenableUrl(std::string_view url);

/// The program and leading arguments that open things; the address or folder is added as the last argument. For
/// tests. Lasts for the run.
void SetOpener(std::vector<std::string> command);

} // namespace Desktop
} // namespace Engine
