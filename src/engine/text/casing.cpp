/*
 * Capitalises UTF-8 text through ICU by the rules of one language, taking the text as a whole
 * because a letter may become several.
 */
#include "engine/text/casing.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

std::string ToUpperIn(std::string_view text, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(icu::StringPiece(language.data(), static_cast<int32_t>(language.size())), status);
    // A tag that ICU rejects gets the root locale, which has no language's special rules.
    if (U_FAILURE(status)) locale = icu::Locale::getRoot();
    icu::UnicodeString letters = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string upper;
    letters.toUpper(locale).toUTF8String(upper);
    return upper;
}
