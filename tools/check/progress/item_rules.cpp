// What the player can own, and all that hands it out or asks for it.
#include <algorithm>

#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "engine/assets/resources.h"
#include "engine/text/utf8.h"
#include "meta/crafting/weapon_stat_table.h"
#include "meta/market/product.h"
#include "meta/patrols/patrol_data.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/main_quest_data.h"
#include "progress/characters/character_sheet.h"
#include "progress/economy/currency_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/store_configuration.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/character_save_list.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loot/static_loot_element.h"
#include "utils/localization/rosetta_stone.h"

namespace {

using Hub = GlobalStatsManager;

// Serves twice: as the number of trait recipes a player's weapon must have, and as the highest
// level cap the stat table may set. Raising the cap needs more recipes for every player weapon.
constexpr int TRAIT_RECIPE_COUNT = 10;
// A weapon's id is added to a hundred times its rarity to sort it.
constexpr int PLAYER_WEAPON_ID_LIMIT = 100;

// A save has a place only for what the collections list.
template <class T>
bool DemandListed(Ref<T> item, const std::vector<Ref<T>>& collection, const Asset& user, std::string_view field) {
    // A missing item fails like an unlisted one. The message is built even when the demand holds,
    // so it too must test the item before asking for its name.
    return Demand(item && ListSearch::Contains(collection, item), user, field,
                  fmt::format("{} is not in its collection", item ? item->DebugName() : "nothing"));
}

// Shorthand for ingredients, which supplies their collection. The answer matters to callers that
// go on to read the ingredient, since true also means that it is not null.
bool DemandListed(Ref<IngredientSheet> ingredient, const Asset& user, std::string_view field) {
    return DemandListed(ingredient, IngredientSheetCollection::Collection()->Ingredients(), user, field);
}

// Checks one recipe and reports it under the weapon and field that hold it. A recipe with no
// ingredient lines and no soft currency cost passes.
void CheckRecipe(Ref<WeaponRecipe> recipe, const WeaponSheet& weapon, std::string_view field) {
    // Demand returns whether the condition held, so it can report the gap and guard the reads
    // below in one step.
    if (!Demand(static_cast<bool>(recipe), weapon, field, "needs a recipe")) return;
    Demand(recipe->HardCurrencyCost() == 0, weapon, field, "recipes cost no hard currency");
    Demand(recipe->SoftCurrencyCost() >= 0, weapon, field, "has a negative cost");
    for (const IngredientValue& line : recipe->IngredientsCost()) {
        DemandListed(line.Ingredient(), weapon, field);
        Demand(line.Amount() > 0, weapon, field, "amounts must be above 0");
    }
}

// Holds for weapons the player can own; the weapons rule skips enemy weapons before it gets here.
void CheckPlayerWeapon(const WeaponSheet& weapon) {
    // The limit keeps the sort order unambiguous: id 35 at rarity 2 gives 235, and so would id 135
    // at rarity 1.
    Demand(weapon.ID() >= 0 && weapon.ID() < PLAYER_WEAPON_ID_LIMIT, weapon, "_ID",
           "a player's weapon needs one from 0 to 99");
    DemandText(Where(weapon, "name"), weapon.NameTag());
    DemandText(Where(weapon, "name"), weapon.DescriptionTag());
    Demand(static_cast<bool>(weapon.GetWeaponData()), weapon, "_weaponData", "is missing");
    // Recipes and stats run in parallel, one entry of each for every rank gained, so changing
    // levelsAmount means extending both lists in every player weapon.
    DemandCount(weapon.RankUpRecipes(), WeaponSheet::levelsAmount, weapon, "_rankUpRecipes");
    DemandCount(weapon.TraitUpRecipes(), TRAIT_RECIPE_COUNT, weapon, "_traitUpRecipes");
    DemandCount(weapon.RankUpStats(), WeaponSheet::levelsAmount, weapon, "_rankUpStats");
    CheckRecipe(weapon.CraftRecipe(), weapon, "_craftRecipe");
    for (const auto& recipe : weapon.RankUpRecipes()) CheckRecipe(recipe, weapon, "_rankUpRecipes");
    for (const auto& recipe : weapon.TraitUpRecipes()) CheckRecipe(recipe, weapon, "_traitUpRecipes");
    Demand(!weapon.UpgradableStats().empty(), weapon, "_upgradableStats", "needs a trait");
    // Exactly one relation must match: none would leave the trait without a step, and two would
    // leave it open which one applies. Relations for traits that the weapon does not offer are not
    // looked at.
    for (const EWeaponTrait trait : weapon.UpgradableStats()) {
        Demand(std::ranges::count(weapon.UpgradableStatsRelation(), trait, &StatValueRelation::Stat) == 1, weapon,
               "_upgradableStatRelation", "needs one step for " + EnumName(trait));
    }
}

// Ids and names must be unique across all weapons, so both are entered before enemy weapons are
// skipped. The remaining checks concern player weapons alone.
const CheckRule weapons("weapons", [](const Content&) {
    const WeaponSheetCollection& collection = *WeaponSheetCollection::Collection();
    std::set<int> ids;
    std::set<std::string> names;
    std::set<std::string> initialTypes;
    for (const auto& weapon : collection.Weapons()) {
        DemandUnique(ids, weapon->ID(), *weapon, "_ID");
        DemandUnique(names, weapon->Name(), *weapon, "name");
        if (weapon->EnemyWeapon()) continue;
        CheckPlayerWeapon(*weapon);
        // The set holds type names, so each weapon type can have one initial weapon at most. A
        // type without one is accepted.
        if (weapon->InitialWeapon())
            DemandUnique(initialTypes, EnumName(weapon->WeaponType()), *weapon, "_initialWeapon");
    }
    // Only after the whole loop is it known whether any initial weapon exists, so this error names
    // the collection and not a weapon.
    Demand(!initialTypes.empty(), collection, "_weapons", "needs an initial weapon");

    const WeaponStatTable& table = *WeaponStatTable::Instance();
    // One entry more than there are rank-ups, because the unranked weapon needs a value too: five
    // rank-ups would make six entries, for ranks 0 to 5.
    DemandCount(table.MaxTraitPoints(), WeaponSheet::levelsAmount + 1, table, "_maxTraitPoints");
    Demand(table.LevelCap() <= TRAIT_RECIPE_COUNT, table, "_levelCap", "there are recipes for 10 levels at most");
});

const CheckRule quorins("Quorins", [](const Content&) {
    // Levels run from 0 to MAX_LEVEL. Values held per level need one entry for each, while
    // experience thresholds lie between levels and number one less: a maximum of 4 means five
    // amounts and four thresholds.
    constexpr size_t ranks = RuntimeQuorin::MAX_LEVEL + 1;
    std::set<int> ids;
    for (const auto& quorin : QuorinDataCollection::Collection()->Quorins()) {
        DemandUnique(ids, quorin->Id(), *quorin, "_id");
        Demand(quorin->Id() >= 0, *quorin, "_id", "must not be negative");
        DemandCount(quorin->XpThreshold(), ranks - 1, *quorin, "_xpThreshold");
        DemandCount(quorin->Amount(), ranks, *quorin, "_amount");
        // Only Quorins of the weapon trait type must have a trait. For the others the left side is
        // true and an empty list passes.
        Demand(!quorin->IsWeaponTraitQuorin() || !quorin->WeaponTraits().empty(), *quorin, "_weaponTraits",
               "this type needs a trait");
        for (const WeaponTrait& trait : quorin->WeaponTraits())
            DemandCount(trait.Amount, ranks, *quorin, "_weaponTraits.Amount");
        const std::string where = Where(*quorin, "_nameTextCode");
        DemandText(where, quorin->NameTag());
        DemandText(where, quorin->Description());
        const std::string stats = quorin->NameTag() + "_stats_description";
        DemandText(where, stats, 1);
        // Each trait after the first fills the placeholder that the one before it unescaped.
        std::string placeholder = "{0}";
        // Formatting fills {0} and turns doubled braces into single ones, so a later trait's
        // placeholder must survive the earlier passes. The second trait is sought as {{0}} and the
        // third as {{{{0}}}}. The loop starts at 1 because the first trait uses plain {0}; with
        // one trait or none it does not run.
        for (size_t trait = 1; trait < quorin->WeaponTraits().size(); ++trait) {
            placeholder = Replace(Replace(placeholder, "{", "{{"), "}", "}}");
            Demand(RosettaStone::GetText(stats).find(placeholder) != std::string::npos, *quorin, "_weaponTraits",
                   fmt::format("{} must show trait {} as {}", stats, trait + 1, placeholder));
        }
    }
});

const CheckRule characters("characters", [](const Content&) {
    const auto& all = Hub::AllCharacters();
    DemandCount(all, CharacterSaveList::CHARACTER_COUNT, *CollectionsCache::GetCharacterSheetCollection(),
                "_characters");
    // Runs over the entries that are really there, not over CHARACTER_COUNT, so a list of the
    // wrong length is reported above and its entries are still checked.
    for (int position = 0; position < std::ssize(all); ++position) {
        const CharacterSheet& sheet = *all[position];
        // Ties the order of the list to the order of the enum: a character inserted in the middle
        // of one must be inserted at the same place in the other.
        Demand(sheet.Character() == static_cast<ECharacter>(position), sheet, "_character",
               "must match its position in the collection");
        Demand(sheet.IsPlayer(), sheet, "_type", "must be player");
        DemandCount(sheet.RankUpRequirement(), CharacterSaveList::MAX_LEVEL, sheet, "_rankUpRequirement");
        DemandText(Where(sheet, "nameTag"), sheet.NameTag());
        DemandText(Where(sheet, "descriptionTag"), sheet.DescriptionTag());
        // A missing or unlisted ingredient ends the checks for this character, because the next
        // demand reads through the reference.
        if (!DemandListed(sheet.UpgradeIngredient(), sheet, "_upgradeIngredient")) continue;
        Demand(sheet.UpgradeIngredient()->FriendshipCharacter() == sheet.Character(), sheet, "_upgradeIngredient",
               "must be of this character's friendship type");
    }
});

const CheckRule ingredients("ingredients and currencies", [](const Content&) {
    std::set<int> ids;
    for (const auto& sheet : IngredientSheetCollection::Collection()->Ingredients()) {
        DemandUnique(ids, sheet->Id(), *sheet, "_id");
        // Zero is refused as well as negative ids, unlike for weapons and Quorins, where 0 is
        // allowed.
        Demand(sheet->Id() > 0, *sheet, "_id", "counts from 1");
        DemandText(Where(*sheet, "name"), sheet->NameTag());
        DemandText(Where(*sheet, "name"), sheet->DescriptionTag());
    }

    const CurrencySheetCollection& currencies = *CollectionsCache::GetCurrencySheetCollection();
    // The loop below uses the enum value as an index, so a list that is too short would be read
    // past its end. A wrong count therefore ends the rule here.
    if (!DemandCount(currencies.Ingredients(), EnumValues<ECurrencyType>().size(), currencies, "_currencies")) return;
    for (const ECurrencyType type : EnumValues<ECurrencyType>()) {
        const CurrencySheet& sheet = *currencies.Ingredients()[static_cast<size_t>(type)];
        Demand(sheet.CurrencyType() == type, sheet, "_currencyType", "must match its position in the collection");
        // The two types are different enums and cannot be compared directly, so their names must
        // agree. Renaming a currency in one means renaming it in the other.
        Demand(EnumName(sheet.LootType()) == EnumName(type), sheet, "_lootType", "must be that of its currency");
        // Two of the codes come from the sheet and two are built from the enum's name, so renaming
        // an enum value also changes which texts must exist.
        for (const auto& code :
             {sheet.NameTag(), sheet.FlavourTextTag(), EnumName(type), EnumName(type) + "_Description"}) {
            DemandText(Where(sheet, "texts"), code);
        }
    }
});

// Shared by rewards and loot tables, which CheckLoot first puts into the form of a Reward. It
// accepts a reward with nothing in it; CheckReward adds the demand that there be something.
void CheckRows(const Reward& rows, const Asset& owner, std::string_view field) {
    // Ingredient rows, weapon rows and currency drops are different types that all have Min and
    // Max, hence the generic parameter. 0 to 0 passes, so an unused currency is no error, while 3
    // to 2 and -1 to 4 fail.
    const auto demandRange = [&](const auto& row) {
        Demand(row.Min() >= 0 && row.Max() >= row.Min(), owner, field,
               "has an amount that is negative or runs backwards");
    };
    for (const DropIngredientData& row : rows.Ingredients) {
        DemandListed(row.Ingredient(), owner, field);
        demandRange(row);
    }
    for (const WeaponDrop& row : rows.Weapons) {
        DemandListed(row.Weapon(), WeaponSheetCollection::Collection()->Weapons(), owner, field);
        demandRange(row);
    }
    for (const auto& drop : {rows.AllegianceDrop, rows.SoftCurrencyDrop, rows.HardCurrencyDrop, rows.KeyCurrencyDrop})
        demandRange(drop);
    // A Quorin is optional, so null is skipped. In the ingredient and weapon rows above, a null
    // item is an error.
    if (rows.QuorinData) DemandListed(rows.QuorinData, QuorinDataCollection::Collection()->Quorins(), owner, field);
}

void CheckReward(const Reward& reward, const Asset& owner, std::string_view field) {
    CheckRows(reward, owner, field);
    Demand(!reward.IsEmpty(), owner, field, "is empty");
}

// Tables written in place have no file of their own, and are reported under the asset that holds them.
void CheckLoot(Ref<StaticLootElement> loot, const Asset& owner, std::string_view field) {
    // A table with a file of its own is checked only when it is its own owner, as in the first
    // loop of the loot rule. If three stages share such a table, their three calls return here and
    // its errors appear once.
    if (!loot || (!loot->ResourcePath().empty() && loot.Get() != &owner)) return;
    // The values are matched to Reward's fields by position. The four currency drops have the same
    // type, so the compiler would not notice two of them swapped.
    CheckRows({loot->Ingredients(), loot->Weapons(), loot->AllegianceDrop(), loot->SoftCurrencyDrop(),
               loot->HardCurrencyDrop(), loot->KeyCurrencyDrop(), loot->Quorin()},
              owner, field);
}

const CheckRule loot("loot tables", [](const Content&) {
    // This pass covers the tables that have files. The loops after it reach the tables written
    // inside offers, patrols, dungeons and stages.
    for (const auto& table : Resources::LoadAll<StaticLootElement>()) CheckLoot(table, *table, "rows");
    for (const auto& offer : Resources::LoadAll<PatrolConfig>()) CheckLoot(offer->GetReward(), *offer, "_reward");
    for (const auto& patrol : Resources::LoadAll<PatrolData>()) CheckLoot(patrol->Loot(), *patrol, "_loot");
    for (const auto& dungeon : Resources::LoadAll<QuorinDungeonData>()) {
        CheckLoot(dungeon->Loot(), *dungeon, "_loot");
        CheckLoot(dungeon->GetReward(), *dungeon, "_reward");
    }
    for (const auto& stage : Hub::AllStages()) {
        for (const StageLootConfig& config : stage->StageLoots()) {
            CheckLoot(config.StaticLoot(), *stage, "_staticLoot");
            CheckLoot(config.EndChestLoot(), *stage, "_endChestLoot");
        }
    }
});

const CheckRule rewards("rewards", [](const Content&) {
    for (const auto& quest : CollectionsCache::DailyQuestCollection()->DailyQuests())
        CheckReward(quest->QuestReward(), *quest, "_questReward");
    for (const auto& quest : Hub::AllMainQuests()) {
        // Each step of a main quest pays one reward. When the counts differ, the quest's rewards
        // are left unchecked until that is put right.
        if (!DemandCount(quest->QuestRewards(), quest->Count(), *quest, "_questReward")) continue;
        for (const Reward& reward : quest->QuestRewards()) CheckReward(reward, *quest, "_questReward");
    }
    std::set<std::string> ids;
    for (const auto& product : StoreConfiguration::Instance()->CommonProducts) {
        DemandUnique(ids, product->Id, *product, "Id");
        // The uniqueness check lets the first empty id through, as nothing equal has come up yet,
        // so emptiness needs its own demand.
        Demand(!product->Id.empty(), *product, "Id", "is empty");
        CheckReward(product->Reward, *product, "Reward");
        // CheckReward has already refused an empty reward, so together the two demands leave a
        // product with one kind of thing.
        Demand(!product->Reward.HasMultipleRewardType(), *product, "Reward", "a product holds one kind of thing");
    }
});

}  // namespace
