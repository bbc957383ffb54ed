#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/files.h"

// Whole-file reads and writes. The player's save goes through here, so a write replaces the file in one step or not at
// all, and every failure throws. Both "/" and "\" separate folders.
namespace FileAdapter {

inline constexpr std::string_view DEBUG_PATH = "Temp/Qev/Debug/";

// Whether a file (not a folder) is there.
bool Exists(const std::string& path);

// A missing file reads as empty.
std::vector<uint8_t> ReadAllBytes(const std::string& path);
// Malformed sequences become U+FFFD; a byte-order mark stays in the text.
std::string ReadHasUTF8(std::span<const uint8_t> bytes);
std::string ReadHasUTF8(const std::string& path);

// These create the file's folder when it is missing. The path must name one: a bare file name is an error.
void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
void SaveHasUTF8(const std::string& path, std::string_view text);

void RequestFilePath(const std::string& filePath);
void RequestDirectory(const std::string& path);

// Deleting what is not there does nothing.
void Delete(const std::string& path);
void DeleteDir(const std::string& path, bool recursive);

// Dumps a text under DEBUG_PATH, in a file named after the time and `name`.
void Debug(std::string_view name, std::string_view text = {});

}  // namespace FileAdapter
