/*
 * Starts the engine with the game's title and first scene.
 */
#include "Engine/Runtime/Program.h"

int main(int argc, char** argv) {
    return Engine::RunProgram(
        {.title = "Mourn Vale", .firstScene = "Boot", .alreadyRunningTerm = "Boot/ID_AlreadyRunning"}, argc, argv);
}
