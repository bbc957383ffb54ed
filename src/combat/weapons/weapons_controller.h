#pragma once

#include <memory>
#include <vector>

#include "combat/projectiles/projectile_modifiers.h"
#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"
#include "progress/helpers/wired_events.h"

class Animator;
class BigShotController;
class CharacterDataController;
class CharacterMovementController;
class DamageInfo;
class LineRenderer;
class ParticleEffectController;
class PowerUpData;
class ProjectileBeam;
class RocketPowerUpController;
class StatsController;
class TargetManager;
class WeaponGraphicsController;
struct WeaponTrait;
namespace MessageTypes {
struct EnemyTookDamage;
}

// The weapons of one character: the player, a clone, an enemy or, through a derived class, a boss. It holds what is
// equipped, turns the trigger into shots and beams, keeps the player's ammunition in the run's record, and carries
// what Quorins and power-ups do to all of that. See docs/weapons.md.
//
// The player and clones fire by themselves while the trigger is held; an enemy only when its AI calls
// UpdateEnemyAttack.
class WeaponsController : public Component {
public:
    using Weapons = std::vector<std::shared_ptr<RuntimeWeapon>>;

    static void Describe(TypeInfo<WeaponsController>& type);

    // Equipment and ammunition: weapons_controller.cpp

    // The player's weapons are the run's loadout, an enemy's are on its sheet, and a clone's is given afterwards.
    virtual void OnLoadCharacter(Ref<CharacterSheet> sheet);
    void ReviveAndChangeCharacter(Ref<CharacterSheet> sheet);
    void EquipWeapon(int slot);
    // Makes this the only weapon. For clones.
    void EquipWeapon(Ref<WeaponSheet> sheet);
    // To the next slot that holds a weapon.
    void SwapWeapon();

    // By slot; an empty slot is null.
    const Weapons& EquipedWeapons() const { return _equipedWeapons; }
    const std::shared_ptr<RuntimeWeapon>& CurrentWeapon() const;
    Ref<WeaponSheet> CurrentWeaponSheet() const;
    Ref<WeaponData> CurrentWeaponData() const;
    float CurrentWeaponRange() const;
    Ref<SceneObject> CustomShotOrigin() const { return _customShotOrigin; }
    Ref<TargetManager> GetTargetManager() const { return _targetManager; }
    bool IsClone() const { return _isClone; }
    // Before the character is loaded.
    void SetIsClone(bool isClone) { _isClone = isClone; }

    // Only the player counts ammunition, and never a sidearm's.
    bool HasAmmo() const;
    void SpendAmmo();
    // Tells the HUD.
    void UpdateAmmo();
    // Adds a fraction of its maximum to every slot of that type.
    void GetAmmo(float fraction, EAmmoType ammoType);

    // The trigger: weapons_controller_trigger.cpp

    void SetTarget(Ref<SceneObject> target);
    void PressShot();
    void ReleaseShot();
    // Whether it fired, or is casting a beam.
    bool UpdateEnemyAttack();
    void TimedStopPressing(float seconds);
    void CancelCharge();
    // Fires at once, for one extra round, whatever the trigger and the cadence say.
    void FireChargeShot();
    void StopBeam();

    // Quorins and power-ups: weapons_controller_bonuses.cpp

    void SetBonusStats(const RuntimeQuorin& quorin);
    void SetBonusStats(const std::vector<WeaponTrait>& traits);
    // Takes every bonus out again. The player's weapons are the save's own records, so none may be left behind.
    void ResetBonusStats();

    // Each call adds one more listener.
    void ActivateSkillTriggeredAmmoQuorin();
    void ActivateSkillTriggeredWeaponTraitBonusQuorin();
    void ActivateGetAmmoFromCriticalQuorin();
    void GetAmmoFromQuorin();
    void GetAmmoFromCriticalDamage(const MessageTypes::EnemyTookDamage& message);
    void TemporarilyIncreaseWeaponTrait();

    // Doubles the pellets of a volley; every second one deals this share of the damage.
    void GetDoubleShot(float damageScale);
    void ActivateScaledShotPowerUp(Ref<PowerUpData> data);
    void ActivateRockets(Ref<PowerUpData> data);
    void ActivatePiercingShot(Ref<PowerUpData> data);
    void ActivateBouncingShot(Ref<PowerUpData> data);
    void ActivateRicochetShot(Ref<PowerUpData> data);
    void SetProjectileSpeedNerf(float amount) { _projectileModifiers.SetSpeedNerf(amount); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    // Appends a fresh record for each weapon on an enemy's sheet.
    void AddEnemyWeapons(const CharacterSheet& sheet);

    Ref<CharacterDataController> _data;
    Ref<Animator> _animator;
    WiredEvent<Ref<SceneObject>> _onSetTarget;
    WiredEventWeaponSheet _onShot;
    WiredEvent<float> _onShotIntensity;
    WiredEventWeaponData _onChangeWeaponData;

    Weapons _equipedWeapons;
    ProjectileModifiers _projectileModifiers;
    Ref<StatsController> _target;
    Vec2 _aimDirection{1, 0};
    bool _loadedCharacter = false;
    bool _isEnemy = false;
    bool _isClone = false;
    bool _hasTarget = false;

private:
    struct Fan;
    // The pause after a shot, during which CanShot is blocked under `key`.
    struct ShotDelay {
        const char* key;
        float left = 0;
        bool isRunning = false;
    };

    bool UsesLoadout() const { return !_isEnemy && !_isClone; }
    int CurrentWeaponIndex() const;
    float Trait(EWeaponTrait trait) const;
    void LoadLoadout();
    void FillSlot(int slot);
    void ShowEquippedWeapon();
    void AnnounceWeapon();
    void AnnounceShotCountReset();
    void WarmProjectilePools();

    bool UpdateAttack();
    bool UpdateAutomaticMode();
    void UpdateChargeMode();
    bool UpdateBeamMode();
    bool IsDry() const;
    bool IsBeamOutOfRange() const;
    void FireAutomaticShot();
    void FireShotOrBurst();
    void BeginCharge();
    void EndChargeEffects();
    void StartBeam();
    void EndCasting();
    void ShowTell(bool show);
    void UpdateTell();
    void BeginShotDelay(ShotDelay& delay);
    void UpdateShotDelay(ShotDelay& delay);
    void OnOwnerDeath();
    Routine AttackTell();
    Routine Burst(int shots);
    Routine StopPressingAfter(float seconds);

    // Volleys, beams and precision: weapons_controller_shots.cpp
    void ShotProjectile();
    Routine ShotRoutine(float delay);
    void FireVolley();
    void LaunchPellet(Vec2 direction, std::shared_ptr<DamageInfo> damage);
    Vec2 LandingPoint(Vec2 direction) const;
    void PlayShotFeedback();
    void ShotBeam();
    void UpdateBeam();
    Fan AimFan(Vec2 aim) const;
    bool RollCritical() const;
    std::shared_ptr<DamageInfo> MakeDamage(bool critical, float scale) const;
    DamageInfo RollDamage(bool critical, float scale) const;
    Ref<SceneObject> ProjectileOf(const WeaponSheet& sheet) const;
    void ShootRockets(Vec2 direction);
    bool IsStoped() const;
    void UpdatePrecisionShot();
    void UpdatePrecisionTarget();

    void RefillAllTypes(float fraction);
    void AgeTemporaryBonus();
    void EndTemporaryBonus();
    void PlayBonusVisual(Ref<ParticleEffectController>& visual, Ref<SceneObject> visualTemplate);

    Ref<TargetManager> _targetManager;
    Ref<CharacterMovementController> _characterMovementController;
    Ref<SceneObject> _customShotOrigin;
    Ref<LineRenderer> _precisionAim;
    Ref<LineRenderer> _precisionAimCenter;
    Ref<SceneObject> _precisionAimPoint;
    Ref<SceneObject> _ammoRegenVfxTemplate;
    Ref<SceneObject> _temporarilyWeaponTraitBonusVfxTemplate;
    SoundPath _switchWeaponSoundPath;
    bool _pressingShot = false;
    bool _onlyShotOnValidTargets = false;  // A beam needs a target.
    bool _useWeaponRange = false;          // A beam ends when its target is out of range.
    bool _useAttackTellEffect = false;     // A line shows for a second where the shot will go.
    Ref<LineRenderer> _tellEffect;

    Ref<CharacterSheet> _character;
    Ref<WeaponGraphicsController> _weaponGraphicsController;
    Ref<SceneObject> _canvasTransform;
    ShotDelay _automaticDelay{"Automatic"};
    ShotDelay _beamDelay{"Beam"};
    float _damageScale = 1;
    bool _displayingTell = false;

    bool _precisionShotActive = false;
    float _precisionChargeTime = 0;

    Ref<SceneObject> _currentChargeEffect;
    SoundInstance _chargeSound;
    float _currentChargeTime = 0;

    std::vector<Ref<ProjectileBeam>> _currentBeams;
    SoundInstance _beamSound;
    bool _castingBeam = false;

    bool _hasDoubleShot = false;
    float _doubleShotDamageScale = 1;
    bool _hasTemporarilyTraitBonus = false;
    float _temporarilyTraitBonusElapsedTime = 0;
    Ref<ParticleEffectController> _ammoRegenVFX;
    Ref<ParticleEffectController> _temporaryWeaponTraitBonusVfx;
    Ref<BigShotController> _bigShotController;
    Ref<RocketPowerUpController> _rocketsPowerUpController;
};
