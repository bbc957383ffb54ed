#pragma once

#include <string>
#include <string_view>

// Small values that belong to the device rather than to a save, kept in settings.json in the home folder. Changes are
// written at the end of their frame. A key that is missing, or holds another kind of value, gives the fallback.
namespace StoredSettings {
bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();
// Writes now. A failure is logged.
void Save();
}  // namespace StoredSettings
