#pragma once

#include <string>
#include <string_view>

// Numbers with a fraction or a percentage, as the players of one culture write them: "37,3" and "35 %" (with a
// no-break space) in French, "%35" in Turkish, "37.3" and "35%" in English. Digits are Latin in every culture, as the
// game's other numbers are, and nothing is grouped. Whole numbers read the same everywhere and keep ToText; a number
// that goes into a file or a text code keeps FormatNumber, which is the same in every culture.
namespace LocalNumbers {

// The culture as a BCP 47 tag, such as "fr-FR" or "es-419"; "en" until it is set. An unknown tag writes as English.
void SetCulture(std::string_view tag);
const std::string& Culture();

// In at most seven significant digits: 0.96 stays "0.96", 37.3 is "37,3" in German. With `maxDecimals`, rounded to
// that many decimals at most, halves away from zero: a product of floats such as 7 × 1.3 is 9.099999 to seven digits.
std::string Number(float value, int maxDecimals = -1);
// `percent` is the percentage itself (35 for 35 %), in at most seven significant digits.
std::string Percent(float percent);
// Rounded to a whole percentage, halves away from zero, with at least `digits` digits: "05 %".
std::string WholePercent(float percent, int digits = 1);

}  // namespace LocalNumbers
