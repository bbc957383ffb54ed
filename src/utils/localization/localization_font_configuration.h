#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

class Font;
struct TextLanguage;

// A font and the one to use in its place.
class FontPair {
public:
    static void Describe(TypeInfo<FontPair>& type);

    Ref<Font> Original() const { return _original; }
    Ref<Font> Alternative() const { return _alternative; }

private:
    Ref<Font> _original;
    Ref<Font> _alternative;
};

// What a culture's texts are written in: its language, and the families that draw the letters the game's own fonts
// lack, best first.
class CultureFonts {
public:
    static void Describe(TypeInfo<CultureFonts>& type);

    const std::string& Culture() const { return _culture; }
    const std::string& Language() const { return _language; }
    const std::vector<std::string>& Families() const { return _families; }

private:
    std::string _culture;
    std::string _language;
    std::vector<std::string> _families;
};

// The localization's table of fonts: alternatives, and the fonts of each culture.
class LocalizationFontConfiguration : public Asset {
public:
    static void Describe(TypeInfo<LocalizationFontConfiguration>& type);

    // Loaded on first use, and again if the one kept has gone.
    static Ref<LocalizationFontConfiguration> Instance();
    // The alternative of the first pair for the font; none without one.
    static Ref<Font> GetAlternative(Ref<Font> font);
    // The language of the culture's texts, its own families first and then those that every culture falls back on.
    static TextLanguage LanguageOf(std::string_view culture);

    const std::vector<FontPair>& Pairs() const { return _pairs; }

private:
    std::vector<FontPair> _pairs;
    std::vector<CultureFonts> _cultures;
    // For letters outside the culture's script, such as a name written in another.
    std::vector<std::string> _fallbacks;
};
