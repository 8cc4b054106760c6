/*
 * Holds the run's options and its two stop flags. Quit and BeginShutdown only raise a flag and end
 * nothing themselves; nothing here lowers one again.
 */
#include "Engine/Core/App.h"

#include "Engine/Core/RunStatic.h"

namespace Engine::App {
namespace {

RunStatic<RunOptions> runOptions;
RunStatic<bool> quitRequested;
RunStatic<bool> shuttingDown;

} // namespace

const RunOptions& Options() { return *runOptions; }
void Quit() { quitRequested = true; }
bool IsQuitRequested() { return *quitRequested; }
bool IsShuttingDown() { return *shuttingDown; }
void Start(RunOptions options) { runOptions = std::move(options); }
void BeginShutdown() { shuttingDown = true; }

} // namespace Engine::App
