#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/named_enum.h"
#include "progress/weapons/weapon_trait.h"
#include "progress/weapons/weapon_types.h"

class EffectData;
class IngredientSheet;
class SceneObject;
class Sprite;
class WeaponSheet;

NAMED_ENUM(PowerUpType, ImproveWeaponTrait, TeamUp, Health, AmmoRegen, CoolDown, SlowEnemyBullets, DoubleShot, Shields,
           BigShot, HealthRecover, Explosion, SkillTriggeredWeaponTrait, Decoy, Orb, PiercingShot, BouncingShot,
           RicochetShot, Rockets);

// The rhythm and size of big shots in one fire mode.
class ProjectileVisual {
public:
    static void Describe(TypeInfo<ProjectileVisual>& type);

    EWeaponFireMode FireMode() const { return _fireMode; }
    int ShotCount() const { return _shotCount; }
    float SizeModifier() const { return _sizeModifier; }
    int ExtraDamageShotDuration() const { return _extraDamageShotDuration; }

    bool IsBeam() const { return _fireMode == EWeaponFireMode::Beam; }

private:
    EWeaponFireMode _fireMode = EWeaponFireMode::Automatic;
    int _shotCount = 0;  // Shots for each big shot, or a beam's ticks before its big phase.
    float _sizeModifier = 0;
    int _extraDamageShotDuration = 0;  // The ticks of a beam's big phase.
};

// Whether a power-up's card marks one fire mode as affected.
class WeaponAffected {
public:
    static void Describe(TypeInfo<WeaponAffected>& type);

    WeaponAffected() = default;
    WeaponAffected(EWeaponFireMode fireMode, bool isAffected) : _fireMode(fireMode), _isAffected(isAffected) {}

    EWeaponFireMode FireMode() const { return _fireMode; }
    bool IsAffected() const { return _isAffected; }

private:
    EWeaponFireMode _fireMode = EWeaponFireMode::Automatic;
    bool _isAffected = false;
};

// One mark for each fire mode.
class PowerUpWeaponAffected {
public:
    static void Describe(TypeInfo<PowerUpWeaponAffected>& type);

    const std::vector<WeaponAffected>& WeaponsAffected() const { return _weaponsAffected; }

private:
    std::vector<WeaponAffected> _weaponsAffected;
};

// A bonus that the player may pick on the way through a Quorin dungeon and keeps until the run ends. Each type reads
// only the fields that concern it.
class PowerUpData : public Asset {
public:
    static void Describe(TypeInfo<PowerUpData>& type);

    int Id() const { return _id; }
    const std::string& PowerUpName() const { return _powerUpName; }
    const std::string& PowerUpTextCode() const { return _nameTextCode; }
    PowerUpType GetType() const { return _type; }
    int GetTier() const { return _tier; }
    bool Stackable() const { return _stackable; }
    Ref<Sprite> Icon() const { return _icon; }
    float Amount() const { return _amount; }
    const std::vector<WeaponTrait>& WeaponTraits() const { return _weaponTraits; }
    Ref<WeaponSheet> GetWeaponSheet() const { return _weaponSheet; }
    Ref<SceneObject> SpecialProjectile() const { return _specialProjectile; }
    bool HasDuration() const { return _hasDuration; }
    float Duration() const { return _duration; }
    float Chance() const { return _percentageChance; }
    bool MultiplyDamage() const { return _multiplyDamage; }
    const std::vector<ProjectileVisual>& ProjectileVisualsByFireMode() const { return _projectileVisualsByFireMode; }
    bool IsVampirism() const { return _isVampirism; }
    bool AffectsEnemies() const { return _affectsEnemies; }
    float Range() const { return _range; }
    float FireRate() const { return _fireRate; }
    float DamageDecay() const { return _damageDecay; }
    float ExplosionWaitingTime() const { return _explosionWaitingTime; }
    bool HasEffect() const { return _hasEffect; }
    Ref<EffectData> GetEffectData() const { return _effectData; }
    Ref<IngredientSheet> VampirismDrop() const { return _vampirismDrop; }
    int VampirismDropAmount() const { return _vampirismDropAmount; }
    float VampirismIndividualHeal() const { return _vampirismIndividualHeal; }
    bool AffectsWeapons() const { return _affectsWeapons; }
    const PowerUpWeaponAffected& AffectedWeapons() const { return _affectedWeapons; }
    float ElementalBuff() const { return _elementalBuff; }
    float ElementalNerf() const { return _elementalNerf; }
    void SetId(int value) { _id = value; }

    // The first entry serves for a fire mode that has none. Throws when there are no entries.
    const ProjectileVisual& GetProjectileVisualByFireMode(EWeaponFireMode fireMode) const;

private:
    int _id = 0;               // Counted from 0: it indexes the save's flags of collected power-ups.
    std::string _powerUpName;  // A label for designers.
    std::string _nameTextCode;
    PowerUpType _type = PowerUpType::ImproveWeaponTrait;
    int _tier = 0;
    bool _stackable = false;  // Stays in the run's pool after being picked.
    Ref<Sprite> _icon;
    float _amount = 0;
    std::vector<WeaponTrait> _weaponTraits;
    Ref<WeaponSheet> _weaponSheet;        // The team-up clone's.
    Ref<SceneObject> _specialProjectile;  // The decoy, the orb holder or the rocket.
    bool _hasDuration = false;
    float _duration = 0;  // Shields: above 0 they come at this interval, otherwise in an emergency.
    float _percentageChance = 0;
    bool _multiplyDamage = false;
    std::vector<ProjectileVisual> _projectileVisualsByFireMode;
    bool _isVampirism = false;
    bool _affectsEnemies = false;
    float _range = 0;
    float _fireRate = 0;
    float _damageDecay = 0;
    float _explosionWaitingTime = 0;
    bool _hasEffect = false;
    Ref<EffectData> _effectData;
    Ref<IngredientSheet> _vampirismDrop;  // Lends the drops its icon and sound.
    int _vampirismDropAmount = 0;
    float _vampirismIndividualHeal = 0;
    bool _affectsWeapons = false;
    PowerUpWeaponAffected _affectedWeapons;
    float _elementalBuff = 0;
    float _elementalNerf = 0;
};

// The power-ups of one tier. A run deals from its own copies.
class PowerUpTier {
public:
    static void Describe(TypeInfo<PowerUpTier>& type);

    PowerUpTier() = default;
    explicit PowerUpTier(std::vector<Ref<PowerUpData>> powerUps) : _powerUps(std::move(powerUps)) {}

    std::vector<Ref<PowerUpData>>& PowerUps() { return _powerUps; }
    const std::vector<Ref<PowerUpData>>& PowerUps() const { return _powerUps; }

private:
    std::vector<Ref<PowerUpData>> _powerUps;
};

// Every power-up, by tier.
class PowerUpDataCollection : public Asset {
public:
    static void Describe(TypeInfo<PowerUpDataCollection>& type);

    static Ref<PowerUpDataCollection> Collection();

    const std::vector<PowerUpTier>& PowerUps() const { return _powerUpTiers; }

    const std::vector<Ref<PowerUpData>>& GetPowerUpTier(int tier) const { return _powerUpTiers.at(tier).PowerUps(); }
    int GetNumberOfPowerUps() const;

private:
    std::vector<PowerUpTier> _powerUpTiers;
};
