#pragma once

#include <string>

namespace Engine {

struct GameInfo {
    std::string title;
    std::string firstScene;
};

/// All of main(): reads the command line, runs the game until it quits, and answers the exit code.
int RunProgram(const GameInfo& game, int argc, char** argv);

} // namespace Engine
