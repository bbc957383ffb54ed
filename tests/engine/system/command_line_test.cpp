#include "engine/system/command_line.h"

#include <gmock/gmock.h>

namespace {

// A picture larger than the renderer can fill in a frame is refused as any other bad size is.
TEST(CommandLineTest, SizesAreBoundedByWhatTheRendererCanDraw) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1280x720", std::nullopt}, {"7680x4320", std::nullopt}, {"4320x7680", std::nullopt},
        {"16384x16384", 2},         {"7681x100", 2},             {"7680x4321", 2},
        {"0x720", 2},               {"1280x", 2},                {"1280x720x3", 2},
    };
    for (const auto& [size, status] : cases) {
        CommandLine line;
        std::string program = "velmars", option = "--size", value = size;
        char* arguments[] = {program.data(), option.data(), value.data()};
        EXPECT_EQ(line.Parse(CommandLine::Program::Game, 3, arguments), status) << size;
    }
}

// A profile names files: its save's name, with every percent sign written "%25", must fit the system's 255 bytes with
// room for the endings of its copies, or the game could never read or write it.
TEST(CommandLineTest, AProfileMustBeAPlainNameThatFitsAFileName) {
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"player", std::nullopt},         {std::string(100, 'a'), std::nullopt}, {std::string(65, '%'), std::nullopt},
        {std::string(66, '%'), 2},       {std::string(90, '%'), 2},             {std::string(101, 'a'), 2},
        {"a/b", 2},                      {".hidden", 2},
    };
    for (auto [profile, status] : cases) {
        CommandLine line;
        std::string program = "velmars", option = "--profile";
        char* arguments[] = {program.data(), option.data(), profile.data()};
        EXPECT_EQ(line.Parse(CommandLine::Program::Game, 3, arguments), status) << profile;
    }
}

}  // namespace
