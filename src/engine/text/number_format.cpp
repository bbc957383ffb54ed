/*
 * Writes numbers by format strings and reads them back. Whole numbers and reals are first turned
 * into a Decimal, a string of digits with a point position; Write then reads the format and passes
 * the number to WriteGeneral, WriteFixed or WritePicture, which round their digits through
 * KeepDigits. Hexadecimal, NaN and the infinities are written without a Decimal. Parsing is
 * separate and rests on std::from_chars.
 */
#include "engine/text/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/utf8.h"

namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
// The largest unsigned 64-bit value has 20 digits, so without a format no whole number is rounded.
constexpr int IntegerDigits = 20;

// A number as decimal digits: 0.digits times ten to the power of point. Rounding the digits, not the binary value,
// is what makes 2.675 round to 2.68 as a reader expects.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
    int point = 0;

    char Digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Rounds to the first count digits by looking at the next one, then drops trailing zeros. A
    // count below zero leaves nothing, and a value rounded to nothing also loses its sign, so
    // -0.001 to two decimals is "0.00".
    void KeepDigits(int count) {
        const bool roundUp = Digit(count) >= '5';
        digits.resize(std::clamp<int>(count, 0, std::ssize(digits)));
        while (!digits.empty() && digits.back() == (roundUp ? '9' : '0')) digits.pop_back();
        // The kept digits were all nines, or none were kept: 9.96 to two digits is "1" with point
        // 2, which is 10.
        if (roundUp && digits.empty()) {
            digits = "1";
            ++point;
        } else if (roundUp) {
            ++digits.back();
        } else if (digits.empty()) {
            *this = {};
        }
    }
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

std::string WriteFixed(Decimal number, const Layout& layout) {
    number.KeepDigits(number.point + layout.maxDecimals);
    std::string text = number.negative ? "-" : "";
    // left counts the whole digits still to write. Positions before the first digit read as '0',
    // so 5 with minWhole 3 gives "005".
    for (int left = std::max(number.point, layout.minWhole); left > 0; --left) {
        text += number.Digit(number.point - left);
        if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max<int>(layout.minDecimals, std::ssize(number.digits) - number.point);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.Digit(number.point + i);
    return text;
}

std::string WriteGeneral(Decimal number, int precision) {
    number.KeepDigits(precision);
    const int exponent = number.point - 1;
    // The lowest exponent here is -4, where the last digit is at most decimal precision + 3, so
    // this limit rounds nothing away.
    if (exponent > -5 && exponent < precision) return WriteFixed(number, {.maxDecimals = precision + 4});
    // The point goes behind the first digit: 12345678 in seven digits is 1.234568E+07.
    number.point = 1;
    return fmt::format("{}E{:+03}", WriteFixed(number, {.maxDecimals = precision}), exponent);
}

std::string WritePicture(Decimal number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    if (first == picture.npos) return std::string(picture);
    // Only the first run of digit signs is filled; in "00:00" the rest stays as text.
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view digits = picture.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));

    // A percent sign anywhere in the picture multiplies by 100: 0.35 with "0%" is "35%".
    if (Contains(picture, "%")) number.point += 2;
    // "0.0#" asks for one to two decimals. Without a '0' there, rfind gives npos, and adding 1
    // makes that 0.
    const Layout layout{.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
                        .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
                        .maxDecimals = static_cast<int>(decimals.size()),
                        .grouped = Contains(whole, ",")};
    return fmt::format("{}{}{}", picture.substr(0, first), WriteFixed(number, layout), picture.substr(end));
}

// The count after a standard format's letter: -1 when there is none, nothing when the format is a picture.
std::optional<int> StandardPrecision(std::string_view format) {
    if (format.size() == 1) return -1;
    if (format.size() > 3 || format.find_first_not_of("0123456789", 1) != format.npos) return std::nullopt;
    return ParseInt(format.substr(1));
}

std::string Write(Decimal number, std::string_view format, int generalDigits) {
    if (format.empty()) return WriteGeneral(number, generalDigits);
    const auto precision = StandardPrecision(format);
    if (!precision) return WritePicture(number, format);

    const int decimals = *precision < 0 ? 2 : *precision;
    switch (format[0]) {
        case 'G':
        case 'g': return WriteGeneral(number, *precision > 0 ? *precision : generalDigits);
        case 'D':
        case 'd': return WriteFixed(number, {.minWhole = std::max(*precision, 1)});
        case 'F':
        case 'f': return WriteFixed(number, {.minDecimals = decimals, .maxDecimals = decimals});
        case 'N':
        case 'n': return WriteFixed(number, {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true});
        case 'P':
        case 'p':
            number.point += 2;
            return WriteFixed(number, {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true}) + "%";
        // Pictures such as "0" and "00" pass StandardPrecision too and end up here.
        default: return WritePicture(number, format);
    }
}

std::string WriteWhole(bool negative, std::uint64_t bits, std::string_view format) {
    if (format.starts_with('X') || format.starts_with('x')) {
        if (const auto precision = StandardPrecision(format)) {
            // Without a count the width is -1, which pads nothing.
            const std::string text = PadLeft(fmt::format("{:x}", bits), *precision, '0');
            return format[0] == 'X' ? ToUpper(text) : text;
        }
    }
    // Subtracting from zero in unsigned arithmetic gives the magnitude even of the lowest 64-bit
    // value, which has no positive twin.
    const std::string digits = std::to_string(negative ? 0 - bits : bits);
    return Write({negative, digits, static_cast<int>(digits.size())}, format, IntegerDigits);
}

std::string WriteReal(double value, std::string_view format, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Rounds to the type's significant digits before any format applies, so 0.1f reads 0.1. 1.25f
    // becomes "1.250000e+00", and from it the digits "1250000" with point 1.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const size_t mark = scientific.find('e');
    const Decimal number{value < 0, scientific[0] + scientific.substr(2, mark - 2),
                         std::stoi(scientific.substr(mark + 1)) + 1};
    return Write(number, format, significantDigits);
}

template <class Number>
std::optional<Number> Parse(std::string_view padded) {
    const std::string trimmed = Trim(padded);
    std::string_view text = trimmed;
    // from_chars takes no plus sign, so one is removed, but "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view format) {
    return WriteWhole(value < 0, static_cast<std::uint64_t>(value), format);
}

std::string FormatNumber(std::uint64_t value, std::string_view format) { return WriteWhole(false, value, format); }
std::string FormatNumber(float value, std::string_view format) { return WriteReal(value, format, FloatDigits); }
std::string FormatNumber(double value, std::string_view format) { return WriteReal(value, format, DoubleDigits); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
