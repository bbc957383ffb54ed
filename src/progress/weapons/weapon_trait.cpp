/*
 * Registers the fields of weapon traits, stat values and stat lists for reflection.
 */
#include "progress/weapons/weapon_trait.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(WeaponTrait) {
    FIELD(Trait);
    FIELD(Amount);
}

REGISTER_TYPE(StatValueRelation) {
    FIELD(_stat);
    FIELD(_value);
}

REGISTER_TYPE(StatRelationList) { FIELD(_stats); }
