/*
 * Declares the concrete kinds of loot, which are rolled, dropped, collected and granted through
 * LootBase pointers. The objects are shared: a holder's list and the drops on the floor can point
 * to the same one, so a setter changes what both of them see. Kinds without AddToInventory act at
 * pickup and grant nothing at the end of the run.
 */
#pragma once

#include "progress/weapons/weapon_types.h"
#include "run/loot/loot_base.h"

class IngredientSheet;
class PowerUpData;
class QuorinData;
class WeaponSheet;

// Refills a part of every equipped weapon that takes this kind of ammunition.
class LootAmmo final : public LootBase {
public:
    // `amount` is a fraction, not a number of rounds; LevelLootManager relies on the default.
    explicit LootAmmo(EAmmoType ammoType, float amount = 0.3f);

    std::string GetSoundClip() const override;
    void Collect() const override;

private:
    EAmmoType _ammoType;
    float _recoveryPercentage;
};

// Carries no amount of its own, and its pickup event has no data either.
class LootMedkit final : public LootBase {
public:
    LootMedkit();

    std::string GetSoundClip() const override;
    void Collect() const override;
};

// A bag of one ingredient. Only its rarity shows until the end screen opens it.
class LootIngredient final : public LootBase {
public:
    LootIngredient(Ref<IngredientSheet> sheet, int amount);

    Ref<IngredientSheet> Sheet() const { return _sheet; }
    ERarity Rarity() const { return _rarity; }
    int Amount() const { return _amount; }
    // Does not change the sprite, which the constructor chose by the sheet's rarity.
    void SetRarity(ERarity value) { _rarity = value; }
    // Counts for both the pickup event and the grant.
    void SetAmount(int value) { _amount = value; }

    std::string GetSoundClip() const override;
    void Collect() const override;
    void AddToInventory() const override;

private:
    ERarity _rarity;
    int _amount;
    Ref<IngredientSheet> _sheet;
};

// Blueprints of one weapon.
class LootRecipe final : public LootBase {
public:
    LootRecipe(Ref<WeaponSheet> weapon, int count);

    Ref<WeaponSheet> Weapon() const { return _weapon; }
    int Count() const { return _count; }

    std::string GetSoundClip() const override;
    void Collect() const override;
    void AddToInventory() const override;

private:
    Ref<WeaponSheet> _weapon;
    int _count;
};

// A pile of one currency. LootSystem::Drop can cut a holder's total into several of these.
class LootCurrency final : public LootBase {
public:
    LootCurrency(ECurrencyType currencyType, int amount);

    ECurrencyType CurrencyType() const { return _currencyType; }
    int Amount() const { return _amount; }
    void SetAmount(int value) { _amount = value; }

    std::string GetSoundClip() const override;
    void Collect() const override;
    void AddToInventory() const override;

private:
    ECurrencyType _currencyType;
    int _amount;
};

// LootSystem::Scatter looks for this kind's type to hold back a second one.
class LootQuorin final : public LootBase {
public:
    explicit LootQuorin(Ref<QuorinData> quorin);

    Ref<QuorinData> Quorin() const { return _quorin; }

    std::string GetSoundClip() const override;
    void Collect() const override;
    void AddToInventory() const override;

private:
    Ref<QuorinData> _quorin;
};

// The drop of health that the vampirism power-up draws from a dead enemy.
class LootVampirismHealth final : public LootBase {
public:
    explicit LootVampirismHealth(Ref<PowerUpData> powerUp);

    Ref<PowerUpData> PowerUp() const { return _powerUp; }

    std::string GetSoundClip() const override;
    void Collect() const override;

private:
    Ref<PowerUpData> _powerUp;
};
