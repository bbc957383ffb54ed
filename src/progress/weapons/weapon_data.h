/*
 * Holds what a weapon looks like and hands it out through plain getters, with no logic of its own.
 * WeaponData is the entry point and leads on to WeaponGraphicsData for the sprite and its offsets.
 * TraitProjectile stands apart from both and can be filled in by code through its setters.
 */
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

// Only references to these types are stored and passed on, so declarations are enough. Code that
// looks inside one must include its header.
class AnimatorController;
class EffectData;
class SceneObject;
class Sprite;

// How a weapon lies in a character's hand.
class WeaponGraphicsData : public Asset {
public:
    static void Describe(TypeInfo<WeaponGraphicsData>& type);

    Ref<Sprite> WeaponSprite() const { return _weaponSprite; }
    Vec2 GraphicsOffset() const { return _graphicsOffset; }
    Vec2 ProjectileSpawnOffset() const { return _projectileSpawnOffset; }

private:
    Ref<Sprite> _weaponSprite;
    Vec2 _graphicsOffset = {0, 0};         // Of the sprite, from the hand.
    Vec2 _projectileSpawnOffset = {0, 0};  // Of the muzzle.
};

// Everything of a weapon that is seen: its pictures, its projectiles and its effects.
class WeaponData : public Asset {
public:
    static void Describe(TypeInfo<WeaponData>& type);

    Ref<Sprite> Icon() const { return _icon; }
    // The Get prefix matters: a method called WeaponGraphicsData would clash with the type of that
    // name within the class.
    Ref<WeaponGraphicsData> GetWeaponGraphicsData() const { return _weaponGraphicsData; }
    Ref<AnimatorController> GetAnimatorController() const { return _animatorController; }
    Ref<SceneObject> Capsule() const { return _capsule; }
    // The player's and the enemy's projectile are handed out side by side, since this class does
    // not know who holds the weapon. The caller picks.
    Ref<SceneObject> PlayerProjectile() const { return _playerProjectile; }
    Ref<SceneObject> EnemyProjectile() const { return _enemyProjectile; }
    Ref<EffectData> ShotEffect() const { return _shotEffect; }
    Ref<EffectData> NoAmmoEffect() const { return _noAmmoEffect; }
    Ref<EffectData> ChargeEffect() const { return _chargeEffect; }
    Ref<EffectData> ChargeShotEffect() const { return _chargeShotEffect; }
    // Writes to the asset itself, so the change reaches whoever reads the controller from it
    // later.
    void SetAnimatorController(Ref<AnimatorController> value) { _animatorController = value; }

private:
    // Nothing here checks these references: one that was never set is handed out as it is.
    Ref<Sprite> _icon;
    Ref<WeaponGraphicsData> _weaponGraphicsData;
    Ref<AnimatorController> _animatorController;
    Ref<SceneObject> _capsule;
    Ref<SceneObject> _playerProjectile;
    Ref<SceneObject> _enemyProjectile;
    Ref<EffectData> _shotEffect;
    Ref<EffectData> _noAmmoEffect;
    Ref<EffectData> _chargeEffect;
    Ref<EffectData> _chargeShotEffect;
};

// A pair of projectile templates, plain and critical, with the icon and the name that go with them.
class TraitProjectile {
public:
    static void Describe(TypeInfo<TraitProjectile>& type);

    Ref<SceneObject> Projectile() const { return _projectile; }
    Ref<SceneObject> CriticalProjectile() const { return _criticalProjectile; }
    Ref<Sprite> Icon() const { return _icon; }
    const std::string& NameTag() const { return _nameTag; }

    void SetProjectile(Ref<SceneObject> value) { _projectile = value; }
    void SetCriticalProjectile(Ref<SceneObject> value) { _criticalProjectile = value; }
    void SetIcon(Ref<Sprite> value) { _icon = value; }
    // Taken by value and moved, so a temporary string is not copied.
    void SetNameTag(std::string value) { _nameTag = std::move(value); }

private:
    Ref<SceneObject> _projectile;
    Ref<SceneObject> _criticalProjectile;
    Ref<Sprite> _icon;
    std::string _nameTag;
};
