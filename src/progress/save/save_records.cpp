/*
 * Registers the fields of the small save records and keeps the lists of cutscenes and tutorials
 * already played. CanPlay is true until Consume has added the key. Keys starts absent, and value()
 * throws on an absent list, so it must be filled before these methods are used; RemoveAll alone
 * works without it.
 */
#include "progress/save/save_records.h"

#include "engine/reflection/describe.h"
#include "progress/helpers/list_search.h"

REGISTER_TYPE(Loadout) {
    FIELD(Quorins);
    FIELD(Weapons);
}

REGISTER_TYPE(StageUnlockData) { FIELD(StageUnlocks); }

REGISTER_TYPE(CutscenesSave) { FIELD(Keys); }

REGISTER_TYPE(TutorialSave) { FIELD(Keys); }

REGISTER_TYPE(MiscSaveInfo) {
    FIELD(HasPlayedPatrolsAnimation);
    FIELD(HasViewedPatrols);
    FIELD(HasPlayedMarketAnimation);
    FIELD(HasViewedMarket);
    FIELD(HasPlayedQuorinDungeonsAnimation);
    FIELD(HasViewedQuorinDungeons);
}

bool CutscenesSave::CanPlay(std::string_view key) const { return !ListSearch::Contains(Keys.value(), key); }

void CutscenesSave::Consume(std::string_view key) { Keys.value().emplace_back(key); }

bool TutorialSave::CanPlay(std::string_view key) const { return !ListSearch::Contains(Keys.value(), key); }

void TutorialSave::Consume(std::string_view key) { Keys.value().emplace_back(key); }

// Consume does not look for duplicates, so this removes every equal entry; CanPlay is then true
// again.
void TutorialSave::RemoveTutorial(std::string_view name) { std::erase(Keys.value(), std::string(name)); }

void TutorialSave::RemoveAll() { Keys.emplace(); }
