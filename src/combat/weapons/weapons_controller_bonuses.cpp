// What Quorins and power-ups do to a character's weapons during a run.

#include "combat/effects/particle_effect_controller.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/evasions/evasion_controller.h"
#include "enemies/power_ups/big_shot_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "enemies/power_ups/rocket_power_up_controller.h"
#include "engine/core/message_router.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"

namespace {
// Both conditions must hold. The element none fits every weapon, so a quorin with that element and
// any weapon type suits them all.
bool Suits(const QuorinData& quorin, const WeaponSheet& weapon) {
    return (quorin.WeaponElement() == EElement::none || quorin.WeaponElement() == weapon.Element()) &&
           (quorin.AnyWeaponType() || quorin.WeaponType() == weapon.WeaponType());
}

// Lets a power-up be activated again: the component already on the object is set up anew, and no
// second one is added.
template <class T>
Ref<T> GetOrAdd(SceneObject& object) {
    const auto found = object.GetComponent<T>();
    return found ? found : object.AddComponent<T>();
}
}  // namespace

// Traits for the whole run

void WeaponsController::SetBonusStats(const RuntimeQuorin& quorin) {
    for (int slot = 0; slot < std::ssize(_equipedWeapons); ++slot) {
        const auto& weapon = _equipedWeapons[slot];
        if (!weapon || !Suits(*quorin.Data(), *weapon->Sheet())) continue;
        weapon->SetBonusValues(quorin.Data()->WeaponTraits(), quorin.Rank());
        // The traits may have changed the total, so the slot is filled to the new one. This
        // happens for every suitable weapon, even if no trait concerns ammunition. For clones and
        // enemies the traits still apply, but the fill does nothing.
        FillSlot(slot);
    }
    UpdateAmmo();
}

// Unlike the quorin overload, this one applies the traits to every weapon, whatever its element or
// type, and at rank 0.
void WeaponsController::SetBonusStats(const std::vector<WeaponTrait>& traits) {
    for (int slot = 0; slot < std::ssize(_equipedWeapons); ++slot) {
        if (!_equipedWeapons[slot]) continue;
        _equipedWeapons[slot]->SetBonusValues(traits, 0);
        FillSlot(slot);
    }
    UpdateAmmo();
    // Only a change of total ammunition needs the weapon announced again, as that message carries
    // the rounds of the slots.
    if (std::ranges::count(traits, EWeaponTrait::TotalAmmo, &WeaponTrait::Trait) == 0) return;
    AnnounceWeapon();
    AnnounceShotCountReset();
}

void WeaponsController::ResetBonusStats() {
    for (const auto& weapon : _equipedWeapons) {
        if (weapon) weapon->ResetBonusStats();
    }
    // Permanent and temporary bonuses are taken out by separate calls, and both must go. This one
    // does nothing when no temporary bonus is running, so death, game end and destruction can each
    // call it.
    EndTemporaryBonus();
}

// Refills

void WeaponsController::ActivateSkillTriggeredAmmoQuorin() {
    // The evasion controller has to be on the same object. After two activations, one evasion
    // refills twice.
    GetComponent<EvasionController>()->StartEvasion.AddListener(Bind(this, &WeaponsController::GetAmmoFromQuorin));
}

void WeaponsController::ActivateGetAmmoFromCriticalQuorin() {
    AddHandler(Bind(this, &WeaponsController::GetAmmoFromCriticalDamage));
}

void WeaponsController::GetAmmoFromQuorin() {
    RefillAllTypes(GlobalStatsManager::PlayerStats().BonusAmmo);
    PlayBonusVisual(_ammoRegenVFX, _ammoRegenVfxTemplate);
}

void WeaponsController::GetAmmoFromCriticalDamage(const MessageTypes::EnemyTookDamage& message) {
    if (!message.isCritical || _isEnemy) return;
    const PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    // Each critical message rolls by itself, so several critical hits in a row give several
    // chances of a refill.
    if (Random::Value() <= run.RecoveryAmmoChance) RefillAllTypes(run.AmmoFromCritical);
}

void WeaponsController::RefillAllTypes(float fraction) {
    // GetAmmo handles one type at a time, so a refill sends the HUD three updates. A weapon of
    // some other ammunition type gets nothing.
    for (const EAmmoType type : {EAmmoType::light, EAmmoType::medium, EAmmoType::heavy}) GetAmmo(fraction, type);
}

// Traits for a while after an evasion

void WeaponsController::ActivateSkillTriggeredWeaponTraitBonusQuorin() {
    GetComponent<EvasionController>()->StartEvasion.AddListener(
        Bind(this, &WeaponsController::TemporarilyIncreaseWeaponTrait));
}

void WeaponsController::TemporarilyIncreaseWeaponTrait() {
    for (const auto& weapon : _equipedWeapons) {
        if (!weapon) continue;
        // Clearing first makes a second evasion start the bonus afresh, not stack on top. With a
        // duration of 5 seconds, evasions at 0 and 3 seconds give one bonus that ends at 8.
        weapon->ResetTeporaryBonusStats();
        // The reset stays outside this loop, or each bundle would wipe out the one before it.
        for (const auto& bundle : GlobalStatsManager::PlayerStats().TemporaryBonusTraits)
            weapon->SetTemporaryBonusValues(bundle);
    }
    _hasTemporarilyTraitBonus = true;
    _temporarilyTraitBonusElapsedTime = 0;
    PlayBonusVisual(_temporaryWeaponTraitBonusVfx, _temporarilyWeaponTraitBonusVfxTemplate);
}

void WeaponsController::AgeTemporaryBonus() {
    if (!_hasTemporarilyTraitBonus) return;
    _temporarilyTraitBonusElapsedTime += Time::Delta();
    // The duration is read from the run's record each frame, so a change to it also affects a
    // bonus that is already running.
    if (_temporarilyTraitBonusElapsedTime >= GlobalStatsManager::PlayerStats().BonusWeaponTraitDuration)
        EndTemporaryBonus();
}

void WeaponsController::EndTemporaryBonus() {
    // Reads and clears the flag in one step, so a repeated call returns here and leaves the
    // weapons and the visual alone.
    if (!std::exchange(_hasTemporarilyTraitBonus, false)) return;
    for (const auto& weapon : _equipedWeapons) {
        if (weapon) weapon->ResetTeporaryBonusStats();
    }
    if (_temporaryWeaponTraitBonusVfx) _temporaryWeaponTraitBonusVfx->StopEffect();
}

void WeaponsController::PlayBonusVisual(Ref<ParticleEffectController>& visual, Ref<SceneObject> visualTemplate) {
    if (!visualTemplate) return;
    // The visual is created at its first use and kept through the caller's reference, so later
    // calls only play it again. Without a template nothing is shown.
    if (!visual) visual = Instantiate(visualTemplate, Owner())->GetComponent<ParticleEffectController>();
    visual->PlayEffect();
}

// Shots

void WeaponsController::GetDoubleShot(float damageScale) {
    // FireVolley doubles the weapon's own pellet count while this is set. A second call only
    // replaces the damage share; it does not double again.
    _hasDoubleShot = true;
    _doubleShotDamageScale = damageScale;
}

void WeaponsController::ActivateScaledShotPowerUp(Ref<PowerUpData> data) {
    _bigShotController = GetOrAdd<BigShotController>(Owner());
    _bigShotController->Setup(data);
}

void WeaponsController::ActivateRockets(Ref<PowerUpData> data) {
    _rocketsPowerUpController = GetOrAdd<RocketPowerUpController>(Owner());
    _rocketsPowerUpController->SetUp(data);
}

void WeaponsController::ActivatePiercingShot(Ref<PowerUpData> data) {
    // Piercing, bouncing and ricochet share one set of modifiers, so they can be active together.
    // LaunchPellet passes it to straight and homing projectiles and ShotBeam to beams, but mortar
    // shells do not get it.
    _projectileModifiers.SetIsPiercingShot(true);
    _projectileModifiers.SetPiercingShotDamageDecay(data->DamageDecay());
}

void WeaponsController::ActivateBouncingShot(Ref<PowerUpData> data) {
    _projectileModifiers.SetIsBouncingShot(true);
    // The count is the power-up's own amount, not added to that of an earlier one.
    _projectileModifiers.SetMaxBounces(ToInt(data->Amount()));
}

void WeaponsController::ActivateRicochetShot(Ref<PowerUpData> data) {
    _projectileModifiers.SetIsRicochetShot(true);
    _projectileModifiers.SetRicochetRange(data->Range());
    _projectileModifiers.SetMaxRicochets(ToInt(data->Amount()));
    _projectileModifiers.SetRicochetShotDamageDecay(data->DamageDecay());
}
