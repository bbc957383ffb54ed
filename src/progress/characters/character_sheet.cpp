/*
 * Lists the fields of a character's design sheet, and of the collection of sheets, for the
 * engine's reflection. There is no behaviour here: the values are declared with their defaults in
 * the header and read through its getters. The list follows the order of the declarations there,
 * which makes a missing entry easy to spot when the two are compared.
 */
#include "progress/characters/character_sheet.h"

#include "combat/effects/effect_data.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/weapons/weapon_sheet.h"

// A field declared in the header but not listed here is no part of the description. Renaming one
// means changing it in both places.
REGISTER_TYPE(CharacterSheet) {
    FIELD(_character);
    FIELD(nameTag);
    FIELD(descriptionTag);
    FIELD(portraitSprite);
    FIELD(noBorderPortraitSprite);
    FIELD(borderPortraitSprite);
    FIELD(skillSprite);
    FIELD(_evasionCooldown);
    FIELD(_startParticle);
    FIELD(_loopParticle);
    FIELD(_endParticle);
    FIELD(_evasionSpecialObject);
    FIELD(_deathSpecialObject);
    FIELD(_upgradeIngredient);
    // The unlock amount is a field of its own and not the first entry of _rankUpRequirement.
    FIELD(_unlockCount);
    FIELD(_rankUpRequirement);
    FIELD(_precisionDamageBonus);
    FIELD(_criticalChanceBonus);
    FIELD(_criticalDamageBonus);
    FIELD(_elementalBuffBonus);
    FIELD(_elementalNerfBonus);
    FIELD(_multishotBonus);
    FIELD(_skillDurationBonus);
    FIELD(_dodgeChanceBonus);
    FIELD(_lifeBonus);
    FIELD(_precisionBonus);
    FIELD(_criticalBonus);
    FIELD(_evasionDamageBonusPercentage);
    // The Extra fields hold the gain per level; the fields of the same name without Extra hold the
    // value at level 0.
    FIELD(_elementalBuffBonusExtra);
    FIELD(_elementalNerfBonusExtra);
    FIELD(_multishotBonusExtra);
    FIELD(_dodgeChanceBonusExtra);
    FIELD(_type);
    FIELD(_targetPositionOffset);
    FIELD(_navigationAgentSize);
    FIELD(_hitCollisionSize);
    FIELD(_health);
    FIELD(_healthBarDeathWait);
    FIELD(_healthBarFade);
    FIELD(_movementSpeed);
    FIELD(_hasStepParticle);
    // Read through StartEquipedWeapons, whose name differs from the field's.
    FIELD(_equipedWeapons);
    FIELD(_animator);
    FIELD(_sampleSprite);
    FIELD(_teamUpClone);
    FIELD(_element);
    FIELD(_autoAimRadius);
    FIELD(_perceptionRadius);
    FIELD(_stopDistance);
    FIELD(_aggression);
    FIELD(_idleState);
    FIELD(_patrolState);
    FIELD(_patrolChangeTime);
    FIELD(_patrolDistance);
    FIELD(_PatrolPositionAngleArea);
    FIELD(_PatrolPositionAngleSpread);
    FIELD(_seekAndDestroyState);
    FIELD(_distanceFromTarget);
    FIELD(_onDamageEffect);
    FIELD(_onCriticalEffect);
    FIELD(_onHealEffect);
    FIELD(_onDeathEffect);
    FIELD(_onDodgeEffect);
    FIELD(_damageSound);
    FIELD(_deathSound);
    FIELD(_stepSound);
    FIELD(_isMelee);
    FIELD(_meleeRange);
    FIELD(_dashAnticipation);
    FIELD(_dashTime);
    FIELD(_dashSpeed);
    FIELD(_dashStopedTime);
    FIELD(_dashCooldown);
    FIELD(_meleeWeapon);
    FIELD(_dashAnticipationSound);
    FIELD(_dashStartSound);
    FIELD(_dashEndSound);
    // A flag beside _type, so a boss still needs its type set as well.
    FIELD(_boss);
    FIELD(_weaponDistance);
    FIELD(_weaponHeight);
    FIELD(_weaponScale);
    FIELD(_lifebarHeight);
    FIELD(_stopAimWhileShooting);
    FIELD(_showAnticipationEffect);
    FIELD(_anticipationEffect);
    FIELD(_anticipationSound);
    FIELD(_timeBeforeShot);
    FIELD(_timeAfterShot);
    FIELD(_timeBeforeShotBeam);
    FIELD(_timeHoldingBeam);
    FIELD(_deathOffset);
    FIELD(_template);
    FIELD(_lootCategory);
}

// The collection holds references to sheets, not the sheets' own values; those are described
// above.
REGISTER_TYPE(CharacterSheetCollection) { FIELD(_characters); }
