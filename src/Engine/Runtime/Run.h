#pragma once

#include "Engine/Core/App.h"

namespace Engine {

/// One life of the game, from start-up to quit. There is one at a time, and the next shares nothing with the last.
class Run {
public:
    /// Throws std::runtime_error, with a line for the player, when the game cannot start.
    explicit Run(RunOptions options);
    /// A normal quit: OnQuit, then every object is destroyed and every static reset.
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// One frame.
    void Step();
};

} // namespace Engine
