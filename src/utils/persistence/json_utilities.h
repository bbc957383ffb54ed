#pragma once

#include <string>
#include <string_view>

// Makes JSON readable, and dumps it to files for debugging.
namespace JsonUtilities {

inline constexpr int MAX_INLINE_CHARS = 40;

// Where LogToJsonFile writes: "JsonDebug" in the home folder.
std::string DEBUG_FOLDER();

// One element per line, except that a short container with nothing nested in it stays on one.
std::string FormatAsJson(std::string_view rawJson, std::string_view indentation);
void NewIdentation(std::string& builder, int level, std::string_view indentation);

// Writes the formatted JSON to a file named after the time, between the prefix and the suffix.
void LogToJsonFile(std::string_view rawJson, std::string_view prefix = {}, std::string_view suffix = {});

}  // namespace JsonUtilities
