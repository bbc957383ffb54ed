#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every text in the game is a std::string of UTF-8. These functions give the same answer in every culture, and none
// of them fails on malformed bytes.

bool IsValidUtf8(std::string_view text);
// The text with each malformed sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
int CodePointCount(std::string_view text);

// Letter by letter, so the count of letters never changes. Malformed bytes stay as they are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
// Empty or nothing but white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
// Every occurrence, left to right. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Filled up to `width` code points.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

enum class ESplit { KeepEmpty, SkipEmpty };
std::vector<std::string> Split(std::string_view text, std::string_view separator, ESplit mode = ESplit::KeepEmpty);
std::vector<std::string> Split(std::string_view text, char separator, ESplit mode = ESplit::KeepEmpty);
std::string Join(std::span<const std::string> parts, std::string_view separator);
