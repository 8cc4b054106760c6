#pragma once

#include "Engine/Core/App.h"

#include <memory>

namespace Engine {

namespace Files {
class FolderLock;
}

/// One life of the game, from start-up to quit. There is one at a time, and the next shares nothing with the last.
/// A run holds its data folder from before anything is read there until everything is written: a second game on the
/// same folder does not start.
class Run {
public:
    /// Throws std::runtime_error, with a line for the player, when the game cannot start: its content is missing, or
    /// another game runs on its data folder (nothing is read or written there then).
    explicit Run(RunOptions options);
    /// A normal quit: OnQuit, then every object is destroyed and every static reset.
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// One frame.
    void Step();

private:
    std::unique_ptr<Files::FolderLock> dataFolder_;
};

} // namespace Engine
