#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A 128-bit unique identifier. The default one is the empty GUID of 16 zero bytes.
class Guid {
public:
    // The standard stored form, whose first three fields (32, 16 and 16 bits) are little-endian.
    using ByteArray = std::array<std::uint8_t, 16>;

    Guid() = default;
    explicit Guid(const ByteArray& bytes);

    // Drawn from the game's random generator, so that one seed gives one game.
    static Guid NewGuid();
    // Reads 32 hexadecimal digits, bare or in the groups that ToString writes.
    static std::optional<Guid> Parse(std::string_view text);

    ByteArray Bytes() const;
    bool IsEmpty() const { return *this == Guid(); }
    // Lower-case digits in groups of 8-4-4-4-12 joined by hyphens; with the format "N", without the hyphens.
    std::string ToString(std::string_view format = {}) const;

    auto operator<=>(const Guid&) const = default;

private:
    ByteArray _digits{};  // in the order they are written, so that GUIDs sort like their texts
};
