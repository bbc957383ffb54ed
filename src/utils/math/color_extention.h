#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

// A colour as hue, saturation and value, without alpha.
struct ColorHSV {
    ColorHSV() = default;
    explicit ColorHSV(Color rgb);

    // These turn this value's hue, and return the result.
    ColorHSV Rotate(float rotation);
    ColorHSV Invert() { return Rotate(180); }
    ColorHSV Triad() { return Rotate(120); }

    Color RGB() const;

    float saturation = 0;
    float value = 0;
    float hue = 0;  // Degrees, 0 to 360.
};

namespace ColorExtention {

inline ColorHSV ToHSV(Color color) { return ColorHSV(color); }

// Always eight digits, RRGGBBAA, each channel rounded down: (1, 0.5, 0, 1) is "FF7F00FF".
std::string ToHex(Color color, bool includeHash = false);
// RRGGBB or RRGGBBAA after any number of "#". Throws std::out_of_range for fewer digits and std::invalid_argument for
// a character that is none.
Color FromHex(std::string_view color);
Color FromInt(int r, int g, int b, int a = 255);

int HexToInt(char hexValue);
// One digit as a channel, so at most 15 / 255.
float HexToFloat(char hexValue);

}  // namespace ColorExtention
