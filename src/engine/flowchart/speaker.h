#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

class Sprite;

// Someone who speaks in dialogues: a name, a colour and portraits.
class Speaker : public Asset {
public:
    static void Describe(TypeInfo<Speaker>& type);

    const std::string& NameCode() const { return _nameCode; }
    Color GetColor() const { return _color; }
    bool HasMood(const std::string& mood) const { return _moods.contains(mood); }
    // The usual portrait, unless there is one for this mood.
    Ref<Sprite> Portrait(const std::string& mood) const { return HasMood(mood) ? _moods.at(mood) : _portrait; }

private:
    std::string _nameCode;
    Color _color;
    Ref<Sprite> _portrait;
    std::map<std::string, Ref<Sprite>> _moods;
};
