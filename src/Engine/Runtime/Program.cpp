#include "Engine/Runtime/Program.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Runtime/CommandLine.h"
#include "Engine/Runtime/FramePacer.h"
#include "Engine/Runtime/Run.h"

#include <SDL.h>
#include <fmt/format.h>

#include <malloc.h>

#include <atomic>
#include <csignal>

namespace Engine {
namespace {

constexpr int kUsageExitCode = 2;

std::atomic<bool> interrupted = false;

/// Pictures come and go in blocks of megabytes, decoded on several threads. Left to itself, the allocator raises the
/// size it maps blocks of their own from once such a block is freed, and then keeps freed pictures in its heaps for
/// good; at a fixed size, each large block goes back to the system when it is freed.
void ReturnLargeBlocksWhenFreed() {
    constexpr int kOwnMappingFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

/// The baked content lies beside the program's own folder.
std::filesystem::path ContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

/// Why the game did not start, in the log and, where it was to have a window, in a box the player cannot miss.
void TellWhyNotStarted(const RunOptions& options, const std::string& line) {
    Log::Error(line);
    if (options.picture != PictureMode::Window) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, options.title.c_str(), line.c_str(), nullptr) != 0)
        Log::Warning(fmt::format("The message could not be shown: {}", SDL_GetError()));
}

int Play(const CommandLine& line) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = true; });

    std::optional<Run> started;
    try {
        started.emplace(line.options);
    } catch (const std::runtime_error& error) {
        TellWhyNotStarted(line.options, error.what());
        return EXIT_FAILURE;
    }
    Run& run = *started;
    FramePacer pacer;
    while (true) {
        run.Step();
        if (interrupted || App::IsQuitRequested() || Time::FrameCount() == line.frames) break;
        pacer.WaitForNextFrame();
    }
    return EXIT_SUCCESS;
}

} // namespace

int RunProgram(const GameInfo& game, int argc, char** argv) {
    ReturnLargeBlocksWhenFreed();
    try {
        CommandLine line = CommandLine::Parse({argv + 1, argv + argc});
        if (line.help) {
            fmt::print("{}", CommandLine::Usage(std::filesystem::path(argv[0]).filename().string()));
            return EXIT_SUCCESS;
        }
        line.options.title = game.title;
        line.options.firstScene = game.firstScene;
        line.options.contentFolders = {ContentFolder()};
        line.options.alreadyRunningTerm = game.alreadyRunningTerm;
        return Play(line);
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n", error.what());
        return kUsageExitCode;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Engine
