#pragma once

#include "engine/core/named_enum.h"

// What a daily or a main quest counts.
NAMED_ENUM(EDailyQuestType, CompleteMission, KillEnemies, UpgradeWeaponTrait, OpenChests, CollectBounty,
           CollectMaterials, CompleteMissionsWithoutTakingDamage, BuyItems, CompleteDailyQuests, CraftWeapons,
           OwnWeapons, ReachVelmarRank, ResetRefreshables, UpgradeFriendship, UpgradeWeaponRank, UpgradeQuorinRank,
           CompleteQuorinDungeons, GetPowerUps, OwnQuorins, ReachQuorinDungeonFloor);

// Whose deaths a KillEnemies quest counts.
NAMED_ENUM(EnemyType, Any, Grebble, Fendrel);

// The two tabs of the quests screen, and the two kinds of row.
NAMED_ENUM(QuestType, Daily, Main);
