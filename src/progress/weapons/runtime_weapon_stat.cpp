/*
 * Computes one trait's value from its base, the weapon's rank and the upgrade level, and formats
 * it for display. Each setter stores its input and recalculates _value at once, so Value() has no
 * work to do. The sheet must be bound before a setter runs, because the calculation reads it.
 */
#include "progress/weapons/runtime_weapon_stat.h"

#include "engine/reflection/describe.h"
#include "engine/text/local_numbers.h"
#include "meta/crafting/weapon_stat_table.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"

namespace {

bool IsFraction(EWeaponTrait trait) {
    using enum EWeaponTrait;
    return trait == Multishot || trait == PrecisionDamage || trait == CriticalChance || trait == CriticalDamage ||
           trait == ElementalBuff || trait == ElementalNerf;
}

}  // namespace

// The base value, sheet and rank are not registered, so a loaded entry cannot recompute its value
// until the weapon rebuilds it.
REGISTER_TYPE(RuntimeWeaponStat) {
    FIELD(_stat);
    FIELD(_value);
    FIELD(_upgradeLevel);
}

RuntimeWeaponStat::RuntimeWeaponStat(EWeaponTrait stat, const RuntimeWeapon& weapon) : _stat(stat) {
    SetWeapon(weapon);
}

void RuntimeWeaponStat::SetWeapon(const RuntimeWeapon& weapon) {
    _sheet = weapon.Sheet();
    _rank = weapon.Rank();
    CalculateRealValue();
}

void RuntimeWeaponStat::SetBaseValue(float value) {
    _baseValue = value;
    CalculateRealValue();
}

void RuntimeWeaponStat::SetLevel(int level) {
    _upgradeLevel = level;
    CalculateRealValue();
}

bool RuntimeWeaponStat::CanUpgrade() const {
    return static_cast<float>(_upgradeLevel) < WeaponStatTable::Instance()->LevelCap();
}

void RuntimeWeaponStat::Upgrade() {
    if (CanUpgrade()) SetLevel(_upgradeLevel + 1);
}

// Upgrades are added after the ranks and are not multiplied by them: a base of 10 with multipliers
// 1.2 and 1.5, a step of 2 and level 3 gives 18 + 6 = 24.
float RuntimeWeaponStat::GetValueAtLevel(int level) const {
    float value = _baseValue;
    for (int step = 0; step < _rank; ++step) {
        // The sheet answers -1 for a trait that the step leaves alone; multiplying by it would
        // flip the sign.
        if (const float multiplier = _sheet->GetRankProgressionValue(step, _stat); multiplier > 0) value *= multiplier;
    }
    return value + _sheet->GetStatProgressionValue(_stat) * static_cast<float>(level);
}

std::string RuntimeWeaponStat::GetStatDisplayAtLevel(int level) const {
    const float value = GetValueAtLevel(level);
    // A plain value keeps the two decimals that the sheets are written in, and no more: its rank multiplies it by
    // factors in floats, whose last digits are noise (7 × 1.3 is 9.099999).
    constexpr int SheetDecimals = 2;
    return IsFraction(_stat) ? LocalNumbers::WholePercent(value * 100, 2) : LocalNumbers::Number(value, SheetDecimals);
}

std::string RuntimeWeaponStat::GetStatDisplayAtCurrentLevel() const { return GetStatDisplayAtLevel(_upgradeLevel); }

void RuntimeWeaponStat::CalculateRealValue() { _value = GetValueAtLevel(_upgradeLevel); }
