#include "utils/math/color_extention.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

ColorHSV::ColorHSV(Color rgb) : value(std::max({rgb.r, rgb.g, rgb.b})) {
    const float diff = value - std::min({rgb.r, rgb.g, rgb.b});
    if (diff != 0) saturation = diff / value;
    if (Approximately(diff, 0)) return;

    if (rgb.r == value) {
        hue = (rgb.g - rgb.b) / diff;
    } else if (rgb.g == value) {
        hue = (rgb.b - rgb.r) / diff + 2;
    } else {
        hue = (rgb.r - rgb.g) / diff + 4;
    }
    hue *= 60;
    if (hue < 0) hue += 360;
}

ColorHSV ColorHSV::Rotate(float rotation) {
    const float forward = std::fmod(std::fmod(rotation, 360.f) + 360, 360.f);
    hue = std::fmod(forward + hue, 360.f);
    return *this;
}

Color ColorHSV::RGB() const {
    const float sector = hue / 60;
    const float chroma = saturation * value;
    const float low = value - chroma;
    const float middle = low + chroma * (1 - std::abs(std::fmod(sector, 2.f) - 1));
    const float high = low + chroma;

    if (!(sector >= 0 && sector <= 6)) return {low, low, low, 1};
    switch (ToInt(sector)) {
        case 0: return {high, middle, low, 1};
        case 1: return {middle, high, low, 1};
        case 2: return {low, high, middle, 1};
        case 3: return {low, middle, high, 1};
        case 4: return {middle, low, high, 1};
        default: return {high, low, middle, 1};
    }
}

namespace ColorExtention {

std::string ToHex(Color color, bool includeHash) {
    std::string text = includeHash ? "#" : "";
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        text += fmt::format("{:02X}", static_cast<uint32_t>(FloorToInt(channel * 255)));
    }
    return text;
}

Color FromHex(std::string_view color) {
    while (color.starts_with('#')) color.remove_prefix(1);
    const auto channel = [color](size_t at) { return HexToInt(color.at(at)) * 16 + HexToInt(color.at(at + 1)); };
    return FromInt(channel(0), channel(2), channel(4), color.size() >= 8 ? channel(6) : 255);
}

Color FromInt(int r, int g, int b, int a) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

int HexToInt(char hexValue) {
    int value = 0;
    if (std::from_chars(&hexValue, &hexValue + 1, value, 16).ec != std::errc()) {
        throw std::invalid_argument(fmt::format("'{}' is not a hexadecimal digit", hexValue));
    }
    return value;
}

float HexToFloat(char hexValue) { return HexToInt(hexValue) / 255.f; }

}  // namespace ColorExtention
