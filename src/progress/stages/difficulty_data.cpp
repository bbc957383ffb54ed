/*
 * Looks up entries in the table of difficulties, by a given index or by the one the player's save
 * holds. The look-ups return references into the table itself, and the reverse look-up relies on
 * that to turn an entry back into its index.
 */
#include "progress/stages/difficulty_data.h"

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "progress/hub/cached_asset.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "utils/collections/list_extensions.h"

REGISTER_TYPE(DifficultySettings) {
    FIELD(_localizationKey);
    FIELD(_icon);
    FIELD(_buttonColor);
    FIELD(_damageBonus);
    FIELD(_healthBonus);
    FIELD(_bossDamageBonus);
    FIELD(_bossHealthBonus);
    FIELD(_quorinDungeonBonusMultiplier);
    FIELD(_hasTutorial);
    FIELD(_tutorialKey);
    FIELD(_isUnlockedByRank);
    FIELD(_unlockedAtRank);
    FIELD(_isUnlockedByStage);
    FIELD(_unlockedAtStage);
    FIELD(_unlockedAtStageDifficulty);
}

REGISTER_TYPE(DifficultyData) { FIELD(_difficulties); }

Ref<DifficultyData> DifficultyData::Instance() { return CachedAsset<DifficultyData>("DifficultyData"); }

// Takes an index from outside the table: -1 is raised to 0 before the list is asked, and one past
// the end gives the last entry.
const DifficultySettings& DifficultyData::GetDifficulty(int difficulty) const {
    return ListExtensions::GetClamped(_difficulties, std::max(difficulty, 0));
}

// Not clamped, unlike the overload that takes an index: a saved difficulty without an entry makes
// at() throw.
const DifficultySettings& DifficultyData::GetDifficulty() const {
    return _difficulties.at(GlobalStatsManager::GetPlayerSave().Difficulty());
}

const DifficultySettings& DifficultyData::GetBaseDifficulty() const {
    return _difficulties.at(GlobalStatsManager::GetPlayerSave().BaseDifficulty());
}

int DifficultyData::GetDifficultyIndex(const DifficultySettings& settings) const {
    for (int i = 0; i < std::ssize(_difficulties); ++i) {
        // Compares addresses, not contents, so a copy of an entry gives -1 even when all its
        // values match.
        if (&_difficulties[i] == &settings) return i;
    }
    return -1;
}
