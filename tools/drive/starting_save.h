#pragma once

#include <string>

// Puts a save where the game will find it, whether the script signs in through the splash or skips it.
void WriteStartingSave(const std::string& json);
