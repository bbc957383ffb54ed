#pragma once

#include <string>

#include "combat/damage/elements_table.h"
#include "engine/core/math.h"

class RuntimeWeapon;

// The attacker's numbers for one projectile, beam tick or area hit. Its holder may weaken or strengthen it on the
// way, so each projectile has one of its own.
class DamageInfo {
public:
    DamageInfo() = default;
    // A weapon's shot. The bonuses are the shooter's, and are added to the weapon's own figures.
    DamageInfo(const RuntimeWeapon& weapon, bool isPrecision, bool isCritical, bool enhanced,
               float precisionDamageBonus, float criticalDamageBonus, float elementalBuffBonus,
               float elementalNerfBonus, float damageScale);
    // Anything else. Precision adds nothing to it.
    DamageInfo(float baseValue, float criticalMultiplier, bool isPrecision, bool isCritical, float damageScale,
               float elementalBuff, float elementalNerf, bool enhanced, EElement element, float knockbackForce,
               float range);

    float Damage() const { return _baseValue; }
    float CriticalMultiplier() const { return _criticalMultiplier; }
    bool IsPrecision() const { return _isPrecision; }
    bool IsCritical() const { return _isCritical; }
    float DamageScale() const { return _damageScale; }
    float ElementalBuff() const { return _elementalBuff; }
    float ElementalNerf() const { return _elementalNerf; }
    bool Enhanced() const { return _enhanced; }
    float Range() const { return _range; }
    float FireRate() const { return _fireRate; }
    float PrecisionMultiplier() const { return _precisionMultiplier; }
    EElement Element() const { return _element; }
    float KnockbackForce() const { return _knockbackForce; }

    void ApplyEnemyBonus(float bonus) { _baseValue *= bonus; }
    void ApplyDamageBonus(bool multiply, float value) {
        _baseValue = multiply ? _baseValue * value : _baseValue + value;
    }

    // The damage formula, for a defender to whose element this hit's stands in that relation.
    int DamageAgainst(ElementRelation relation) const;
    std::string ToString() const;

private:
    float _baseValue = 0;
    float _criticalMultiplier = 0;  // This and the other multipliers are fractions that are added, or taken off.
    bool _isPrecision = false;      // The shooter stood still.
    bool _isCritical = false;
    float _damageScale = 1;
    float _elementalBuff = 0;
    float _elementalNerf = 0;
    bool _enhanced = false;
    float _range = 0;
    float _fireRate = 0;
    float _precisionMultiplier = 0;
    EElement _element = EElement::none;
    float _knockbackForce = 0;
};

// What dealt a hit: a weapon or an area, a flat amount, or the floor.
enum class VisualDamageOrigin { DEFAULT, SPECIAL, HAZARD };

// What the hit feedback needs to know of a hit that has landed.
struct VisualDamageInfo {
    // The direction laid into the x-z plane, in which a body's pivot is jolted.
    Vec3 VisualDirection() const { return {Direction.x, 0, Direction.y}; }

    Vec3 Direction{};
    VisualDamageOrigin Origin = VisualDamageOrigin::DEFAULT;
    int Value = 0;
    bool IsBuffed = false;
    bool HasKilled = false;
};
