#pragma once

#include <optional>

#include "utils/persistence/nrbf/nrbf_codec.h"

// The file form of one text table: an MS-NRBF dictionary from upper-case code to text.
namespace SerializationAdapter {

// Nothing for a null root. Throws Nrbf::ReadError for a malformed stream and Nrbf::CastError for any other root.
inline std::optional<TextDictionary> Deserialize(std::span<const uint8_t> bytes) {
    TextDictionary table;
    if (!Nrbf::Decode(bytes, table)) return std::nullopt;
    return table;
}

inline std::vector<uint8_t> Serialize(const TextDictionary& table) { return Nrbf::Encode(table); }

}  // namespace SerializationAdapter
