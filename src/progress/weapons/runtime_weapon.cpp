/*
 * Keeps one weapon's progress and turns it into the numbers that combat reads. The constructors
 * and OnLoad bind the weapon to its sheet first, because FreshLayer copies sheet and rank into the
 * entries it makes; SetStatBaseValue then fills in the sheet's numbers. RankUp, UpgradeStat and
 * the bonus setters change entries, which recompute their own values at once, so GetStatValue only
 * has to add up three cached numbers.
 */
#include "progress/weapons/runtime_weapon.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "meta/crafting/weapon_stat_table.h"
#include "progress/helpers/list_search.h"
#include "progress/helpers/saturating.h"
#include "progress/helpers/zephon_constants.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/save_fixer.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/weapons/weapon_sheet.h"
#include "progress/weapons/weapon_trait.h"

namespace {

constexpr int TRAIT_COUNT = static_cast<int>(EWeaponTrait::count);
// Each trait has recipes for this many upgrades.
constexpr int TRAIT_RECIPE_COUNT = 10;
// Far above any level cap. It only keeps the sum of a damaged save's levels from overflowing.
constexpr int MAX_SAVED_TRAIT_LEVEL = 1000;

// An absent layer makes value() throw, and a trait number outside the layer makes at() throw. A
// negative number turns into a huge index and throws as well.
template <class Layer>
auto& EntryOf(Layer& layer, EWeaponTrait trait) {
    return layer.value().at(static_cast<size_t>(trait));
}

bool IsComplete(const std::optional<std::vector<RuntimeWeaponStat>>& layer) {
    return layer && layer->size() == TRAIT_COUNT;
}

// A nerf is a penalty, so a bonus shrinks it.
float SignedForTrait(EWeaponTrait trait, float change) {
    // At rank 0, a nerf of 0.5 with a bonus of 0.2 becomes 0.5 - 0.1 = 0.4.
    return trait == EWeaponTrait::ElementalNerf ? -change : change;
}

// The entry's value already carries the rank multipliers and gets them again, so bonuses compound on a ranked weapon.
void AddTo(RuntimeWeaponStat& entry, float change) { entry.SetBaseValue(entry.Value() + change); }

}  // namespace

// _sheet is not registered; OnLoad looks it up again from _saveWeaponSheet.
REGISTER_TYPE(RuntimeWeapon) {
    FIELD(_justCrafted);
    FIELD(_saveWeaponSheet);
    FIELD(_level);
    FIELD(_rank);
    FIELD(_crafted);
    FIELD(_recipeCount);
    FIELD(_stats);
    FIELD(_bonusStats);
    FIELD(_temporaryStats);
    FIELD(ConsumedNotification);
}

// The layers start as empty vectors and not as absent ones, so after a null sheet Level() still
// returns 0, while reading a trait throws.
RuntimeWeapon::RuntimeWeapon(Ref<WeaponSheet> sheet, ECharacterType owner)
    : _stats(std::in_place), _bonusStats(std::in_place), _temporaryStats(std::in_place) {
    if (!sheet) {
        Log::Error("null sheet");
        return;
    }
    if (owner == ECharacterType::player) {
        _saveWeaponSheet = sheet->ID();
        _sheet = WeaponSheetCollection::Collection()->GetWeapon(_saveWeaponSheet);
    } else {
        _sheet = sheet;
    }
    _stats = FreshLayer();
    SetStatBaseValue();
}

RuntimeWeapon::RuntimeWeapon(Ref<WeaponSheet> sheet, bool crafted) : RuntimeWeapon(sheet, ECharacterType::player) {
    _crafted = crafted;
}

void RuntimeWeapon::OnLoad() {
    _sheet = WeaponSheetCollection::Collection()->GetWeapon(_saveWeaponSheet);
    if (!_sheet) return;
    // The rank is clamped before a layer is built, because each entry walks the sheet's rank steps
    // up to it and a step beyond the table throws.
    _rank = std::clamp(_rank, 0, ZephonConstants::WeaponMaxRank);
    _recipeCount = std::max(_recipeCount, 0);

    // Of all that the layers hold, only the base layer's levels count: the rest is worked out again.
    const auto saved = std::exchange(_stats, FreshLayer()).value_or(std::vector<RuntimeWeaponStat>());
    // Levels are matched by position, so reordering EWeaponTrait would hand saved levels to other
    // traits. If 11 entries were saved for 13 traits, the last two would stay at level 0; surplus
    // entries are dropped.
    for (size_t i = 0; i < std::min(saved.size(), _stats->size()); ++i) {
        (*_stats)[i].SetLevel(std::clamp(saved[i].Level(), 0, MAX_SAVED_TRAIT_LEVEL));
    }
    // An absent layer is left for the repair to report.
    for (Layer* layer : {&_bonusStats, &_temporaryStats}) {
        if (*layer) *layer = FreshLayer();
    }
    SetStatBaseValue();
    _level = Level();
}

void RuntimeWeapon::FixSave(SaveReport* report) {
    const auto reportIfAbsent = [&](const Layer& layer, std::string_view name) {
        if (layer) return;
        SaveFixer::SafeAppendToBuilder(
            report, fmt::format("RuntimeWeapon.{} was null (weapon id: {})", name, _saveWeaponSheet));
    };
    reportIfAbsent(_stats, "_stats");
    reportIfAbsent(_bonusStats, "_bonusStats");
    reportIfAbsent(_temporaryStats, "_temporaryStats");
    for (Layer* layer : {&_stats, &_bonusStats, &_temporaryStats}) {
        // A layer of the wrong length is replaced too, but only an absent one is reported above.
        if (!IsComplete(*layer)) *layer = FreshLayer();
    }
}

int RuntimeWeapon::Level() const {
    int level = 0;
    for (const RuntimeWeaponStat& stat : _stats.value()) level += stat.Level();
    return level;
}

int RuntimeWeapon::TotalTraitUpgrade() const { return WeaponStatTable::Instance()->GetMaxTraits(_rank); }

int RuntimeWeapon::UpgradesLeft() const { return TotalTraitUpgrade() - _level; }

// A sum above the allowance counts as full too, since OnLoad limits each trait's level but not
// their total.
bool RuntimeWeapon::HasMaxTraits() const { return Level() >= TotalTraitUpgrade(); }

// Walks down from the top rank to the first tier whose allowance the upgrades have reached. If
// ranks 1 to 3 allowed 5, 10 and 15, then 12 upgrades would give 2. Tier 0 is returned without a
// test.
int RuntimeWeapon::GetStatUpgradeLevel() const {
    int tier = ZephonConstants::WeaponMaxRank;
    while (tier > 0 && _level < WeaponStatTable::Instance()->GetMaxTraits(tier)) --tier;
    return tier;
}

bool RuntimeWeapon::FullyUpgraded() const { return _rank == ZephonConstants::WeaponMaxRank; }

bool RuntimeWeapon::HaveRecipes() const { return _recipeCount >= _sheet->RecipesCountToUnlock(); }

int RuntimeWeapon::SortScore() const {
    // A weapon of rarity number 2 and id 7 scores 207, or 50207 when known and 100207 when
    // crafted. Rarity is sure to outweigh the id only while ids differ by less than 100.
    const int score = static_cast<int>(_sheet->Rarity()) * 100 + _sheet->ID();
    if (_crafted) return score + 100000;
    const bool isKnown = _recipeCount >= 1 || (_recipeCount == 0 && _sheet->RecipesCountToUnlock() == 0);
    return isKnown ? score + 50000 : score;
}

bool RuntimeWeapon::IsStrongAgainstStage(Ref<StageData> stage) const {
    return stage && ListSearch::Contains(stage->StrongElements(), _sheet->Element());
}

bool RuntimeWeapon::IsWeakAgainstStage(Ref<StageData> stage) const {
    return stage && ListSearch::Contains(stage->WeakElements(), _sheet->Element());
}

bool RuntimeWeapon::CanCraft() const {
    return HaveRecipes() && !_crafted && ZephonHelpers::CanCraft(_sheet->CraftRecipe());
}

bool RuntimeWeapon::CanRankUp() const {
    // RankUpRecipe throws when the sheet has no recipe for the rank, so the top rank is ruled out
    // before it is called.
    return HaveRecipes() && _rank < ZephonConstants::WeaponMaxRank && GlobalStatsManager::CanBeCrafted(RankUpRecipe());
}

bool RuntimeWeapon::CanUpgradeTrait(EWeaponTrait trait) const {
    return !HasMaxTraits() && GetStat(trait).CanUpgrade() && GlobalStatsManager::CanBeCrafted(TraitUpRecipe(trait));
}

bool RuntimeWeapon::CanUpgradeAnyTrait() const {
    return _crafted &&
           std::ranges::any_of(_sheet->UpgradableStats(), [&](EWeaponTrait trait) { return CanUpgradeTrait(trait); });
}

Ref<WeaponRecipe> RuntimeWeapon::RankUpRecipe() const { return _sheet->RankUpRecipes().at(_rank); }

Ref<WeaponRecipe> RuntimeWeapon::TraitUpRecipe(EWeaponTrait trait) const {
    const int level = GetStatLevel(trait);
    if (level >= TRAIT_RECIPE_COUNT)
        Log::Error("For some reason, {} {} is more or equal to level 10", _sheet->Name(), EnumName(trait));
    // Level 0 picks the first recipe and level 9 the last. A level of 12 is logged above and
    // priced with the last one.
    return _sheet->TraitUpRecipes().at(std::clamp(level, 0, TRAIT_RECIPE_COUNT - 1));
}

void RuntimeWeapon::RankUp() {
    // The rank goes up first, since SetWeapon copies it into each entry and recomputes the value.
    // An entry left out would keep the old multipliers. The upper limit is tested in CanRankUp,
    // not here.
    ++_rank;
    for (Layer* layer : {&_stats, &_bonusStats, &_temporaryStats}) {
        for (RuntimeWeaponStat& stat : layer->value()) stat.SetWeapon(*this);
    }
}

void RuntimeWeapon::UpgradeStat(EWeaponTrait trait) {
    if (!HasMaxTraits()) GetStat(trait).Upgrade();
    // UpgradesMade, UpgradesLeft and GetStatUpgradeLevel read this cached total, so levels are to
    // be raised here and not through GetStat, which leaves the total as it was.
    _level = Level();
}

void RuntimeWeapon::AddRecipes(int count) { _recipeCount = SaturatingAdd(_recipeCount, count); }

float RuntimeWeapon::GetStatValue(EWeaponTrait trait) const {
    return EntryOf(_stats, trait).Value() + EntryOf(_bonusStats, trait).Value() +
           EntryOf(_temporaryStats, trait).Value();
}

RuntimeWeaponStat& RuntimeWeapon::GetStat(EWeaponTrait trait) { return EntryOf(_stats, trait); }

const RuntimeWeaponStat& RuntimeWeapon::GetStat(EWeaponTrait trait) const { return EntryOf(_stats, trait); }

int RuntimeWeapon::GetStatLevel(EWeaponTrait trait) const { return GetStat(trait).Level(); }

void RuntimeWeapon::SetStat(EWeaponTrait trait, float value) { GetStat(trait).SetBaseValue(value); }

void RuntimeWeapon::SetStatBaseValue() {
    const WeaponSheet& sheet = *_sheet;
    SetStat(EWeaponTrait::Multishot, sheet.MultiShot());
    SetStat(EWeaponTrait::PrecisionDamage, sheet.PrecisionDamage());
    SetStat(EWeaponTrait::CriticalChance, sheet.CriticalChance());
    SetStat(EWeaponTrait::CriticalDamage, sheet.CriticalDamage());
    SetStat(EWeaponTrait::Range, sheet.ShootingRange());
    SetStat(EWeaponTrait::ElementalBuff, sheet.BaseElementalBuff());
    SetStat(EWeaponTrait::FireRate, sheet.FireRate());
    SetStat(EWeaponTrait::BaseDamage, static_cast<float>(sheet.Damage()));
    SetStat(EWeaponTrait::Accuracy, sheet.Accuracy());
    SetStat(EWeaponTrait::ShotAmount, static_cast<float>(sheet.ShotAmount()));
    SetStat(EWeaponTrait::ElementalNerf, sheet.BaseElementalNerf());
    SetStat(EWeaponTrait::TotalAmmo, static_cast<float>(sheet.BaseTotalAmmo()));
    SetStat(EWeaponTrait::BurstSize, static_cast<float>(sheet.BurstSize()));
    // In a new weapon the bonus layers are still empty and are built here. A complete bonus layer
    // is left alone, so reading the sheet again during a run keeps the bonuses.
    if (!IsComplete(_bonusStats)) _bonusStats = _temporaryStats = FreshLayer();
}

void RuntimeWeapon::SetBonusValues(const std::vector<WeaponTrait>& traits, int index) {
    Log::Info("{}", _sheet->NameTag());
    for (const auto& [trait, amounts] : traits) {
        // Read anew for each trait, so a trait listed twice compounds: at rank 0, a value of 100
        // with two bonuses of 0.1 goes to 110 and then to 121.
        const float current = GetStatValue(trait);
        const float amount = amounts.at(index);
        Log::Info("Base Trait: {} - {}", EnumName(trait), ToText(current));
        // A fraction of a Multishot of 0 would add nothing, whereas the amount itself does.
        AddTo(EntryOf(_bonusStats, trait),
              trait == EWeaponTrait::Multishot ? amount : SignedForTrait(trait, current * amount));
        Log::Info("Trait with Bonus: {} - {}", EnumName(trait), ToText(GetStatValue(trait)));
    }
}

void RuntimeWeapon::ResetBonusStats() {
    // The cached value drops to 0 as well, because bonus entries stay at level 0 and the trait's
    // step adds nothing.
    for (RuntimeWeaponStat& stat : _bonusStats.value()) stat.SetBaseValue(0);
}

void RuntimeWeapon::SetTemporaryBonusValues(const std::vector<Vec2>& bonuses) {
    for (const Vec2& bonus : bonuses) {
        const auto trait = static_cast<EWeaponTrait>(ToInt(bonus.x));
        // The fraction is taken of all three layers together, so run bonuses and earlier timed
        // ones enlarge it. No time is kept here; ResetTeporaryBonusStats ends all timed bonuses at
        // once.
        AddTo(EntryOf(_temporaryStats, trait), SignedForTrait(trait, GetStatValue(trait) * bonus.y));
    }
}

void RuntimeWeapon::ResetTeporaryBonusStats() {
    for (RuntimeWeaponStat& stat : _temporaryStats.value()) stat.SetBaseValue(0);
}

std::vector<RuntimeWeaponStat> RuntimeWeapon::FreshLayer() const {
    std::vector<RuntimeWeaponStat> layer;
    layer.reserve(TRAIT_COUNT);
    // Each entry takes its own copy of the sheet reference and the rank, which is why RankUp has
    // to visit them all.
    for (int trait = 0; trait < TRAIT_COUNT; ++trait) layer.emplace_back(static_cast<EWeaponTrait>(trait), *this);
    return layer;
}
