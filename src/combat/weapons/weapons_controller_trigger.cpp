// What the trigger does in each fire mode.

#include "combat/characters/character_data_controller.h"
#include "combat/characters/target_manager.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effects_manager.h"
#include "combat/projectiles/projectile_beam.h"
#include "combat/weapons/weapon_graphics_controller.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "engine/graphics/line_renderer.h"
#include "progress/helpers/zephon_constants.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"

namespace {
// The caller owns the returned instance and has to hand it to EndLoop, since the loop plays until
// it is stopped there.
SoundInstance StartLoop(const SoundPath& path, Ref<SceneObject> source) {
    const SoundInstance loop = Audio::CreateInstance(path);
    loop.AttachTo(source);
    loop.Start();
    return loop;
}

// The caller's handle is emptied before the release, so no released instance stays in the field.
// An empty handle can arrive too: an enemy's beam starts no loop, yet StopBeam still comes through
// here.
void EndLoop(SoundInstance& loop) {
    loop.Stop(StopMode::Immediate);
    std::exchange(loop, {}).Release();
}
}  // namespace

void WeaponsController::SetTarget(Ref<SceneObject> target) {
    // `_hasTarget` goes up for a given target but is not lowered by a null one. UpdateAttack
    // lowers it, and only for weapons that demand a valid target.
    _target = target ? target->GetComponent<StatsController>() : nullptr;
    if (!target) return;
    _hasTarget = true;
    _onSetTarget.Invoke(target);
}

void WeaponsController::PressShot() {
    // The exchange turns a held trigger into a single press: a second call before the release
    // returns here. The flag is raised even with no character loaded, because it is set before
    // that test.
    if (std::exchange(_pressingShot, true) || !_loadedCharacter) return;
    if (!HasAmmo()) return EffectsManager::PlayOn(CurrentWeaponData()->NoAmmoEffect(), _canvasTransform);
    // Only a charge has work to do at the moment of the press. The other modes read
    // `_pressingShot` when UpdateAttack next runs.
    if (CurrentWeaponSheet()->FireMode() == EWeaponFireMode::Charge) BeginCharge();
}

void WeaponsController::ReleaseShot() {
    if (!std::exchange(_pressingShot, false) || !_loadedCharacter) return;
    const auto sheet = CurrentWeaponSheet();
    if (sheet->FireMode() != EWeaponFireMode::Charge) return;
    // A full charge goes off even while CanShot is blocked.
    if (_currentChargeTime >= sheet->MaxChargeTime()) FireAutomaticShot();
    // This also ends a charge that was let go too early, without a shot. It must follow the
    // comparison above, because it sets `_currentChargeTime` back to 0.
    CancelCharge();
}

bool WeaponsController::UpdateEnemyAttack() { return UpdateAttack(); }

void WeaponsController::TimedStopPressing(float seconds) { StartRoutine(StopPressingAfter(seconds)); }

Routine WeaponsController::StopPressingAfter(float seconds) {
    co_await Seconds(seconds);
    _pressingShot = false;
    // The AISystem polls the weapon only in its shoting state and has moved on to the pause by
    // now. This extra update lets beam mode notice the lowered flag and end the beam.
    UpdateAttack();
}

// True means that a shot was started or a beam is burning in this update; the AISystem takes it as
// the signal to begin its pause. Charge mode returns false because its shot comes from
// ReleaseShot.
bool WeaponsController::UpdateAttack() {
    if (_onlyShotOnValidTargets && !_target) _hasTarget = false;
    if (_isEnemy && _target && !_target->Alive()) {
        EndCasting();
        return false;
    }

    switch (CurrentWeaponSheet()->FireMode()) {
        case EWeaponFireMode::Beam: return UpdateBeamMode();
        case EWeaponFireMode::Charge: UpdateChargeMode(); return false;
        case EWeaponFireMode::Automatic:
        case EWeaponFireMode::Mortar:
        case EWeaponFireMode::Homing: return UpdateAutomaticMode();
    }
    return false;
}

// Automatic, mortar and homing

bool WeaponsController::UpdateAutomaticMode() {
    // An enemy needs a target to fire, while a player may shoot at nothing. CanShot stays blocked
    // between shots, so a held trigger repeats at the fire rate.
    if (!_pressingShot || (_isEnemy && !_hasTarget) || !_data->CanShot.Free() || IsDry()) return false;
    FireAutomaticShot();
    return true;
}

// The delay starts before the tell, so the tell's time counts towards the pause between shots. The
// message goes out once for each trigger cycle, not for each projectile of a burst.
void WeaponsController::FireAutomaticShot() {
    BeginShotDelay(_automaticDelay);
    _damageScale = _data->Stats()->DamageModifier();
    if (_useAttackTellEffect) {
        StartRoutine(AttackTell());
    } else {
        FireShotOrBurst();
    }
    RaiseMessage(MessageTypes::OnFireProjectile{Owner().Id(), CurrentWeaponSheet()->FireMode()});
}

void WeaponsController::FireShotOrBurst() {
    const float burstSize = Trait(EWeaponTrait::BurstSize);
    if (burstSize > 0) {
        StartRoutine(Burst(ToInt(burstSize)));
    } else {
        ShotProjectile();
    }
}

Routine WeaponsController::Burst(int shots) {
    // The rate is in shots per minute: 30 gives 60 / 30 = 2 seconds. Three shots then leave at 0,
    // 2 and 4 seconds, with no wait after the last.
    const float interval = 60 / CurrentWeaponSheet()->BurstFireRate();
    for (int shot = 0; shot < shots; ++shot) {
        if (shot > 0) co_await Seconds(interval);
        ShotProjectile();
    }
}

// A full charge may start a new delay while the old one still runs, and UpdateShotDelay releases
// the key once, so the block must not stack. With a fire rate of 120 and 0.01 seconds overrun, the
// next pause is -0.01 + 0.5 = 0.49 seconds.
void WeaponsController::BeginShotDelay(ShotDelay& delay) {
    _data->CanShot.BlockButDoNotIncrease(delay.key);
    // What the last pause ran over within this frame is taken off, so the cadence does not depend on the frame rate.
    delay.left = std::min(delay.left, 0.f) + 60 / Trait(EWeaponTrait::FireRate);
    delay.isRunning = true;
}

void WeaponsController::UpdateShotDelay(ShotDelay& delay) {
    // The overrun is kept only until the next update. If no shot has used it by then, `left`
    // returns to 0, so time spent idle never shortens a later pause.
    delay.left = delay.isRunning ? delay.left - Time::Delta() : 0;
    if (!delay.isRunning || delay.left > 0) return;
    delay.isRunning = false;
    _data->CanShot.Release(delay.key);
}

Routine WeaponsController::AttackTell() {
    ShowTell(true);
    co_await Seconds(ZephonConstants::AttackTellTime);
    ShowTell(false);
    FireShotOrBurst();
}

void WeaponsController::ShowTell(bool show) {
    if (!_tellEffect) return;
    _displayingTell = show;
    _tellEffect->Owner().SetActive(show);
    // The line is placed in the same call that shows it; otherwise it could appear at the ends of
    // the previous tell.
    UpdateTell();
}

void WeaponsController::UpdateTell() {
    if (!_displayingTell) return;
    _tellEffect->SetPosition(0, _customShotOrigin->Position());
    // The trip through Vec2 drops the target's depth, so the far end lies in the 2D plane.
    _tellEffect->SetPosition(1, ToVec3(ToVec2(_targetManager->TargetPosition())));
}

// Charge

void WeaponsController::BeginCharge() {
    const auto sheet = CurrentWeaponSheet();
    if (sheet->ChargeEffect()) {
        _currentChargeEffect = Instantiate(sheet->ChargeEffect(), _weaponGraphicsController->ShotPoint());
    }
    _chargeSound = StartLoop(sheet->ChargeSound(), Owner());
}

void WeaponsController::UpdateChargeMode() {
    if (!HasAmmo()) _pressingShot = false;
    // Charge is time held without a break. A lowered trigger puts it back to 0, so two short
    // presses never add up to a full charge.
    _currentChargeTime = _pressingShot ? _currentChargeTime + Time::Delta() : 0;
}

void WeaponsController::FireChargeShot() {
    SpendAmmo();
    FireShotOrBurst();
    RaiseMessage(MessageTypes::OnFireProjectile{Owner().Id(), CurrentWeaponSheet()->FireMode()});
}

// The flag is lowered along with the effects, since UpdateChargeMode would otherwise begin to
// count again while the trigger is held.
void WeaponsController::CancelCharge() {
    EndChargeEffects();
    _pressingShot = false;
}

void WeaponsController::EndChargeEffects() {
    Destroy(std::exchange(_currentChargeEffect, {}));
    EndLoop(_chargeSound);
    _currentChargeTime = 0;
}

// Beam

bool WeaponsController::UpdateBeamMode() {
    const bool lacksMeans = IsDry() || (_onlyShotOnValidTargets && !_hasTarget);
    if (!_pressingShot || lacksMeans || (_castingBeam && IsBeamOutOfRange())) {
        EndCasting();
        return false;
    }
    if (!_castingBeam) {
        if (!_data->CanShot.Free()) return false;
        StartBeam();
    }
    UpdateBeam();
    return true;
}

// With no target, or with the range switched off, a beam is never out of range.
bool WeaponsController::IsBeamOutOfRange() const {
    return _useWeaponRange && _target &&
           Distance(Owner().Position(), _targetManager->TargetPosition()) > CurrentWeaponRange();
}

void WeaponsController::StartBeam() {
    ShotBeam();
    _castingBeam = true;
    BeginShotDelay(_beamDelay);
    const SoundPath& sound = CurrentWeaponSheet()->ShotSound;
    // An enemy's sound plays once at the spot where the beam began. The player's loops on the
    // owner until StopBeam.
    if (_isEnemy) {
        Audio::Play(sound, Owner().Position());
    } else {
        _beamSound = StartLoop(sound, Owner());
    }
}

void WeaponsController::StopBeam() {
    EndLoop(_beamSound);
    // The list is emptied before any beam is told to stop, so a call back into this controller
    // cannot change the list being walked. Entries may be null.
    for (const auto& beam : std::exchange(_currentBeams, {})) {
        if (beam) beam->StopBehaviour();
    }
}

void WeaponsController::EndCasting() {
    // UpdateBeamMode calls this on every update without a beam. The exchange makes StopBeam run
    // once for each cast.
    if (std::exchange(_castingBeam, false)) StopBeam();
}
