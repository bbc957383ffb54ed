/*
 * Checks how loot is dealt to holders, without dropping it: a LootGroup spreads currencies,
 * ingredients and blueprints over the holders it is given, and SetLoot gives one holder a whole
 * table. The tests then read the holders back. Results over several holders are compared as
 * multisets, so it does not matter which holder got which share.
 */
#include "progress/quorins/runtime_quorin.h"
#include "run/loot/loot_group.h"
#include "run/loot/static_loot_element.h"
#include "support/loot_test.h"

namespace {

using Shares = std::multiset<std::vector<int>>;

class LootRoll : public LootTest {
protected:
    static std::vector<Ref<LootDropBehaviour>> MakeHolders(int count) {
        std::vector<Ref<LootDropBehaviour>> holders(count);
        for (auto& holder : holders) holder = MakeHolder();
        return holders;
    }

    static std::vector<int> CountsOf(const LootDropBehaviour& holder) {
        std::vector<int> counts;
        // A Quorin adds no number, so the counts can be fewer than the items.
        for (const auto& item : holder.LootsToDrop()) {
            if (const auto ingredient = std::dynamic_pointer_cast<LootIngredient>(item)) counts.push_back(ingredient->Amount());
            if (const auto recipe = std::dynamic_pointer_cast<LootRecipe>(item)) counts.push_back(recipe->Count());
        }
        return counts;
    }
};

TEST_F(LootRoll, CurrenciesAreDealtEvenlyAndTheRemainderIsLost) {
    const auto holders = MakeHolders(3);
    // 10 for three holders gives 3 each and loses 1; 2 is too few to divide, so two holders get 1
    // and the third goes without.
    LootGroup({2, 10, 0, 3}, 1, {}, {}, holders);

    Shares shares;
    for (const auto& holder : holders) shares.emplace(holder->Currencies().begin(), holder->Currencies().end());
    EXPECT_EQ(shares, (Shares{{1, 3, 0, 1}, {1, 3, 0, 1}, {0, 3, 0, 1}}));
}

TEST_F(LootRoll, ItemsAreDealtInPortionsUntilAnActorHasItsShare) {
    // A share is the total over the actors, at least 1. For rows 1, 1 and 5 and two actors it is 7
    // / 2 = 3: one has 2 after the small rows, takes a portion of 3, and leaves 2 for the other.
    const struct {
        std::vector<int> rows;
        Shares shares;
    } cases[] = {{{7}, {{2}, {2}, {2}}}, {{1, 1, 5}, {{1, 1, 3}, {2}}}, {{1, 0, 1}, {{1}, {1}, {}}}};

    for (const auto& [counts, expected] : cases) {
        std::vector<DropIngredientData> rows;
        for (const int count : counts) rows.emplace_back(Ingredient("Scrap"), count, 0, 0, 1);
        const auto holders = MakeHolders(static_cast<int>(expected.size()));
        LootGroup({}, 1, rows, {}, holders);

        Shares shares;
        for (const auto& holder : holders) shares.insert(CountsOf(*holder));
        EXPECT_EQ(shares, expected);
    }
}

TEST_F(LootRoll, EachUnitHasItsOwnChanceAndBlueprintsGoByTheirRange) {
    const auto holder = MakeHolder();
    // About 1000 x 0.25 = 250 units pass; the range {2, 2} outweighs the 9, and the blueprint
    // without a range gives nothing.
    LootGroup({}, 1, {DropIngredientData(Ingredient("Scrap"), 1000, 0, 0, 0.25f)},
              {WeaponDrop(Weapon("Hornet"), 9, {2, 2}), WeaponDrop(Weapon("Kettle"), 9)}, {holder});

    const std::vector<int> counts = CountsOf(*holder);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[0], 250, 50);
    EXPECT_EQ(counts[1], 2);
}

TEST_F(LootRoll, AWholeTableIgnoresChancesAndLeavesOutWhatThePlayerHas) {
    WriteAsset("data/Table.json", R"({"type": "StaticLootElement", "_softCurrencyDrop": {"_count": 70}, "_quorin": "Quorins/Wink",
        "_ingredients": [{"_ingredient": "Ingredients/Coil", "_count": 4, "_dropChance": 0}],
        "_weapons": [{"_weapon": "Weapons/Hornet", "_quantity": 1, "_range": [0, 2]}]})");
    const auto table = Resources::Load<StaticLootElement>("Table");
    const auto holder = MakeHolder();
    holder->SetCurrency(0, 5);

    holder->SetLoot(table);
    EXPECT_EQ(holder->Currencies(), (LootDropBehaviour::CurrencySlots{5, 70, 0, 0}));
    EXPECT_EQ(CountsOf(*holder), (std::vector{4, 3}));
    EXPECT_EQ(holder->LootsToDrop().back()->GetType(), ELootType::Quorin);

    GlobalStatsManager::ReceiveWeaponRecipe(Weapon("Hornet"), Weapon("Hornet")->RecipesCountToUnlock());
    GlobalStatsManager::ReceiveQuorin(Quorin("Wink"));
    // The new list replaces the old one, and with the blueprint and the Quorin owned just the
    // ingredient is left.
    holder->SetLoot(table);
    ASSERT_EQ(holder->LootsToDrop().size(), 1u);
    EXPECT_EQ(holder->LootsToDrop()[0]->GetType(), ELootType::Ingredient);
}

}  // namespace
