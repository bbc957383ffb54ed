/*
 * Registers the fields of a designed Quorin, sorts its type into groups that callers can test, and
 * finds a design by its id. The groups overlap and leave gaps: SkillTriggeredWeaponTrait is both a
 * weapon trait and temporary, while SkillTriggeredAmmo and HealDamageDealt fall into none.
 */
#include "progress/quorins/quorin_data.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/collections_cache.h"

REGISTER_TYPE(QuorinData) {
    FIELD(_id);
    FIELD(_quorinName);
    FIELD(_nameTextCode);
    FIELD(_type);
    FIELD(_icon);
    FIELD(_xpThreshold);
    FIELD(_amount);
    FIELD(_auxField);
    FIELD(_anyWeaponType);
    FIELD(_weaponType);
    FIELD(_weaponElement);
    FIELD(_weaponTraits);
}

REGISTER_TYPE(QuorinDataCollection) { FIELD(_quorins); }

std::string QuorinData::Description() const { return _nameTextCode + "_description"; }

bool QuorinData::IsCharacterQuorin() const {
    return _type == QuorinType::Health || _type == QuorinType::CoolDown || _type == QuorinType::SlowEnemyBullets ||
           _type == QuorinType::MovementSpeed;
}

// RuntimeQuorin::Stats relies on this to show the amounts of the traits instead of the Quorin's
// own.
bool QuorinData::IsWeaponTraitQuorin() const {
    return _type == QuorinType::ImproveWeaponTrait || _type == QuorinType::SkillTriggeredWeaponTrait;
}

bool QuorinData::IsTemporary() const {
    return _type == QuorinType::CriticalTriggeredAmmo || _type == QuorinType::SkillTriggeredWeaponTrait;
}

Ref<QuorinDataCollection> QuorinDataCollection::Collection() { return CollectionsCache::GetQuorinDataCollection(); }

Ref<QuorinData> QuorinDataCollection::GetQuorin(int id) const {
    // Ids have to be unique, as the first match is taken.
    return ListSearch::FirstWhere(_quorins, [&](const QuorinData& quorin) { return quorin.Id() == id; });
}
