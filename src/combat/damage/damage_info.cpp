/*
 * Gathers the attacker's figures and works out the damage from them. Either constructor fills in
 * the figures, the holder may then change the base value, and DamageAgainst reads the result once
 * the defender's element relation is known.
 */
#include "combat/damage/damage_info.h"

#include "engine/text/format.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"

// Leaves the knockback force at 0.
DamageInfo::DamageInfo(const RuntimeWeapon& weapon, bool isPrecision, bool isCritical, bool enhanced,
                       float precisionDamageBonus, float criticalDamageBonus, float elementalBuffBonus,
                       float elementalNerfBonus, float damageScale)
    : _baseValue(weapon.GetStatValue(EWeaponTrait::BaseDamage)),
      _criticalMultiplier(weapon.GetStatValue(EWeaponTrait::CriticalDamage) + criticalDamageBonus),
      _isPrecision(isPrecision),
      _isCritical(isCritical),
      _damageScale(damageScale),
      _elementalBuff(weapon.GetStatValue(EWeaponTrait::ElementalBuff) + elementalBuffBonus),
      _elementalNerf(weapon.GetStatValue(EWeaponTrait::ElementalNerf) + elementalNerfBonus),
      _enhanced(enhanced),
      _range(weapon.GetStatValue(EWeaponTrait::Range)),
      _fireRate(weapon.GetStatValue(EWeaponTrait::FireRate)),
      _precisionMultiplier(weapon.GetStatValue(EWeaponTrait::PrecisionDamage) + precisionDamageBonus),
      _element(weapon.Sheet()->Element()) {}

// Leaves the fire rate and the precision multiplier at 0, so a precision hit built here still
// passes through the precision step but gains 0 from it.
DamageInfo::DamageInfo(float baseValue, float criticalMultiplier, bool isPrecision, bool isCritical, float damageScale,
                       float elementalBuff, float elementalNerf, bool enhanced, EElement element, float knockbackForce,
                       float range)
    : _baseValue(baseValue),
      _criticalMultiplier(criticalMultiplier),
      _isPrecision(isPrecision),
      _isCritical(isCritical),
      _damageScale(damageScale),
      _elementalBuff(elementalBuff),
      _elementalNerf(elementalNerf),
      _enhanced(enhanced),
      _range(range),
      _element(element),
      _knockbackForce(knockbackForce) {}

// The order matters: critical damage is a share of the base, while precision and the element work
// on the running total. With base 80, critical 0.5, precision 0.25, nerf 0.5 and scale 2, a
// critical precision hit on a Weak relation goes 80, 120, 150, 75 and ends at 150. A Neutral
// relation skips both element steps.
int DamageInfo::DamageAgainst(ElementRelation relation) const {
    float damage = _baseValue;
    if (_isCritical) damage += _baseValue * _criticalMultiplier;
    if (_isPrecision) damage += damage * _precisionMultiplier;
    if (relation == ElementRelation::Weak) damage -= damage * _elementalNerf;
    if (relation == ElementRelation::Strong) damage += damage * _elementalBuff;
    return ToInt(damage * _damageScale);
}

std::string DamageInfo::ToString() const {
    return Format(
        "Base [{0}] \n IsCritical [{1}] \n Critical [{2}] \n Enhanced [{3}] \n Scale [{4}] \n Element [{5}] \n "
        "Buff [{6}] \n Nerf [{7}] \n IsPrecision [{8}] \n Precision [{9}]",
        _baseValue, _isCritical, _criticalMultiplier, _enhanced, _damageScale, EnumName(_element), _elementalBuff,
        _elementalNerf, _isPrecision, _precisionMultiplier);
}
