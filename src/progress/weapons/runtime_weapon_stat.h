#pragma once

#include <string>

#include "engine/core/ref.h"
#include "progress/weapons/weapon_types.h"

class RuntimeWeapon;
class WeaponSheet;
template <class T>
class TypeInfo;

// One trait in one of a weapon's three layers. It caches its value:
//     base x the multipliers of the ranks reached + the trait's step x the upgrade level.
class RuntimeWeaponStat {
public:
    static void Describe(TypeInfo<RuntimeWeaponStat>& type);

    RuntimeWeaponStat() = default;
    RuntimeWeaponStat(EWeaponTrait stat, const RuntimeWeapon& weapon);

    EWeaponTrait Stat() const { return _stat; }
    float Value() const { return _value; }
    int Level() const { return _upgradeLevel; }

    int LevelHolder() const { return _upgradeLevel; }

    // Takes over the weapon's sheet and rank. The weapon calls it again whenever either changes.
    void SetWeapon(const RuntimeWeapon& weapon);
    void SetBaseValue(float value);
    void SetLevel(int level);

    bool CanUpgrade() const;
    // Does nothing at the level cap.
    void Upgrade();

    float GetValueAtLevel(int level) const;
    // "25%" for the traits that are fractions, else the plain number.
    std::string GetStatDisplayAtLevel(int level) const;
    std::string GetStatDisplayAtCurrentLevel() const;

private:
    void CalculateRealValue();

    EWeaponTrait _stat = EWeaponTrait::Multishot;
    float _value = 0;
    int _upgradeLevel = 0;

    float _baseValue = 0;
    Ref<WeaponSheet> _sheet;
    int _rank = 0;
};
