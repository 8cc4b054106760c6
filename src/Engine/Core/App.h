#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Time.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class PictureMode {
    /// Nothing is drawn, but everything else works as if it were.
    None,
    Offscreen,
    Window,
};

/// How a run is set up: by the command line for the program, by the fixture for a test.
struct RunOptions {
    /// Shown on the window.
    std::string title;
    /// Baked content. A file in an earlier folder hides one of the same name in a later folder.
    std::vector<std::filesystem::path> contentFolders;
    /// When set, everything the game writes goes below it instead of to the user's folders.
    std::filesystem::path dataFolder;
    /// Loaded before the first frame, if set.
    std::string firstScene;
    PictureMode picture = PictureMode::Window;
    /// In pixels. When unset, the game chooses.
    std::optional<Vec2i> size;
    bool fixedClock = false;
    std::optional<uint32_t> seed;
    /// What the wall clock shows at the start, when it is not to be the machine's or the fixed clock's own.
    std::optional<Time::WallTime> startTime;
    /// Where to save a picture of the last frame, when the run ends.
    std::filesystem::path screenshot;
    /// Every frame drawn whole and shown, for comparing pictures and speeds; see Screen::SetDrawWholeFrames.
    bool drawWholeFrames = false;
    /// The command line, without the program's name.
    std::vector<std::string> arguments;
    /// The term of the line that tells the player the game is already running on the same data folder.
    std::string alreadyRunningTerm;
};

/// The running program, as the game sees it.
namespace App {

const RunOptions& Options();

/// Ends the run in good order once this frame is over.
void Quit();
bool IsQuitRequested();
/// True from OnQuit on.
bool IsShuttingDown();
/// The game never runs inside a content editor; code that behaves differently there asks this.
constexpr bool IsEditor() { return false; }

// Driven by the run.
void Start(RunOptions options);
void BeginShutdown();

} // namespace App
} // namespace Engine
