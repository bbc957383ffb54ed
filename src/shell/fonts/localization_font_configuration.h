#pragma once

#include <vector>

#include "engine/assets/asset.h"

class Font;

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

// The localization's table of fonts and their alternatives.
class LocalizationFontConfiguration : public Asset {
public:
    static void Describe(TypeInfo<LocalizationFontConfiguration>& type);

    // Loaded on first use, and again if the one kept has gone.
    static Ref<LocalizationFontConfiguration> Instance();
    // The alternative of the first pair for the font; none without one.
    static Ref<Font> GetAlternative(Ref<Font> font);

    const std::vector<FontPair>& Pairs() const { return _pairs; }

private:
    std::vector<FontPair> _pairs;
};
