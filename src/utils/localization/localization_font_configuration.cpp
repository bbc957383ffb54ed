/*
 * Finds the replacement for a font, and the language and font families for a culture, in a single
 * configuration asset. Both lookups go through Instance, which keeps the asset between calls, and
 * both give an empty result when it cannot be loaded.
 */
#include "utils/localization/localization_font_configuration.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/ui/font.h"
#include "engine/ui/text/text_language.h"

REGISTER_TYPE(FontPair) {
    FIELD(_original);
    FIELD(_alternative);
}

REGISTER_TYPE(CultureFonts) {
    FIELD(_culture);
    FIELD(_language);
    FIELD(_families);
}

REGISTER_TYPE(LocalizationFontConfiguration) {
    FIELD(_pairs);
    FIELD(_cultures);
    FIELD(_fallbacks);
}

namespace {
struct Kept {
    Ref<LocalizationFontConfiguration> instance;
};
}  // namespace

Ref<LocalizationFontConfiguration> LocalizationFontConfiguration::Instance() {
    // A reference to the static slot, not a copy, so that the asset loaded below is still there
    // for the next call.
    Ref<LocalizationFontConfiguration>& kept = Static<Kept>().instance;
    if (!kept) kept = Resources::Load<LocalizationFontConfiguration>("LocalizationFontConfiguration");
    return kept;
}

Ref<Font> LocalizationFontConfiguration::GetAlternative(Ref<Font> font) {
    const Ref<LocalizationFontConfiguration> configuration = Instance();
    if (!configuration) return {};
    for (const FontPair& pair : configuration->Pairs()) {
        if (pair.Original() == font) return pair.Alternative();
    }
    return {};
}

TextLanguage LocalizationFontConfiguration::LanguageOf(std::string_view culture) {
    const Ref<LocalizationFontConfiguration> configuration = Instance();
    if (!configuration) return {};
    // A culture without an entry of its own keeps this: English, with the common fallbacks only.
    TextLanguage language{.tag = "en", .fallbacks = {}};
    const auto own = std::ranges::find(configuration->_cultures, culture, &CultureFonts::Culture);
    if (own != configuration->_cultures.end()) {
        language.tag = own->Language();
        language.fallbacks = own->Families();
    }
    // The culture's own families stay in front and no fallback repeats a name: own families A, B
    // with fallbacks B, C give A, B, C.
    for (const std::string& family : configuration->_fallbacks) {
        if (std::ranges::find(language.fallbacks, family) == language.fallbacks.end()) language.fallbacks.push_back(family);
    }
    return language;
}
