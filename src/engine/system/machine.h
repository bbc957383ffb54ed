#pragma once

#include <cstdint>
#include <string>

// What the operating system says. The game asks the Application instead, so that tests can give other answers.
namespace Machine {
std::string Name();
// Such as "pt-BR"; "en-US" when the system names none.
std::string Locale();
std::string UserDataFolder();
std::string ProgramFolder();
// Local time in 100 ns ticks since year 1.
int64_t LocalTicks();
}  // namespace Machine
