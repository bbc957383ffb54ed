#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "utils/persistence/nrbf/nrbf_format.h"

// Texts by key, compared exactly.
using TextDictionary = std::map<std::string, std::string, std::less<>>;

// The types that can be stored as a whole MS-NRBF message. Use them through BinaryAdapter; to store another type, add
// an Encode and a Decode for it here.
namespace Nrbf {

std::vector<uint8_t> EncodeNull();
std::vector<uint8_t> Encode(bool value);
std::vector<uint8_t> Encode(int32_t value);
std::vector<uint8_t> Encode(int64_t value);
std::vector<uint8_t> Encode(float value);
std::vector<uint8_t> Encode(double value);
std::vector<uint8_t> Encode(const std::string& value);
std::vector<uint8_t> Encode(const TextDictionary& value);

// Each returns false for a null root, and throws ReadError or CastError for anything else it cannot deliver.
[[nodiscard]] bool Decode(std::span<const uint8_t> bytes, bool& value);
[[nodiscard]] bool Decode(std::span<const uint8_t> bytes, int32_t& value);
[[nodiscard]] bool Decode(std::span<const uint8_t> bytes, int64_t& value);
[[nodiscard]] bool Decode(std::span<const uint8_t> bytes, float& value);
[[nodiscard]] bool Decode(std::span<const uint8_t> bytes, double& value);
[[nodiscard]] bool Decode(std::span<const uint8_t> bytes, std::string& value);
// A null text reads as the empty text.
[[nodiscard]] bool Decode(std::span<const uint8_t> bytes, TextDictionary& value);

}  // namespace Nrbf
