#pragma once

#include <vector>

#include "combat/weapons/weapons_controller.h"

class EffectData;

// The weapons of a simpler boss, one without stages. It has two attacks, each with its own cooldown: a burst at the
// player from one of its two hands, after a tell, and a special shot in a fixed direction from the hands in turn.
// Something else decides when to use them; a BossAttackDriver does so whenever they are ready.
class BossWeaponsController : public WeaponsController {
public:
    static void Describe(TypeInfo<BossWeaponsController>& type);

    void OnLoadCharacter(Ref<CharacterSheet> sheet) override;

    // Neither asks whether it is ready.
    void UseBossAttackDefault();
    void UseBossAttackSpecial();

    bool DefaultAttackReady() const { return _defaultAttackReady; }
    void SetDefaultAttackReady(bool ready) { _defaultAttackReady = ready; }
    bool SpecialAttackReady() const { return _specialAttackReady; }
    void SetSpecialAttackReady(bool ready) { _specialAttackReady = ready; }

private:
    void Update() override {}
    void OnEnable() override;
    Ref<SceneObject> Hand() const { return _customShotOrigins.at(_weaponIndex); }
    void ShotProjectileDefault();
    void ShotProjectileSpecial(Vec2 direction);
    void Launch(Ref<SceneObject> projectile, Vec2 direction);
    void AnnounceShot(Ref<WeaponSheet> sheet);
    Routine BurstAfterTell(Ref<WeaponSheet> sheet);
    Routine BurstFireRoutine(Ref<WeaponSheet> sheet);
    Routine CooldownDefaultAttack();
    Routine CooldownSpecialAttack();

    Vec2 _aimingDirection{0, -1};                      // Of the special shot.
    std::vector<Ref<SceneObject>> _customShotOrigins;  // One hand for each weapon.
    Ref<SceneObject> _playerTransform;
    Ref<EffectData> _chargeFX;  // The tell of the burst.
    float _cooldown = 3;        // Of the special shot.
    Ref<SceneObject> _specialProjectile;

    int _weaponIndex = 0;
    // What will make each attack ready again: its cooldown, or for the burst also the tell before it.
    RoutineHandle _defaultRefill;
    RoutineHandle _specialRefill;
    bool _defaultAttackReady = false;
    bool _specialAttackReady = false;
};

// Uses each attack of a BossWeaponsController as soon as it is ready, for as long as its boss lives.
class BossAttackDriver : public Component {
public:
    static void Describe(TypeInfo<BossAttackDriver>& type);

private:
    void Update() override;

    Ref<BossWeaponsController> _weapons;
    Ref<StatsController> _stats;
};
