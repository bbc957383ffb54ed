#pragma once

#include <vector>

#include "progress/weapons/weapon_types.h"

template <class T>
class TypeInfo;

// A run bonus on one trait. A Quorin has one amount for each of its ranks; a power-up uses the first.
struct WeaponTrait {
    static void Describe(TypeInfo<WeaponTrait>& type);

    EWeaponTrait Trait = EWeaponTrait::Multishot;
    std::vector<float> Amount;
};

// A trait and a number: the step of one upgrade, or the multiplier of one rank.
class StatValueRelation {
public:
    static void Describe(TypeInfo<StatValueRelation>& type);

    StatValueRelation() = default;
    StatValueRelation(EWeaponTrait stat, float value) : _stat(stat), _value(value) {}

    EWeaponTrait Stat() const { return _stat; }
    float Value() const { return _value; }

private:
    EWeaponTrait _stat = EWeaponTrait::Multishot;
    float _value = 0;
};

// The multipliers of one rank step.
class StatRelationList {
public:
    static void Describe(TypeInfo<StatRelationList>& type);

    std::vector<StatValueRelation>& Stats() { return _stats; }
    const std::vector<StatValueRelation>& Stats() const { return _stats; }

private:
    std::vector<StatValueRelation> _stats;
};
