#pragma once

#include <filesystem>

// Draws the game's icon for the desktop, from one SVG, as a PNG of each usual size in the folders that a desktop
// looks in: `folder`/NxN/apps/`name`.png. Throws on failure.
void WriteAppIcons(const std::filesystem::path& svg, const std::filesystem::path& folder, const std::string& name);
