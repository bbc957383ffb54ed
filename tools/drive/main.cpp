/*
 * Runs one drive script against a headless game: the command line gives the settings, the game is
 * built from them, and a driver plays the script from a file or standard input. An exception
 * derived from std::exception ends the program with status 1.
 */
#include <iostream>

#include "drive/driver.h"
#include "engine/system/command_line.h"
#include "engine/system/files.h"

int main(int argc, char** argv) {
    CommandLine commandLine;
    if (const auto status = commandLine.Parse(CommandLine::Program::Driver, argc, argv)) return *status;
    try {
        // Declared before the game, so that it outlives it.
        const TemporaryFolder freshHome;
        AppSettings& settings = commandLine.settings;
        if (settings.home.empty()) settings.home = freshHome.Path();
        settings.headless = true;
        // The same on every machine, as both end up in the save.
        settings.deviceName = "Driver";
        if (settings.locale.empty()) settings.locale = "en-US";
        settings.checkLayouts = true;

        Application game(settings);
        Driver driver(game);
        if (commandLine.script == "-") {
            driver.RunScript(std::string(std::istreambuf_iterator<char>(std::cin), {}), "standard input");
        } else {
            driver.RunFile(commandLine.script);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
