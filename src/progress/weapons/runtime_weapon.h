#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "progress/characters/character_types.h"
#include "progress/weapons/runtime_weapon_stat.h"
#include "progress/weapons/weapon_types.h"

class SaveReport;
class StageData;
class WeaponRecipe;
class WeaponSheet;
struct WeaponTrait;
template <class T>
class TypeInfo;

// The progress made on one weapon, and the place where combat reads its numbers. The save holds one for every player
// weapon, and a run fights with those very records; enemies get fresh ones. Each trait is the sum of three layers:
// the base (sheet, rank and upgrades), the run's bonuses, and timed bonuses. Only the base outlives a reload.
class RuntimeWeapon {
public:
    static void Describe(TypeInfo<RuntimeWeapon>& type);

    RuntimeWeapon() = default;
    // A copy for one run. An enemy's sheet need not be in the weapon collection.
    RuntimeWeapon(Ref<WeaponSheet> sheet, ECharacterType owner);
    // A record for the save.
    RuntimeWeapon(Ref<WeaponSheet> sheet, bool crafted);

    // Binds a record that was just read to the sheet of its saved id. With no such sheet it stays unbound, and is
    // good for nothing until the repair removes it.
    void OnLoad();
    void FixSave(SaveReport* report);

    const Ref<WeaponSheet>& Sheet() const { return _sheet; }
    bool JustCrafted() const { return _justCrafted; }
    int SaveWeaponSheet() const { return _saveWeaponSheet; }
    int Rank() const { return _rank; }
    bool Crafted() const { return _crafted; }
    int RecipeCount() const { return _recipeCount; }
    void SetJustCrafted(bool value) { _justCrafted = value; }

    // Trait upgrades bought, over all traits.
    int Level() const;
    int UpgradesMade() const { return _level; }
    // The upgrades that the current rank allows in all.
    int TotalTraitUpgrade() const;
    int UpgradesLeft() const;
    bool HasMaxTraits() const;
    // The highest rank whose allowance has been spent; picks the card's border.
    int GetStatUpgradeLevel() const;
    bool FullyUpgraded() const;
    bool HaveRecipes() const;
    // Higher for crafted weapons, then for those with blueprints, then for rarer ones.
    int SortScore() const;
    bool IsStrongAgainstStage(Ref<StageData> stage) const;
    bool IsWeakAgainstStage(Ref<StageData> stage) const;

    // These include whether the player can pay.
    bool CanCraft() const;
    bool CanRankUp() const;
    bool CanUpgradeTrait(EWeaponTrait trait) const;
    bool CanUpgradeAnyTrait() const;
    Ref<WeaponRecipe> RankUpRecipe() const;
    Ref<WeaponRecipe> TraitUpRecipe(EWeaponTrait trait) const;

    // These take no payment: the crafting screen tests and spends first.
    void Craft() { _crafted = true; }
    void RankUp();
    void UpgradeStat(EWeaponTrait trait);
    void AddRecipes(int count);

    // What combat uses: the three layers added up.
    float GetStatValue(EWeaponTrait trait) const;
    // The base layer's entry.
    RuntimeWeaponStat& GetStat(EWeaponTrait trait);
    const RuntimeWeaponStat& GetStat(EWeaponTrait trait) const;
    int GetStatLevel(EWeaponTrait trait) const;
    void SetStat(EWeaponTrait trait, float value);
    // Reads the base values from the sheet again.
    void SetStatBaseValue();

    // Raises each trait by the fraction `Amount[index]` of its current value. Multishot gains the amount itself, and
    // ElementalNerf is lowered.
    void SetBonusValues(const std::vector<WeaponTrait>& traits, int index);
    void ResetBonusStats();
    // The same for timed bonuses, with no exception for Multishot. In each pair x is the trait and y the fraction.
    void SetTemporaryBonusValues(const std::vector<Vec2>& bonuses);
    void ResetTeporaryBonusStats();

private:
    using Layer = std::optional<std::vector<RuntimeWeaponStat>>;

    std::vector<RuntimeWeaponStat> FreshLayer() const;

    Ref<WeaponSheet> _sheet;
    bool _justCrafted = false;  // Shows the "new" badge until the weapon is picked for a loadout.
    int _saveWeaponSheet = 0;
    int _level = 0;
    int _rank = 0;
    bool _crafted = false;
    int _recipeCount = 0;  // Blueprints held. Crafting does not use them up.
    Layer _stats;
    Layer _bonusStats;
    Layer _temporaryStats;

public:
    bool ConsumedNotification = false;  // The player has clicked the weapon in the codex.
};
