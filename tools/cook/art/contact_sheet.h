#pragma once

#include <filesystem>
#include <vector>

// Writes a PNG of every sprite in the SVG files, each with its name, size, pivot and border, as the cook sees them.
void WriteContactSheet(const std::vector<std::filesystem::path>& sources, const std::filesystem::path& png, float zoom);
