#pragma once

#include <string>

class Json;
enum class EGameMode;
enum class EWeaponTrait;

// The game's analytics events. Enumerations are recorded by name. `stageProgression` is how far the player has come:
// GlobalStatsManager::GetNextLockedLevel(0).
class GlobalAnalyticsManager {
public:
    static void LevelSuccess(int levelId, EGameMode gameMode);
    static void LevelFail(int levelId, EGameMode gameMode);
    static void CraftWeapon(const std::string& weaponId, int stageProgression);
    static void WeaponRankUpgrade(const std::string& weaponId, int rank, int stageProgression);
    static void WeaponTraitUpgrade(const std::string& weaponId, EWeaponTrait trait, int upgradeLevel,
                                   int stageProgression);
    static void UnlockQuorin(const std::string& quorinId, int stageProgression);
    static void QuorinRankUpgrade(const std::string& quorinId, int rank, int stageProgression);

    static void SendCustomEvent(const std::string& eventName, const Json& payload);
};
