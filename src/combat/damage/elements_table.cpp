/*
 * Answers questions about element relations from one flat list, either for a single pair or by
 * filtering all attackers against one defender.
 */
#include "combat/damage/elements_table.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(ElementsTable) { FIELD(_elementRelations); }

REGISTER_TYPE(ElementsInfo) { FIELD(elementSprites); }

std::vector<EElement> ElementsTable::Elements() { return EnumValues<EElement>(); }

ElementRelation ElementsTable::GetRelation(EElement attack, EElement defense) const {
    // Rows follow the enum's order: Fire (2) attacking Ice (3) reads entry 2 * 9 + 3 = 21. A list
    // too short for the pair makes at() throw.
    return _elementRelations.at(static_cast<size_t>(attack) * ELEMENT_COUNT + static_cast<size_t>(defense));
}

std::vector<EElement> ElementsTable::GetWeaks(EElement defense) const {
    return AttackersWith(ElementRelation::Weak, defense);
}

std::vector<EElement> ElementsTable::GetStrongs(EElement defense) const {
    return AttackersWith(ElementRelation::Strong, defense);
}

std::vector<EElement> ElementsTable::AttackersWith(ElementRelation relation, EElement defense) const {
    std::vector<EElement> attackers = Elements();
    std::erase_if(attackers, [&](EElement attack) { return GetRelation(attack, defense) != relation; });
    return attackers;
}
