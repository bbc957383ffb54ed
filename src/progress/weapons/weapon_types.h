#pragma once

#include "engine/core/named_enum.h"

// The values of these enumerations are part of the save format: add members at the end only.

// The loadout slot that a weapon fills.
NAMED_ENUM(EWeaponType, primary, secondary, sidearm);

NAMED_ENUM(EAmmoType, light, medium, heavy);

NAMED_ENUM(EWeaponFireMode, Automatic, Beam, Charge, Mortar, Homing);

// The numbers of a weapon that ranks, upgrades and run bonuses change. `count` is the number of traits.
NAMED_ENUM(EWeaponTrait, Multishot, PrecisionDamage, CriticalChance, CriticalDamage, Range, ElementalBuff, DEPRECATED_1,
           FireRate, BaseDamage, Accuracy, ShotAmount, ElementalNerf, TotalAmmo, BurstSize, BurstFireRate, count);

// What the crafting panel is asked to do.
NAMED_ENUM(EWeaponOperation, craft, rankUp, traitUp, characterLevelUp, characterUnlock);
