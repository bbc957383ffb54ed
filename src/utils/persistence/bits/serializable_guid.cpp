/*
 * Converts a GUID between its stored bytes, the engine's Guid and text of 32 digits. Comparison
 * and printing go through Value, so an object without valid bytes acts as the empty GUID there.
 */
#include "utils/persistence/bits/serializable_guid.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflection/describe.h"
#include "engine/text/utf8.h"

REGISTER_TYPE(SerializableGUID) { FIELD(_value); }

SerializableGUID::SerializableGUID(std::vector<uint8_t> bytes) : _value(std::move(bytes)) {
    if (!IsValid()) throw std::invalid_argument("A GUID has 16 bytes");
}

Guid SerializableGUID::Value() const {
    Guid::ByteArray bytes{};
    // A default-constructed object holds no bytes; the zeroed array is then returned as it is.
    if (IsValid()) std::ranges::copy(_value, bytes.begin());
    return Guid(bytes);
}

void SerializableGUID::SetGuid(const Guid& guid) {
    const Guid::ByteArray bytes = guid.Bytes();
    _value.assign(bytes.begin(), bytes.end());
}

namespace SerializableGUIDExtension {

constexpr size_t kDigits = 32;

std::vector<uint8_t> ParseAsGsGuidBytes(std::string_view text) {
    // Checked first, because substr would return a shorter piece without complaint.
    if (text.size() < kDigits) throw std::out_of_range("A GUID has 32 digits");
    const std::optional<Guid> guid = Guid::Parse(text.substr(0, kDigits));
    if (!guid) throw std::invalid_argument("A GUID's digits are hexadecimal");
    const Guid::ByteArray bytes = guid->Bytes();
    return {bytes.begin(), bytes.end()};
}

SerializableGUID ParseAsGsGuid(std::string_view text) { return SerializableGUID(ParseAsGsGuidBytes(text)); }

std::optional<SerializableGUID> ParseAsGsGuidOrNull(std::string_view text) {
    // Only length and blankness are tested here: 32 characters that are not hexadecimal still
    // throw in ParseAsGsGuidBytes.
    if (text.size() != kDigits || IsBlank(text)) return std::nullopt;
    return ParseAsGsGuid(text);
}

}  // namespace SerializableGUIDExtension
