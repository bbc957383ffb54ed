#pragma once

#include <string>
#include <vector>

#include "combat/damage/element.h"
#include "engine/assets/asset.h"
#include "engine/audio/sound_path.h"
#include "progress/economy/economy_types.h"
#include "progress/weapons/weapon_trait.h"
#include "progress/weapons/weapon_types.h"

class SceneObject;
class WeaponData;
class WeaponRecipe;

// One weapon of the player's or of an enemy's, as designed: its numbers, what it costs and how it grows. What the
// player has made of it is a RuntimeWeapon, and that is where combat reads a weapon's traits.
class WeaponSheet : public Asset {
public:
    static constexpr int levelsAmount = 3;  // Rank steps.

    static void Describe(TypeInfo<WeaponSheet>& type);

    // Text codes, made from the asset's name.
    std::string NameTag() const;
    std::string DescriptionTag() const;

    // What one upgrade adds to the trait; 1 for a trait that is not listed.
    float GetStatProgressionValue(EWeaponTrait trait) const;
    // What the step from rank `rankStep` multiplies the trait by; -1 for a trait that the step leaves alone.
    float GetRankProgressionValue(int rankStep, EWeaponTrait trait) const;

    // For authoring: empty all three progression tables and make `count` rank steps, then fill them.
    void SetRankUpStatsCount(int count);
    void SetUpgredableStats(EWeaponTrait trait, float value);
    void SetRankUpStat(EWeaponTrait trait, int rankStep, float value);

    int ID() const { return _ID; }
    bool EnemyWeapon() const { return _enemyWeapon; }
    int RecipesCountToUnlock() const { return _recipesCountToUnlock; }
    ERarity Rarity() const { return _rarity; }
    Ref<WeaponData> GetWeaponData() const { return _weaponData; }
    Ref<WeaponRecipe> CraftRecipe() const { return _craftRecipe; }
    const std::vector<Ref<WeaponRecipe>>& RankUpRecipes() const { return _rankUpRecipes; }
    const std::vector<Ref<WeaponRecipe>>& TraitUpRecipes() const { return _traitUpRecipes; }
    EWeaponType WeaponType() const { return _weaponType; }
    bool InitialWeapon() const { return _initialWeapon; }
    EWeaponFireMode FireMode() const { return _fireMode; }
    float MaxChargeTime() const { return _maxChargeTime; }
    Ref<SceneObject> ChargeEffect() const { return _chargeEffect; }
    const SoundPath& ChargeSound() const { return _chargeSound; }
    int Damage() const { return _baseDamage; }
    float FireRate() const { return _fireRate; }
    float CriticalChance() const { return _baseCriticalChance; }
    float PrecisionDamage() const { return _precisionDamage; }
    float MultiShot() const { return _multiShot; }
    float CriticalDamage() const { return _criticalDamage; }
    EElement Element() const { return _element; }
    float BaseElementalBuff() const { return _baseElementalBuff; }
    float BaseElementalNerf() const { return _baseElementalNerf; }
    int ShotAmount() const { return _shotAmount; }
    float SpreadMultiplier() const { return _spreadMultiplier; }
    int BurstSize() const { return _burstSize; }
    float BurstFireRate() const { return _burstFireRate; }
    float Accuracy() const { return _accuracy; }
    float ShootingRange() const { return _shootingRange; }
    EAmmoType AmmoType() const { return _ammoType; }
    int BaseTotalAmmo() const { return _baseTotalAmmo; }
    float ScreenShakeValue() const { return _screenShakeValue; }
    float KnockbackValue() const { return _knockbackValue; }
    const std::vector<StatValueRelation>& UpgradableStatsRelation() const { return _upgradableStatRelation; }
    const std::vector<EWeaponTrait>& UpgradableStats() const { return _upgradableStats; }
    const std::vector<StatRelationList>& RankUpStats() const { return _rankUpStats; }

    void SetWeaponData(Ref<WeaponData> value) { _weaponData = value; }
    void SetCraftRecipe(Ref<WeaponRecipe> value) { _craftRecipe = value; }
    void SetWeaponType(EWeaponType value) { _weaponType = value; }
    void SetInitialWeapon(bool value) { _initialWeapon = value; }
    void SetFireMode(EWeaponFireMode value) { _fireMode = value; }
    void SetDamage(int value) { _baseDamage = value; }
    void SetFireRate(float value) { _fireRate = value; }
    void SetCriticalChance(float value) { _baseCriticalChance = value; }
    void SetElement(EElement value) { _element = value; }
    void SetBaseElementalBuff(float value) { _baseElementalBuff = value; }
    void SetBaseElementalNerf(float value) { _baseElementalNerf = value; }
    void SetShotAmount(int value) { _shotAmount = value; }
    void SetBurstSize(int value) { _burstSize = value; }
    void SetBurstFireRate(float value) { _burstFireRate = value; }
    void SetAccuracy(float value) { _accuracy = value; }
    void SetShootingRange(float value) { _shootingRange = value; }
    void SetAmmoType(EAmmoType value) { _ammoType = value; }
    void SetBaseTotalAmmo(int value) { _baseTotalAmmo = value; }
    void SetScreenShakeValue(float value) { _screenShakeValue = value; }
    void SetKnockbackValue(float value) { _knockbackValue = value; }

    std::string WeaponName;  // A label for designers.
    SoundPath ShotSound;

private:
    int _ID = 0;                     // Saves know the weapon by this number.
    bool _enemyWeapon = false;       // Never in a save, the codex or a loadout.
    int _recipesCountToUnlock = 10;  // Blueprints needed to craft it.
    ERarity _rarity = ERarity::common;
    Ref<WeaponData> _weaponData;
    Ref<WeaponRecipe> _craftRecipe;
    std::vector<Ref<WeaponRecipe>> _rankUpRecipes;   // From rank 0, 1 and 2.
    std::vector<Ref<WeaponRecipe>> _traitUpRecipes;  // From trait level 0 to 9.
    EWeaponType _weaponType = EWeaponType::primary;
    bool _initialWeapon = false;  // Crafted and equipped in a new game.
    EWeaponFireMode _fireMode = EWeaponFireMode::Automatic;
    float _maxChargeTime = 1;
    Ref<SceneObject> _chargeEffect;
    SoundPath _chargeSound;
    int _baseDamage = 0;
    float _fireRate = 0;  // Shots a minute.
    float _baseCriticalChance = 0;
    float _precisionDamage = 0;
    float _multiShot = 0;
    float _criticalDamage = 0;
    EElement _element = EElement::Air;
    float _baseElementalBuff = 0;
    float _baseElementalNerf = 0;
    int _shotAmount = 0;  // Projectiles in one shot.
    float _spreadMultiplier = 1;
    int _burstSize = 0;
    float _burstFireRate = 0;
    float _accuracy = 0;
    float _shootingRange = 0;
    EAmmoType _ammoType = EAmmoType::light;
    int _baseTotalAmmo = 0;
    float _screenShakeValue = 0;
    float _knockbackValue = 0.5f;
    std::vector<StatValueRelation> _upgradableStatRelation;
    std::vector<EWeaponTrait> _upgradableStats;  // In display order.
    std::vector<StatRelationList> _rankUpStats;
};

// Every weapon that a save may name.
class WeaponSheetCollection : public Asset {
public:
    static void Describe(TypeInfo<WeaponSheetCollection>& type);

    static Ref<WeaponSheetCollection> Collection();

    const std::vector<Ref<WeaponSheet>>& Weapons() const { return _weapons; }

    // Empty for an unknown id.
    Ref<WeaponSheet> GetWeapon(int id) const;

private:
    std::vector<Ref<WeaponSheet>> _weapons;
};
