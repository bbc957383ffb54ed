/*
 * Describes the daily quest assets to reflection, looks quests up by id and builds the title the
 * player reads. The title joins the quest's own text and amount with what was drawn for the day,
 * which is read from DailyQuestStats in the save.
 */
#include "meta/quests/daily_quest_data.h"

#include <cctype>

#include "combat/damage/element.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "meta/quests/daily_quest_stats.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "utils/localization/rosetta_stone.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/list_search.h"

REGISTER_TYPE(DailyQuestData) {
    FIELD(_questId);
    FIELD(_questType);
    FIELD(_startsAppearingAtArea);
    FIELD(_localizationKey);
    FIELD(_amount);
    FIELD(_questReward);
    FIELD(_mode);
    FIELD(_isHardMode);
    FIELD(_bosses);
    FIELD(_enemyType);
    FIELD(_requireElement);
    FIELD(_elementsByArea);
}

REGISTER_TYPE(DailyQuestDataCollection) { FIELD(_dailyQuests); }

Ref<DailyQuestData> DailyQuestDataCollection::GetQuestById(int id) const {
    // Compares ids instead of indexing by id - 1, so an id the collection no longer has gives an
    // empty reference and not an exception.
    return ListSearch::FirstWhere(_dailyQuests, [&](const DailyQuestData& quest) { return quest.QuestId() == id; });
}

std::string DailyQuestData::GetLocalization(const DailyQuestData& quest) {
    const std::string text = RosettaStone::GetText(quest.LocalizationKey());
    DailyQuestStats& day = GlobalStatsManager::GetPlayerSave().GetDailyQuestStats();
    const bool hasAmount = text.find("{0}") != std::string::npos;
    switch (quest.QuestType()) {
        case EDailyQuestType::CompleteMission:
            if (quest.IsBoss()) return Format(text, RosettaStone::GetText(day.DailyBossName()));
            break;
        case EDailyQuestType::OpenChests: {
            std::string area = EnumName(day.ChestsArea());
            // The text key needs a capital: "planet" becomes "Planet", and the key
            // "AreaPlanetClanName". The cast matters because toupper is undefined for negative
            // char values.
            area[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(area[0])));
            return Format(text, quest.Amount(), RosettaStone::GetText("Area" + area + "ClanName"));
        }
        case EDailyQuestType::KillEnemies:
            // Only a text with a second placeholder names the day's element; the others get just
            // the amount below.
            if (text.find("{1}") == std::string::npos) break;
            return Format(text, quest.Amount(),
                          RosettaStone::GetText(EnumName(static_cast<EElement>(day.DailyElement().Value()))));
        default:
            if (!hasAmount) return text;
    }
    return Format(text, quest.Amount());
}
