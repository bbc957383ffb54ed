/*
 * Deals a rolled table out to a set of holders, all within the constructor: it rolls how many of
 * each row there are, works out one actor's part, then draws the actors at random and fills them
 * through GiveCurrencies and GiveItems. The result lives in the actors, so the group itself need
 * not be kept.
 */
#include "run/loot/loot_group.h"

#include "engine/core/random.h"

namespace {

int RollCount(const DropIngredientData& row) {
    // A chance above 1 skips the trials and gives the full count; exactly 1 still goes through
    // them.
    if (row.DropChance() > 1) return row.Count();
    int count = 0;
    // The limit is rolled again before each trial, which leans towards the low end of the range.
    for (int trial = 0; trial < row.Count(); ++trial) count += row.ShouldDrop();
    return count;
}

int RollCount(const WeaponDrop& row) {
    // Rolled once for the whole row, unlike the ingredient limit above.
    const int trials = ToInt(Random::Range(row.Range().x, row.Range().y));
    if (row.DropChance() > 1) return trials;
    int count = 0;
    for (int trial = 0; trial < trials; ++trial) count += row.ShouldDrop();
    return count;
}

}  // namespace

LootGroup::LootGroup(const LootDropBehaviour::CurrencySlots& currencies, float percentage,
                     const std::vector<DropIngredientData>& ingredients, const std::vector<WeaponDrop>& weaponDrops,
                     std::vector<Ref<LootDropBehaviour>> actors)
    : _currencies(currencies), _actors(std::move(actors)) {
    // Stops before the divisions by the number of actors below.
    if (_actors.empty()) return;

    for (const DropIngredientData& row : ingredients) {
        _drops.push_back({.Category = EDropCategory::ingredient, .Sheet = row.Ingredient(), .Count = RollCount(row)});
    }
    for (const WeaponDrop& row : weaponDrops) {
        _drops.push_back({.Category = EDropCategory::weapon, .Weapon = row.Weapon(), .Count = RollCount(row)});
    }

    const auto actorCount = static_cast<float>(_actors.size());
    int itemCount = 0;
    for (const IngredientDrop& drop : _drops) itemCount += drop.Count;
    // Two items for five actors make a share of 1: the first two actors drawn take one each and
    // the rest get none.
    const float share = std::max(1.f, static_cast<float>(itemCount) / actorCount);
    for (size_t slot = 0; slot < _currencies.size(); ++slot) {
        // With 3 units, ten actors and a percentage of 1, the 0.3 is raised to 1, so the first
        // three drawn get one each.
        _currenciesFractions[slot] = std::max(1, ToInt(static_cast<float>(_currencies[slot]) * percentage / actorCount));
    }

    while (!_actors.empty()) {
        const auto actor = _actors.begin() + Random::Range(0, static_cast<int>(_actors.size()));
        GiveCurrencies(**actor);
        GiveItems(**actor, share);
        _actors.erase(actor);
    }
}

void LootGroup::GiveCurrencies(LootDropBehaviour& actor) {
    for (int slot = 0; slot < std::ssize(_currencies); ++slot) {
        // A currency that has run out is skipped here, as its fraction is still at least 1.
        if (_currencies[slot] <= 0) continue;
        actor.SetCurrency(slot, _currenciesFractions[slot]);
        _currencies[slot] -= _currenciesFractions[slot];
    }
}

void LootGroup::GiveItems(LootDropBehaviour& actor, float share) {
    int given = 0;
    for (IngredientDrop& drop : _drops) {
        if (drop.Count < 1) continue;
        const int count = std::min(drop.Count, ToInt(share));
        if (drop.Category == EDropCategory::ingredient) {
            actor.AddItemToDrop(drop.Sheet, count);
        } else {
            actor.AddWeaponToDrop(drop.Weapon, count);
        }
        drop.Count -= count;
        given += count;
        if (static_cast<float>(given) >= share) return;
    }
}
