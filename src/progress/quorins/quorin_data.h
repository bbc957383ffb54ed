#pragma once

#include <string>
#include <vector>

#include "combat/damage/element.h"
#include "engine/assets/asset.h"
#include "engine/core/named_enum.h"
#include "progress/weapons/weapon_trait.h"
#include "progress/weapons/weapon_types.h"

class Sprite;

// What a Quorin does. "Amount" is the entry of `_amount` for its rank.
//   Health, MovementSpeed      times 1 + amount
//   CoolDown                   the evasion's cooldown is shortened by amount
//   ImproveWeaponTrait         `_weaponTraits` are added to the matching weapons
//   SkillTriggeredAmmo         an evasion gives amount of the ammunition back
//   SkillTriggeredWeaponTrait  an evasion raises `_weaponTraits` for `_auxField` seconds
//   HealDamageDealt            damage dealt with `_weaponElement` heals
//   SlowEnemyBullets           enemy shots are slowed by amount
//   CriticalTriggeredAmmo      a critical hit gives amount of the ammunition back, with chance `_auxField`
NAMED_ENUM(QuorinType, Health, CoolDown, ImproveWeaponTrait, SkillTriggeredAmmo, SkillTriggeredWeaponTrait,
           HealDamageDealt, SlowEnemyBullets, MovementSpeed, CriticalTriggeredAmmo);

// One Quorin as designed: a living charm that gives its wearer one effect for a whole run, stronger with each rank.
// What the player has made of it is a RuntimeQuorin.
class QuorinData : public Asset {
public:
    static void Describe(TypeInfo<QuorinData>& type);

    int Id() const { return _id; }
    const std::string& QuorinName() const { return _quorinName; }
    const std::string& NameTag() const { return _nameTextCode; }
    QuorinType GetType() const { return _type; }
    Ref<Sprite> Icon() const { return _icon; }
    const std::vector<float>& XpThreshold() const { return _xpThreshold; }
    const std::vector<float>& Amount() const { return _amount; }
    float AuxField() const { return _auxField; }
    bool AnyWeaponType() const { return _anyWeaponType; }
    EWeaponType WeaponType() const { return _weaponType; }
    EElement WeaponElement() const { return _weaponElement; }
    const std::vector<WeaponTrait>& WeaponTraits() const { return _weaponTraits; }

    // The text code of the description.
    std::string Description() const;
    bool IsCharacterQuorin() const;
    bool IsWeaponTraitQuorin() const;
    bool IsTemporary() const;

private:
    int _id = 0;              // Saves know the Quorin by this number.
    std::string _quorinName;  // For the log.
    std::string _nameTextCode;
    QuorinType _type = QuorinType::Health;
    Ref<Sprite> _icon;
    std::vector<float> _xpThreshold;  // To leave rank 0, 1 and 2.
    std::vector<float> _amount;       // At rank 0 to 3.
    float _auxField = 0;
    bool _anyWeaponType = false;
    EWeaponType _weaponType = EWeaponType::primary;
    EElement _weaponElement = EElement::Air;  // `none` stands for every element.
    std::vector<WeaponTrait> _weaponTraits;
};

// Every Quorin of the game.
class QuorinDataCollection : public Asset {
public:
    static void Describe(TypeInfo<QuorinDataCollection>& type);

    static Ref<QuorinDataCollection> Collection();

    const std::vector<Ref<QuorinData>>& Quorins() const { return _quorins; }

    // Empty for an unknown id.
    Ref<QuorinData> GetQuorin(int id) const;

private:
    std::vector<Ref<QuorinData>> _quorins;
};
