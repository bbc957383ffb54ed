// What only shows when the data is seen as one campaign: that everything can be had, and that the loot keeps pace.
#include "balance/paper_campaign.h"
#include "check/progress/demands.h"
#include "check/rule.h"
#include "engine/assets/resources.h"
#include "meta/market/product.h"
#include "meta/patrols/patrol_data.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/main_quest_data.h"
#include "meta/quorins/quorin_dungeons_screen.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/store_configuration.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_collections.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/player_save.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loot/static_loot_element.h"

namespace {
using Hub = GlobalStatsManager;

constexpr int StagesPerArea = AreaUnlockSaveList::LEVELS_PER_AREA;
// Stage indexes start at 0 and the checks run before the stage is won, so index 2 is reached with
// exactly two wins behind the player.
constexpr int WinsToFirstCraft = 2;

// Looks at the loadout as the simulated wins have left it, so it means something only when called
// from the balance rule, before the boss itself is won. The area doubles as the lowest rarity
// allowed, capped at 3: area 1 asks for rarity 1 or better, and area 5 still asks for 3. Rank 0
// fails whatever the rarity.
void CheckGear(const StageData& boss, int area) {
    for (int slot = 0; slot < PlayerSave::LOADOUT_COUNT; ++slot) {
        const auto weapon = Hub::GetWeapon(Hub::GetPlayerSave().GetLoadout(0, slot));
        const bool keptPace = static_cast<int>(weapon->Sheet()->Rarity()) >= std::min(area, 3) && weapon->Rank() > 0;
        Demand(keptPace, boss, "_stageLoots",
               fmt::format("by this boss the loot must pay for a weapon of the area's rarity and its first rank, but "
                           "slot {} holds {} at rank {}",
                           slot, weapon->Sheet()->Name(), weapon->Rank()));
    }
}

// The area's patrols and its Normal Quorin dungeon are open to the player who has come as far as its boss.
void CheckSideRuns(const StageData& boss, int area) {
    // Areas past the end of the patrol list skip the dungeon check below as well. With four patrol
    // entries, areas 0 to 3 are checked.
    if (area >= std::ssize(Hub::GetGlobalCollections()->PatrolDatas())) return;
    // The availability call below takes no area, so the area must be chosen in the Hub first. The
    // choice stays in the Hub after this function returns.
    Hub::SelectArea(area);
    Demand(Hub::IsPatrolsAvailableForArea(), boss, "_stageLoots",
           fmt::format("by this boss the player is rank {}, too low for the area's patrols", Hub::VelmarRank() + 1));
    const auto screen = Resources::LoadTemplate("menu/quorin_dungeons")->GetComponent<QuorinDungeonsScreen>();
    for (const auto& dungeon : *screen->Lists().at(0)) {
        if (static_cast<int>(dungeon->StageArea()) != area) continue;
        Demand(Hub::VelmarRank() >= dungeon->AllieganceLevelRequirement(), boss, "_stageLoots",
               fmt::format("by this boss the player is rank {}, too low for {}", Hub::VelmarRank() + 1,
                           dungeon->DebugName()));
    }
}

// Plays a new game on paper, stage by stage, and tests what the player has on arrival at each one.
// The Hub is global, so the fresh save must be loaded and initialised before anything is asked of
// it, and it is still the Hub's save when the rule ends.
const CheckRule balance("balance", [](const Content&) {
    auto save = std::make_shared<PlayerSave>();
    save->NewGame();
    Hub::LoadFromExternal(save);
    Hub::ExecuteSaveInitializer();

    // The last stage of the list is left out: with 45 stages the loop ends at index 43. The size
    // becomes an int before the subtraction, so a list of fewer than two stages gives a negative
    // bound and no pass, where an unsigned size would wrap around.
    const int lastStage = static_cast<int>(Hub::AllStages().size()) - 2;
    for (int index = 0; index <= lastStage; ++index) {
        const auto stage = Hub::AllStages()[index];
        // VelmarRank counts from 0, while the stage's requirement and the message count from 1. A
        // stage that asks for 3 is open once VelmarRank is 2.
        Demand(Hub::VelmarRank() + 1 >= stage->AllegianceLevelToUnlock(), *stage, "_allegianceLevelToUnlock",
               fmt::format("the stages before it bring the player to rank {} only", Hub::VelmarRank() + 1));
        Demand(Hub::GetBasePowerLevel(Hub::VelmarRank()) >= Hub::GetPowerLevelFromStage(stage), *stage, "_powerLevels",
               fmt::format("its enemies outrank a player who arrives at rank {}", Hub::VelmarRank() + 1));
        if (index == WinsToFirstCraft) {
            // This reads the local save and not the Hub, so it depends on the wins being recorded
            // in the very object handed to LoadFromExternal.
            Demand(!save->GetLoadout(0, 0)->InitialWeapon(), *stage, "_stageLoots",
                   "the first craft must be paid for by now");
        }
        if (stage->GameMode() == EGameMode::boss) {
            // Whole-number division turns the stage index into its area: at 11 stages to an area,
            // index 21 belongs to area 1 and index 22 to area 2.
            CheckGear(*stage, index / StagesPerArea);
            CheckSideRuns(*stage, index / StagesPerArea);
        }
        // The win comes last, so a stage's own loot cannot help to meet its demands. It names no
        // stage, so it must run once per pass to stay in step with index.
        PaperCampaign::WinNextStage();
    }
});

const CheckRule sources("everything can be obtained", [](const Content&) {
    // Ingredients and blueprints must come from what can be played again; an end chest pays only once.
    std::set<ObjectId> dropped;
    for (const auto& stage : Hub::AllStages()) {
        for (const StageLootConfig& loot : stage->StageLoots()) {
            // These are the ids of the references, not the numbers in the sheets. That lets one
            // set hold ingredients and weapons together, though an ingredient and a weapon may
            // both be numbered 5.
            for (const auto& row : loot.StaticLoot()->Ingredients()) dropped.insert(row.Ingredient().Id());
            for (const auto& row : loot.StaticLoot()->Weapons()) dropped.insert(row.Weapon().Id());
            for (const auto& row : loot.EndChestLoot()->Weapons()) {
                // Each row is judged alone by its Max: for a weapon that unlocks at 5 blueprints,
                // a row of up to 5 counts, but two rows of up to 3 do not add up.
                if (row.Max() >= row.Weapon()->RecipesCountToUnlock()) dropped.insert(row.Weapon().Id());
            }
        }
    }
    for (const auto& ingredient : IngredientSheetCollection::Collection()->Ingredients()) {
        Demand(dropped.contains(ingredient.Id()), *ingredient, "_id", "no stage drops it");
    }
    for (const auto& weapon : WeaponSheetCollection::Collection()->Weapons()) {
        if (weapon->EnemyWeapon() || weapon->InitialWeapon()) continue;
        Demand(dropped.contains(weapon.Id()), *weapon, "_ID", "no stage drops enough of its blueprints");
    }
});

// A Quorin may come from anything that pays out once or again: a stage, a patrol, a dungeon, a quest or the market.
const CheckRule quorinSources("every Quorin can be obtained", [](const Content&) {
    // Quorins are compared by address, so a table and the collection must point to the same loaded
    // object. The set owns nothing.
    std::set<const QuorinData*> given;
    const auto take = [&](const Ref<QuorinData>& quorin) {
        if (quorin) given.insert(quorin.Get());
    };
    const auto takeTable = [&](const Ref<StaticLootElement>& table) {
        if (table) take(table->Quorin());
    };
    for (const auto& stage : Hub::AllStages()) {
        for (const StageLootConfig& loot : stage->StageLoots()) {
            takeTable(loot.StaticLoot());
            takeTable(loot.EndChestLoot());
        }
    }
    for (const auto& dungeon : Resources::LoadAll<QuorinDungeonData>()) {
        takeTable(dungeon->Loot());
        takeTable(dungeon->GetReward());
    }
    for (const auto& patrol : Resources::LoadAll<PatrolData>()) takeTable(patrol->Loot());
    for (const auto& offer : Resources::LoadAll<PatrolConfig>()) takeTable(offer->GetReward());
    for (const auto& quest : CollectionsCache::DailyQuestCollection()->DailyQuests())
        take(quest->QuestReward().QuorinData);
    for (const auto& quest : Hub::AllMainQuests()) {
        for (const Reward& reward : quest->QuestRewards()) take(reward.QuorinData);
    }
    for (const auto& product : StoreConfiguration::Instance()->CommonProducts) take(product->Reward.QuorinData);

    // Walks the collection, so a Quorin that is handed out but not listed goes unnoticed here;
    // CheckRows in item_rules.cpp reports that case.
    for (const auto& quorin : QuorinDataCollection::Collection()->Quorins()) {
        Demand(given.contains(quorin.Get()), *quorin, "_id", "nothing drops or gives it");
    }
});
}  // namespace
