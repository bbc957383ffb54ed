#pragma once

#include <optional>
#include <vector>

#include "engine/system/guid.h"

template <class T>
class TypeInfo;

// A GUID kept as its 16 bytes, so that it can be a field of a save or an asset.
class SerializableGUID {
public:
    static void Describe(TypeInfo<SerializableGUID>& type);

    SerializableGUID() = default;
    // Throws std::invalid_argument unless there are 16 bytes.
    explicit SerializableGUID(std::vector<uint8_t> bytes);
    explicit SerializableGUID(const Guid& guid) { SetGuid(guid); }

    // The empty GUID when the stored bytes are not valid.
    Guid Value() const;
    void SetGuid(const Guid& guid);
    bool IsValid() const { return _value.size() == sizeof(Guid::ByteArray); }
    bool Is(const Guid& guid) const { return Value() == guid; }

    // 32 lower-case digits.
    std::string ToString() const { return Value().ToString("N"); }

    bool operator==(const SerializableGUID& other) const { return Is(other.Value()); }
    std::strong_ordering operator<=>(const SerializableGUID& other) const { return Value() <=> other.Value(); }

private:
    std::vector<uint8_t> _value;
};

namespace SerializableGUIDExtension {

// Read the first 32 characters as ToString writes them. They throw std::out_of_range for a shorter text and
// std::invalid_argument for anything but hexadecimal digits.
std::vector<uint8_t> ParseAsGsGuidBytes(std::string_view text);
SerializableGUID ParseAsGsGuid(std::string_view text);
// Nothing for a text that is blank or not 32 characters long.
std::optional<SerializableGUID> ParseAsGsGuidOrNull(std::string_view text);

}  // namespace SerializableGUIDExtension
