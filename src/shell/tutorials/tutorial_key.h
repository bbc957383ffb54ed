#pragma once

#include "engine/core/named_enum.h"

// Names a tutorial. Saves record the tutorials already seen by these names, so never rename one.
NAMED_ENUM(ETutorialKey, basicControls, precisionShot, evasionControls, weaponSwitch, elementalDamage, gundex,
           weaponCraft, weaponTrait, velmarRank, patrols, shop, weaponRank, endOfDemo, gundexArrow, gundex2, rateUs,
           areaLocked2, areaLocked3, areaLocked4, initial_cutscene, hard_mode, velmars_mode, areaUnlocked2,
           areaUnlocked3, areaUnlocked4, dailyQuests, optionsAccessibility, dlc01Onboarding, newCharacterVennick,
           quorinOnboarding, quorinUpgrade, none, quorinDungeonUnlocked, quorinDungeonOnboarding, holloxOnboarding,
           quorinDungeonChest, quorinDungeonFloors);
