// The daily and main quests, and the rows that show them.
#include <algorithm>
#include <set>

#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "combat/damage/element.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_data.h"
#include "meta/quests/main_quest_stats.h"
#include "meta/quests/quest_button.h"
#include "progress/characters/character_sheet.h"
#include "progress/characters/character_types.h"
#include "progress/economy/reward.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/stages/difficulty_data.h"
#include "run/loot/display/loot_display.h"

namespace {

using Hub = GlobalStatsManager;

constexpr int AreasWithQuests = 4;  // The void is the end of the game.
// Used as a divisor on the amounts of stage quests in the main quest rule: 10 leaves 10 and
// passes, while 11 and 22 leave 0 and are refused, as is an amount of 0.
constexpr int StagesPerArea = 11;
// Both sides of the match use this number: rewards may hold no more kinds than this, and the quest
// rows must have at least this many displays. Raise it only together with the rows.
constexpr size_t RewardDisplays = 3;

// Granted as it is shown: the screen counts the runes it rolled, and the grant rolls them again.
void CheckQuestReward(const Reward& reward, const Asset& quest) {
    // Runes are required in every quest reward, daily or main. 5 to 5 passes; 5 to 7 fails because
    // two rolls could differ, and 0 to 0 fails because nothing would be paid.
    Demand(reward.HardCurrencyDrop.Min() > 0 && reward.HardCurrencyDrop.Min() == reward.HardCurrencyDrop.Max(), quest,
           "_questReward.HardCurrencyDrop", "needs a fixed amount of runes");
    Demand(reward.Ingredients.size() <= 1, quest, "_questReward.Ingredients", "a row shows one ingredient");
    Demand(reward.Weapons.size() <= 1, quest, "_questReward.Weapons", "a row shows one blueprint");
    // A fixed amount is not enough: with a chance below 1 the ingredient might be shown and then
    // not granted. More than one row is already reported above, but each row is still checked.
    for (const DropIngredientData& row : reward.Ingredients)
        Demand(row.Min() == row.Max() && row.DropChance() >= 1, quest, "_questReward.Ingredients",
               "needs a fixed amount, to be granted as shown");
    Demand(reward.GetMultipleRewardsType().size() <= RewardDisplays, quest, "_questReward",
           fmt::format("a row shows at most {} kinds of reward", RewardDisplays));
}

// Lists the kinds that main quests cannot use and accepts all others. A new quest type therefore
// passes by default and has to be added here if no main quest counter follows it. Daily quests do
// not use this list; their rule asks DailyQuestStats directly.
bool IsCounted(const MainQuestData& quest) {
    switch (quest.QuestType()) {
        case EDailyQuestType::KillEnemies:
        case EDailyQuestType::OpenChests:
        case EDailyQuestType::CollectBounty:
        case EDailyQuestType::CollectMaterials:
        case EDailyQuestType::CompleteMissionsWithoutTakingDamage:
        case EDailyQuestType::ReachQuorinDungeonFloor: return false;
        default: return true;
    }
}

// Checks each daily quest by itself while tallying what matters for the set as a whole. The
// tallies are judged after the loop, because a full day and the one-of-a-kind limits depend on all
// quests together.
const CheckRule dailyQuests("daily quests", [](const Content&) {
    const auto& quests = CollectionsCache::DailyQuestCollection()->DailyQuests();
    // No quest progress is read from this object. It exists to answer which counter belongs to a
    // quest, and null means that there is none.
    DailyQuestStats counters;
    int fromTheStart = 0;
    int bosses = 0, elements = 0, chests = 0;
    for (size_t i = 0; i < quests.size(); ++i) {
        const DailyQuestData& quest = *quests[i];
        const std::string where = Where(quest, "_localizationKey");
        // Today's quests are found again by position.
        Demand(quest.QuestId() == static_cast<int>(i) + 1, quest, "_questId", fmt::format("must be {}", i + 1));
        Demand(counters.CounterOf(quest) != nullptr, quest, "_questType", "nothing counts a quest of this kind");
        Demand(quest.Amount() > 0, quest, "_amount", "must be above 0");
        // Adds 1 for a quest that is open from the first area and 0 for any other.
        fromTheStart += quest.StartsAppearingAtArea() == EArea::planet;
        CheckQuestReward(quest.QuestReward(), quest);

        const bool countsBeforeUnlock = quest.QuestType() == EDailyQuestType::GetPowerUps ||
                                        quest.QuestType() == EDailyQuestType::ReachQuorinDungeonFloor;
        // The demand binds only the two kinds named above; for all others the left side is true
        // and any starting area passes.
        Demand(!countsBeforeUnlock || quest.StartsAppearingAtArea() != EArea::planet, quest, "_startsAppearingAtArea",
               "this counter rises before the quests open, so the quest must wait for the comet");
        if (quest.QuestType() == EDailyQuestType::CompleteMissionsWithoutTakingDamage)
            Demand(quest.Amount() == 1, quest, "_amount", "a mission without damage is done or not: 1");

        // The order of the branches decides how a quest is treated: boss missions come first, and
        // missions without a boss fall through to the last branch, which checks only their text.
        if (quest.IsCompleteMissionsQuest() && quest.IsBoss()) {
            ++bosses;
            // The entries are walked only if there is one for each area. The inner demand then
            // guards against an empty entry before its name is read.
            if (Demand(quest.Bosses().size() == AreasWithQuests, quest,
                       "_bosses", fmt::format("needs one for each of {} areas", AreasWithQuests))) {
                for (const auto& boss : quest.Bosses()) {
                    if (Demand(static_cast<bool>(boss), quest, "_bosses", "has an empty entry"))
                        DemandText(Where(quest, "_bosses"), boss->NameTag());
                }
            }
            DemandText(where, quest.LocalizationKey(), 1);
        } else if (quest.IsKillEnemiesQuest()) {
            // A quest for a particular enemy type may do without an element, but one for any enemy
            // must have it.
            if (quest.GetEnemyType() == EnemyType::Any)
                Demand(quest.RequirementElement(), quest, "_requireElement", "an Any kill counts the day's element");
            if (quest.RequirementElement()) {
                ++elements;
                // The test for an empty list must come first, since front() may not be called on
                // one. Only the first area has to name an element; later areas may leave theirs
                // empty.
                Demand(!quest.ElementsByArea().empty() && !quest.ElementsByArea().front().Elements().empty(), quest,
                       "_elementsByArea", "the first area needs an element");
                for (const AreaElements& area : quest.ElementsByArea()) {
                    for (const EElement element : area.Elements()) DemandText(Where(quest, "_elementsByArea"), EnumName(element));
                }
            }
            DemandText(where, quest.LocalizationKey(), quest.RequirementElement() ? 2 : 1);
        } else if (quest.QuestType() == EDailyQuestType::OpenChests) {
            ++chests;
            DemandText(where, quest.LocalizationKey(), 2);
        } else {
            DemandText(where, quest.LocalizationKey(), 1);
        }
    }
    const Asset& collection = *CollectionsCache::DailyQuestCollection();
    // A player who has reached only the first area can be given no other quests, so these alone
    // must fill a day. Quests that start later do not count towards it.
    Demand(fromTheStart >= DailyQuestStats::QUESTS_PER_DAY, collection, "_dailyQuests",
           fmt::format("needs at least {} quests from the planet on", DailyQuestStats::QUESTS_PER_DAY));
    // Each draws a value for the whole day, so a second would share it.
    Demand(bosses <= 1 && elements <= 1 && chests <= 1, collection, "_dailyQuests",
           "holds more than one boss, element or chest quest");
    // The loop variable is a std::string so that the code can be joined with +, which two plain
    // literals would not allow. The first pass looks for AreaPlanetClanName. A new area with
    // quests needs its name here as well as a higher AreasWithQuests.
    for (const std::string area : {"Planet", "Comet", "Star", "Satellite"})
        DemandText(Where(collection, "_dailyQuests"), "Area" + area + "ClanName");
});

// Checks what all main quests share, then what each kind needs for its title. That there are as
// many rewards as steps is demanded by the rewards rule in item_rules.cpp, not here.
const CheckRule mainQuests("main quests", [](const Content&) {
    std::set<int> ids;
    for (const auto& quest : Hub::AllMainQuests()) {
        const std::string where = Where(*quest, "_localizationKey");
        // Uniqueness alone would let a single quest keep the id 0, so that value is refused
        // separately. Negative ids pass.
        Demand(quest->Id() != 0, *quest, "_id", "saves know a quest by its id, which must not be 0");
        DemandUnique(ids, quest->Id(), *quest, "_id");
        Demand(IsCounted(*quest), *quest, "_questType", "nothing counts a main quest of this kind");
        Demand(quest->Count() > 0, *quest, "_amount", "needs a step");
        for (const Reward& reward : quest->QuestRewards()) CheckQuestReward(reward, *quest);
        switch (quest->QuestType()) {
            case EDailyQuestType::CompleteMission:
                // Patrol missions leave the switch early, so their difficulty and amounts are not
                // held to the rules for stages below.
                if (quest->Mode() == EGameMode::patrols) {
                    DemandText(where, quest->LocalizationKey(), 1);
                    break;
                }
                // Valid difficulties run from 0 to one below the count. The quest's later checks
                // still run when this one fails.
                Demand(quest->Difficulty() >= 0 && quest->Difficulty() < MainQuestStats::STAGE_PROGRESSION_COUNT,
                       *quest, "_difficulty", "is not one that the quests count");
                // The title names the stage by area and place: 11 would read "2-0".
                for (int step = 0; step < quest->Count(); ++step)
                    Demand(quest->Amount(step) % StagesPerArea != 0, *quest, "_amount",
                           fmt::format("step {} ends on an area's first stage", step + 1));
                DemandText(where, quest->LocalizationKey(), 3);
                break;
            case EDailyQuestType::CompleteQuorinDungeons:
                // Fewer steps than difficulties are fine; a step beyond the last difficulty would
                // have nothing to count.
                Demand(quest->Count() <= MainQuestStats::DUNGEON_DIFFICULTY_COUNT, *quest, "_amount",
                       fmt::format("a step for each of {} difficulties at most", MainQuestStats::DUNGEON_DIFFICULTY_COUNT));
                DemandText(where, quest->LocalizationKey(), 1);
                break;
            case EDailyQuestType::UpgradeFriendship:
                // The index is cast to ECharacter to build the name's text code, so that lookup
                // happens only once the range is known to hold. The quest's own text is checked
                // either way.
                if (Demand(quest->CharacterIndex() >= 0 && quest->CharacterIndex() < MainQuestStats::FRIENDSHIP_LEVEL_COUNT,
                           *quest, "_characterIndex", "is no character"))
                    DemandText(where, "Character" + EnumName(static_cast<ECharacter>(quest->CharacterIndex())) + "Name");
                DemandText(where, quest->LocalizationKey(), 2);
                break;
            case EDailyQuestType::CraftWeapons:
                // The rarity's enum name is itself the text code, so renaming a rarity means
                // renaming its text.
                DemandText(where, EnumName(quest->Rarity()));
                DemandText(where, quest->LocalizationKey(), 2);
                break;
            default: DemandText(where, quest->LocalizationKey(), 1);
        }
    }
    for (const auto& difficulty : DifficultyData::Instance()->Difficulties())
        DemandText("data/DifficultyData: _localizationKey", difficulty.LocalizationKey());
    // These texts belong to the screen and not to an asset, so the place to report is written out
    // by hand instead of being built by Where.
    for (const std::string code : {"Dailyquest_title", "Mainquest_title", "AllQuestsCompleted"})
        DemandText("src/meta/quests/quests_screen.cpp", code);
    DemandText("src/meta/quests/quests_screen.cpp", "dailyquest_refresh", 1);
});

// The only rule here that uses the content it is given: it visits the QuestButton components in
// the files and not the progress data.
const CheckRule questRows("quest rows", [](const Content& content) {
    content.ForEach<QuestButton>([](const std::string& file, const QuestButton& row) {
        // More displays than needed are accepted. The error is logged directly because Demand
        // names an asset, while a row is found by its file and the name of its owner.
        if (row.LootDisplayCount() < RewardDisplays)
            Log::Error("{}: {}: QuestButton._lootDisplays needs {} displays", file, row.Owner().Name(), RewardDisplays);
    });
});

}  // namespace
