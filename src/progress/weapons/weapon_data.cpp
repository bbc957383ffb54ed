/*
 * Lists, for reflection, the fields that make up a weapon's look; the accessors are in the header.
 */
#include "progress/weapons/weapon_data.h"

#include "combat/effects/effect_data.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"

REGISTER_TYPE(WeaponGraphicsData) {
    FIELD(_weaponSprite);
    FIELD(_graphicsOffset);
    FIELD(_projectileSpawnOffset);
}

REGISTER_TYPE(WeaponData) {
    FIELD(_icon);
    FIELD(_weaponGraphicsData);
    FIELD(_animatorController);
    FIELD(_capsule);
    FIELD(_playerProjectile);
    FIELD(_enemyProjectile);
    FIELD(_shotEffect);
    FIELD(_noAmmoEffect);
    FIELD(_chargeEffect);
    FIELD(_chargeShotEffect);
}

// Registered like the two assets above, though TraitProjectile does not derive from Asset.
REGISTER_TYPE(TraitProjectile) {
    FIELD(_projectile);
    FIELD(_criticalProjectile);
    FIELD(_icon);
    FIELD(_nameTag);
}
