#pragma once

#include <vector>

#include "engine/assets/asset.h"

class Font;

// A font, and the one that takes its place in Turkish.
class FontEquivalency {
public:
    static void Describe(TypeInfo<FontEquivalency>& type);

    Ref<Font> General() const { return _general; }
    Ref<Font> Turkish() const { return _turkish; }

private:
    Ref<Font> _general;
    Ref<Font> _turkish;
};

// The fonts that lack Turkish letters, each with its stand-in.
class FontAssetCollection : public Asset {
public:
    static void Describe(TypeInfo<FontAssetCollection>& type);

    const std::vector<FontEquivalency>& Fonts() const { return _fonts; }

private:
    std::vector<FontEquivalency> _fonts;
};
