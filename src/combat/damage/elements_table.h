#pragma once

#include <vector>

#include "combat/damage/element.h"
#include "engine/assets/asset.h"
#include "engine/core/named_enum.h"

class Sprite;

// How well an attack of one element does against a defender of another.
NAMED_ENUM(ElementRelation, Weak = -1, Neutral = 0, Strong = 1);

// The relations between all elements: one row for each attacking element, one column for each defending one.
class ElementsTable : public Asset {
public:
    static void Describe(TypeInfo<ElementsTable>& type);

    static std::vector<EElement> Elements();

    const std::vector<ElementRelation>& ElementRelations() const { return _elementRelations; }
    void SetElementRelations(std::vector<ElementRelation> value) { _elementRelations = std::move(value); }

    ElementRelation GetRelation(EElement attack, EElement defense) const;
    // The attacking elements that do badly, or well, against the defender.
    std::vector<EElement> GetWeaks(EElement defense) const;
    std::vector<EElement> GetStrongs(EElement defense) const;

private:
    std::vector<EElement> AttackersWith(ElementRelation relation, EElement defense) const;

    std::vector<ElementRelation> _elementRelations;
};

// The icon of each element, `none` included.
class ElementsInfo : public Asset {
public:
    static void Describe(TypeInfo<ElementsInfo>& type);

    const std::vector<Ref<Sprite>>& ElementSprites() const { return elementSprites; }
    void SetElementSprites(std::vector<Ref<Sprite>> value) { elementSprites = std::move(value); }

private:
    std::vector<Ref<Sprite>> elementSprites;
};
