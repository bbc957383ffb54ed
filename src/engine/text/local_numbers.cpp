/*
 * Writes fractions and percentages with ICU in one current culture. SetCulture builds a plain and
 * a percent formatter and keeps them in shared state; the other functions reuse them or derive a
 * variant with another precision for a single call.
 */
#include "engine/text/local_numbers.h"

#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include "engine/core/statics.h"

namespace {

using icu::number::LocalizedNumberFormatter;

struct Formats {
    std::string culture = "en";
    LocalizedNumberFormatter plain;
    LocalizedNumberFormatter percent;

    explicit Formats(std::string tag) : culture(std::move(tag)) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::forLanguageTag(culture, status);
        // The tag itself stays in culture even when English stands in for it, so setting it again
        // rebuilds nothing.
        if (U_FAILURE(status) || locale.isBogus()) locale = icu::Locale::getEnglish();
        // The failure is cleared first, since ICU calls do nothing once their status holds an
        // error.
        status = U_ZERO_ERROR;
        locale.setKeywordValue("numbers", "latn", status);
        plain = icu::number::NumberFormatter::withLocale(locale)
                    .grouping(UNUM_GROUPING_OFF)
                    .roundingMode(UNUM_ROUND_HALFUP)
                    .precision(icu::number::Precision::maxSignificantDigits(7));
        // Taken from plain, so percentages share its digits, rounding and lack of grouping.
        percent = plain.unit(icu::MeasureUnit::getPercent());
    }
};

struct State {
    Formats formats{"en"};
};

Formats& Current() { return Static<State>().formats; }

std::string Write(const LocalizedNumberFormatter& formatter, float value) {
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    // One status runs through the steps, so a failure in any of them gives an empty text.
    formatter.formatDouble(value, status).toString(status).toUTF8String(text);
    return U_SUCCESS(status) ? text : std::string();
}

}  // namespace

void LocalNumbers::SetCulture(std::string_view tag) {
    if (tag != Current().culture) Current() = Formats(std::string(tag));
}

const std::string& LocalNumbers::Culture() { return Current().culture; }

std::string LocalNumbers::Number(float value, int maxDecimals) {
    if (maxDecimals < 0) return Write(Current().plain, value);
    // Replaces the limit of seven significant digits for this call; the stored formatter stays as
    // it is.
    return Write(Current().plain.precision(icu::number::Precision::maxFraction(maxDecimals)), value);
}

std::string LocalNumbers::Percent(float percent) { return Write(Current().percent, percent); }

std::string LocalNumbers::WholePercent(float percent, int digits) {
    const auto whole = Current()
                           .percent.precision(icu::number::Precision::integer())
                           .integerWidth(icu::number::IntegerWidth::zeroFillTo(digits));
    return Write(whole, percent);
}
