#pragma once

#include "engine/assets/asset.h"

// A typeface for labels, named by its installed family. Letters that it lacks come from the fonts of the text's language
// (engine/ui/text/text_language.h).
class Font : public Asset {
public:
    static void Describe(TypeInfo<Font>& type);

    const std::string& Family() const { return _family; }
    bool IsBold() const { return _bold; }

private:
    std::string _family;
    bool _bold = false;
};
