/*
 * Makes the power-up assets known to the reflection system and answers the few queries that need a
 * search or a sum. The types nest: a collection holds tiers, a tier holds power-ups, and a
 * power-up holds its marks and visuals for the fire modes.
 */
#include "enemies/power_ups/power_up_data.h"

#include <algorithm>

#include "combat/effects/effect_data.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/hub/collections_cache.h"
#include "progress/weapons/weapon_sheet.h"

REGISTER_TYPE(ProjectileVisual) {
    FIELD(_fireMode);
    FIELD(_shotCount);
    FIELD(_sizeModifier);
    FIELD(_extraDamageShotDuration);
}

REGISTER_TYPE(WeaponAffected) {
    FIELD(_fireMode);
    FIELD(_isAffected);
}

REGISTER_TYPE(PowerUpWeaponAffected) { FIELD(_weaponsAffected); }

// Every field of the class stands here in the order of its declaration, so a new one needs its own
// line to be registered.
REGISTER_TYPE(PowerUpData) {
    FIELD(_id);
    FIELD(_powerUpName);
    FIELD(_nameTextCode);
    FIELD(_type);
    FIELD(_tier);
    FIELD(_stackable);
    FIELD(_icon);
    FIELD(_amount);
    FIELD(_weaponTraits);
    FIELD(_weaponSheet);
    FIELD(_specialProjectile);
    FIELD(_hasDuration);
    FIELD(_duration);
    FIELD(_percentageChance);
    FIELD(_multiplyDamage);
    FIELD(_projectileVisualsByFireMode);
    FIELD(_isVampirism);
    FIELD(_affectsEnemies);
    FIELD(_range);
    FIELD(_fireRate);
    FIELD(_damageDecay);
    FIELD(_explosionWaitingTime);
    FIELD(_hasEffect);
    FIELD(_effectData);
    FIELD(_vampirismDrop);
    FIELD(_vampirismDropAmount);
    FIELD(_vampirismIndividualHeal);
    FIELD(_affectsWeapons);
    FIELD(_affectedWeapons);
    FIELD(_elementalBuff);
    FIELD(_elementalNerf);
}

REGISTER_TYPE(PowerUpTier) { FIELD(_powerUps); }

REGISTER_TYPE(PowerUpDataCollection) { FIELD(_powerUpTiers); }

const ProjectileVisual& PowerUpData::GetProjectileVisualByFireMode(EWeaponFireMode fireMode) const {
    // The first match wins. With entries for Automatic and Beam, Beam gives the second and any
    // other mode gives the first.
    const auto found = std::ranges::find(_projectileVisualsByFireMode, fireMode, &ProjectileVisual::FireMode);
    return found == _projectileVisualsByFireMode.end() ? _projectileVisualsByFireMode.at(0) : *found;
}

Ref<PowerUpDataCollection> PowerUpDataCollection::Collection() { return CollectionsCache::GetPowerUpDataCollection(); }

int PowerUpDataCollection::GetNumberOfPowerUps() const {
    size_t count = 0;
    // Tiers of 4, 3 and 5 give 12; a power-up listed in two tiers counts twice.
    for (const PowerUpTier& tier : _powerUpTiers) count += tier.PowerUps().size();
    return static_cast<int>(count);
}
