#pragma once

#include "Engine/Core/App.h"

namespace Engine {

/// What the program was asked to do.
struct CommandLine {
    RunOptions options;
    /// Quit after this many frames.
    std::optional<int64_t> frames;
    bool help = false;

    /// Throws std::invalid_argument with a line for the player.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage(std::string_view program);
};

} // namespace Engine
