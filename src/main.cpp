/*
 * Parses the command line, then loads the first scene or the one named there and runs the game.
 */
#include <cstdio>

#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "engine/system/command_line.h"

int main(int argc, char** argv) {
    Application::CatchRequestsToEnd();
    CommandLine commandLine;
    // A status that is present ends the program here, even when it is 0.
    if (const auto status = commandLine.Parse(CommandLine::Program::Game, argc, argv)) return *status;
    try {
        Application game(commandLine.settings);
        Scenes::Load(commandLine.scene.empty() ? Scenes::FirstScene : commandLine.scene);
        game.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmars: %s\n", error.what());
        return 1;
    }
    return 0;
}
