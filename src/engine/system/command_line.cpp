/*
 * Turns the command line into settings, a starting scene or a script path. Parse binds the options
 * straight to the members, so they are filled while the parser runs, and sizes and times go
 * through helpers that throw validation errors. Those errors and the request for help end up in
 * the same handler, which picks the exit status.
 */
#include "engine/system/command_line.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>

#include "engine/system/publisher/publisher.h"

namespace {
// The renderer draws every frame into pictures of the screen's size: past 8K (7680x4320, or 4320x7680 upright) they
// take longer than a frame to fill and more memory than a machine can spare.
constexpr int LargestSide = 7680;
// Needed beside the limit on sides: 7680x7680 passes that one but has far too many pixels.
constexpr int64_t LargestArea = int64_t{7680} * 4320;

Vec2Int ParseSize(const std::string& text) {
    Vec2Int size{0, 0};
    char extra;
    // The extra character catches trailing text: "1280x720" fills two fields and passes,
    // "1280x720p" fills three and is refused. Five digits at most keep the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || size.x < 1 || size.y < 1) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
    }
    if (size.x > LargestSide || size.y > LargestSide || int64_t{size.x} * size.y > LargestArea) {
        throw CLI::ValidationError("--size", "at most 7680x4320 (or 4320x7680)");
    }
    return size;
}

int64_t ParseTicks(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0, d = 0, hour = 0, minute = 0, second = 0;
    const int count = std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u", &y, &m, &d, &hour, &minute, &second);
    // Built before the checks so that ok() can refuse days that do not exist, such as 30 February.
    const year_month_day date{year(y), month(m), day(d)};
    // Five fields suffice, as the seconds are optional and stay 0.
    if (count < 5 || y < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        throw CLI::ValidationError("--now", "expected a local time such as 2026-01-05T10:00");
    }
    const seconds sinceYearOne =
        sys_days(date) - sys_days(year(1) / 1 / 1) + hours(hour) + minutes(minute) + seconds(second);
    // Ticks are 100 ns, ten million to the second: 0001-01-02T00:00 is 86,400 seconds, or
    // 864,000,000,000 ticks.
    return sinceYearOne.count() * 10'000'000;
}
}  // namespace

std::optional<int> CommandLine::Parse(Program program, int argc, char** argv) {
    CLI::App parser(program == Program::Game ? "Velmars" : "Plays Velmars from a script, without window or sound");
    parser.failure_message(CLI::FailureMessage::help);
    parser.add_option("--home", settings.home, "Folder of the save, the settings and the log")->type_name("DIR");
    parser.add_option("--cloud", settings.cloud, "Folder of the cloud slots (default: cloud/ under home)")
        ->type_name("DIR");
    parser.add_option("--profile", settings.profile, "Who is playing (default: player)")
        ->type_name("ID")
        ->check([](const std::string& id) { return Publisher::IsValidId(id) ? "" : "expected a plain name"; });
    parser
        .add_option_function<std::string>(
            "--size", [&](const auto& text) { settings.windowSize = ParseSize(text); }, "Size of the picture")
        ->type_name("WxH");
    if (program == Program::Game) {
        parser.add_flag("--fullscreen", settings.fullscreen, "Fill the screen");
        parser.add_option("--scene", scene, "For developers: start from this scene")->type_name("NAME");
    } else {
        // The optional must hold a value before --seed is bound to what is inside it. Fixed
        // defaults for seed and time also give each run the same start unless the options say
        // otherwise.
        settings.seed = 1;
        // This runs outside the try block below, so the text has to be one that ParseTicks
        // accepts.
        settings.startTicks = ParseTicks("2026-01-05T10:00");
        parser.add_option("--seed", *settings.seed, "Seed of the random numbers (default: 1)")->type_name("N");
        parser
            .add_option_function<std::string>(
                "--now", [&](const auto& text) { settings.startTicks = ParseTicks(text); },
                "Local time at the start (default: 2026-01-05T10:00)")
            ->type_name("TIME");
        parser.add_option("SCRIPT", script, "The play script; - reads standard input")->required();
    }
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The parser's exit prints the help or the error and gives 0 for help; its various error
        // codes all become 2.
        return parser.exit(error) == 0 ? 0 : 2;
    }
    return std::nullopt;
}
