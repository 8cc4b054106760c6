#pragma once

#include <string>

namespace Engine {

struct GameInfo {
    std::string title;
    std::string firstScene;
    /// The term of the line shown when the game is started a second time on the same data folder.
    std::string alreadyRunningTerm;
};

/// All of main(): reads the command line, runs the game until it quits, and answers the exit code.
int RunProgram(const GameInfo& game, int argc, char** argv);

} // namespace Engine
