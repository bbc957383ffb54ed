#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"

// The command lines of the game and its tools, in one place so that they stay alike.
class CommandLine {
public:
    enum class Program { Game, Driver };

    // Gives an exit status when the program should end here: after --help, or after a usage message.
    std::optional<int> Parse(Program program, int argc, char** argv);

    AppSettings settings;
    std::string scene;   // The game: the scene to start from, when not the first.
    std::string script;  // The driver: its script, "-" for standard input.
};
