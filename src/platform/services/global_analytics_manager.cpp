/*
 * Packs the arguments of each event into a JSON object and sends it under a fixed event name to
 * the publisher's analytics, all through SendCustomEvent. Nothing is stored, counted or checked on
 * the way, so a caller reports an event once for each time it happens. The two level events carry
 * the level and its game mode, while crafting, upgrades and unlocks carry the stage progression
 * instead.
 */
#include "platform/services/global_analytics_manager.h"

#include "engine/core/json.h"
#include "engine/system/publisher/analytics.h"
#include "progress/stages/stage_types.h"
#include "progress/weapons/weapon_types.h"

namespace {

using Payload = Json::Members;

// Payload keys, shared so that the same quantity has the same key in different events. They leave
// the game as text, so a changed key is a new field to whoever reads the data.
constexpr const char* _stageProgression = "stage_progression";
constexpr const char* _levelId = "level_id";
constexpr const char* _gameMode = "game_mode";
constexpr const char* _weaponId = "weapon_id";
constexpr const char* _quorinId = "quorin_id";
constexpr const char* _weaponTrait = "weapon_trait";
constexpr const char* _upgradeLevel = "upgrade_level";
constexpr const char* _rank = "rank";

}  // namespace

void GlobalAnalyticsManager::LevelSuccess(int levelId, EGameMode gameMode) {
    // The mode goes out as text, so reordering the enumeration leaves the data alone, but renaming
    // an enumerator changes it.
    SendCustomEvent("LEVEL_SUCCESS", Payload{{_levelId, levelId}, {_gameMode, EnumName(gameMode)}});
}

void GlobalAnalyticsManager::LevelFail(int levelId, EGameMode gameMode) {
    SendCustomEvent("LEVEL_FAIL", Payload{{_levelId, levelId}, {_gameMode, EnumName(gameMode)}});
}

void GlobalAnalyticsManager::CraftWeapon(const std::string& weaponId, int stageProgression) {
    SendCustomEvent("CRAFT_WEAPON", Payload{{_weaponId, weaponId}, {_stageProgression, stageProgression}});
}

void GlobalAnalyticsManager::WeaponRankUpgrade(const std::string& weaponId, int rank, int stageProgression) {
    SendCustomEvent("WEAPON_RANK_UPGRADE",
                    Payload{{_weaponId, weaponId}, {_rank, rank}, {_stageProgression, stageProgression}});
}

void GlobalAnalyticsManager::WeaponTraitUpgrade(const std::string& weaponId, EWeaponTrait trait, int upgradeLevel,
                                                int stageProgression) {
    // The event says STAT where the method and the payload key say trait, so look for it under
    // that name.
    SendCustomEvent("WEAPON_STAT_UPGRADE", Payload{{_weaponId, weaponId},
                                                   {_weaponTrait, EnumName(trait)},
                                                   {_upgradeLevel, upgradeLevel},
                                                   {_stageProgression, stageProgression}});
}

void GlobalAnalyticsManager::UnlockQuorin(const std::string& quorinId, int stageProgression) {
    SendCustomEvent("UNLOCK_QUORIN", Payload{{_quorinId, quorinId}, {_stageProgression, stageProgression}});
}

void GlobalAnalyticsManager::QuorinRankUpgrade(const std::string& quorinId, int rank, int stageProgression) {
    SendCustomEvent("QUORIN_RANK_UPGRADE",
                    Payload{{_quorinId, quorinId}, {_rank, rank}, {_stageProgression, stageProgression}});
}

void GlobalAnalyticsManager::SendCustomEvent(const std::string& eventName, const Json& payload) {
    Analytics::SendCustomEvent(eventName, payload);
}
