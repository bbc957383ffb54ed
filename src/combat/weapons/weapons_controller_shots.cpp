// From a pull of the trigger to projectiles in the air: volleys, beams, and the precision of standing still.

#include "combat/characters/character_data_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "combat/characters/target_manager.h"
#include "combat/damage/damage_info.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effects_manager.h"
#include "combat/projectiles/projectile_beam.h"
#include "combat/projectiles/projectile_homing.h"
#include "combat/projectiles/projectile_mortar.h"
#include "combat/projectiles/projectiles_manager.h"
#include "combat/weapons/weapon_graphics_controller.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/power_ups/big_shot_controller.h"
#include "enemies/power_ups/rocket_power_up_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/message_router.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/line_renderer.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/zephon_constants.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/stages/difficulty_data.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"

namespace {
constexpr float FirstExtraVolleyDelay = 0.1f;
constexpr float PrecisionShotTime = 0.01f;  // Of standing still.
}  // namespace

// The directions of a volley's pellets, spread evenly about the aim. Pellets beyond the weapon's own number carry the
// fan on to one side.
struct WeaponsController::Fan {
    // Three pellets lie at -1, 0 and 1 spacings. Four lie at -1.5, -0.5, 0.5 and 1.5, which needs
    // the count to be a float, as whole-number division would shift the fan. If three are doubled
    // to six, the extra ones lie at 2, 3 and 4.
    Vec2 Direction(float pellet) const { return Rotated(middle, (pellet - (pellets - 1) / 2) * spacing); }

    Vec2 middle;
    float pellets;
    float spacing;
};

// Draws a new random jitter at each call and turns the whole fan by it, so the pellets keep their
// spacing.
WeaponsController::Fan WeaponsController::AimFan(Vec2 aim) const {
    const auto sheet = CurrentWeaponSheet();
    // The random part lies between -0.5 and 0.5. An accuracy of 1 removes it, and 0.8 leaves at
    // most a tenth of the jitter width to either side.
    const float jitter = (Random::Value() - 0.5f) * (1 - sheet->Accuracy()) * ZephonConstants::AimJitterWidth;
    return {Rotated(aim, jitter), Trait(EWeaponTrait::ShotAmount),
            sheet->SpreadMultiplier() * ZephonConstants::PelletSpacing};
}

bool WeaponsController::RollCritical() const {
    // The weapon's chance and the character's bonus are added: 0.2 and 0.1 give a chance of 0.3.
    return Random::Value() <= Trait(EWeaponTrait::CriticalChance) + _data->Stats()->CriticalChanceBonus();
}

std::shared_ptr<DamageInfo> WeaponsController::MakeDamage(bool critical, float scale) const {
    // Each pellet or beam gets a DamageInfo of its own, so they can differ in scale.
    return std::make_shared<DamageInfo>(RollDamage(critical, scale));
}

// The critical roll is made by the caller and passed in, which lets a volley share a single roll.
// Whether the shot counts as precise is read here, at the moment the damage is made.
DamageInfo WeaponsController::RollDamage(bool critical, float scale) const {
    const StatsController& stats = *_data->Stats();
    DamageInfo damage(*CurrentWeapon(), _precisionShotActive, critical, _precisionShotActive, stats.PrecisionBonus(),
                      stats.CriticalDamageBonus(), stats.ElementalBuffBonus(), stats.ElementalNerfBonus(), scale);
    // The difficulty raises the damage of enemies only.
    if (_isEnemy) damage.ApplyEnemyBonus(DifficultyData::Instance()->GetDifficulty().DamageBonus());
    return damage;
}

// Both the warming of the pools and LaunchPellet ask here, so the pools hold the same projectiles
// that are later spawned.
Ref<SceneObject> WeaponsController::ProjectileOf(const WeaponSheet& sheet) const {
    return _isEnemy ? sheet.GetWeaponData()->EnemyProjectile() : sheet.GetWeaponData()->PlayerProjectile();
}

void WeaponsController::ShootRockets(Vec2 direction) {
    // Nothing happens until ActivateRockets has set the controller.
    if (!_rocketsPowerUpController) return;
    _rocketsPowerUpController->ShootRockets(_customShotOrigin->Position2D(), _target, CurrentWeapon(), direction);
}

// Volleys

void WeaponsController::ShotProjectile() {
    // The whole part of the multishot is certain, and the rest is a chance.
    const float multishot = Trait(EWeaponTrait::Multishot) + _data->Stats()->MultishotBonus();
    // A multishot of 1.3 gives one certain extra volley and a 30 percent chance of a second, so
    // two or three volleys in all with the ordinary one.
    const int certain = FloorToInt(multishot);
    const int extraVolleys = certain + (Random::Value() < multishot - certain ? 1 : 0);

    float delay = FirstExtraVolleyDelay;
    for (int volley = 1; volley <= extraVolleys; ++volley) {
        // The delay is multiplied by the volley's number: 0.1, 0.2, then 0.6 seconds. All of them
        // count from this moment, since the routines start together and do not wait for each
        // other.
        delay *= volley;
        StartRoutine(ShotRoutine(delay));
    }
    // The ordinary volley also goes through the routine, without delay, and is fired even when the
    // multishot is 0.
    StartRoutine(ShotRoutine(0));
}

Routine WeaponsController::ShotRoutine(float delay) {
    co_await Seconds(delay);
    // It is the weapon in hand by now that fires, and a beam weapon has no volley.
    if (CurrentWeaponSheet()->FireMode() != EWeaponFireMode::Beam) FireVolley();
}

void WeaponsController::FireVolley() {
    // The aim is read here and not when the trigger was pulled, so a delayed volley follows a
    // target that has moved.
    const Fan fan = AimFan(_aimDirection);
    // One roll for the whole volley: either all of its pellets are critical or none.
    const bool critical = RollCritical();
    const float pellets = _hasDoubleShot ? 2 * fan.pellets : fan.pellets;
    // The round is spent after the loop, so a volley costs one round whatever its number of
    // pellets. The count is a float, and 2.5 fires three pellets: 0, 1 and 2.
    for (int pellet = 0; pellet < pellets && HasAmmo(); ++pellet) {
        // With a double shot, 3 pellets become 6, and numbers 1, 3 and 5 deal the reduced share.
        // That share replaces the usual scale and is not multiplied by it.
        const float scale = _hasDoubleShot && pellet % 2 == 1 ? _doubleShotDamageScale : _damageScale;
        LaunchPellet(fan.Direction(pellet), MakeDamage(critical, scale));
    }
    // Rockets leave one step beyond the last pellet: with three pellets, at 2 spacings from the
    // middle.
    ShootRockets(fan.Direction(pellets));
    PlayShotFeedback();
    SpendAmmo();
}

// Takes a projectile from the pool and starts it in the way that the weapon's fire mode needs. The
// damage is moved into whichever branch runs, so it must not be used after them.
void WeaponsController::LaunchPellet(Vec2 direction, std::shared_ptr<DamageInfo> damage) {
    const auto sheet = CurrentWeaponSheet();
    const auto projectile = ProjectilesManager::Instance()->Spawn(ProjectileOf(*sheet));
    const Vec2 origin = _customShotOrigin->Position2D();
    // Stays null without a target, and a homing projectile is started even then, with its
    // direction.
    const Ref<SceneObject> target = _target ? &_target->Owner() : nullptr;
    const bool isPlayer = _character->IsPlayer();

    if (sheet->FireMode() == EWeaponFireMode::Mortar) {
        const Vec2 endPoint = LandingPoint(direction);
        projectile.As<ProjectileMortar>()->StartBehaviour(std::move(damage), origin, endPoint, *CurrentWeapon(),
                                                          isPlayer, 0);
    } else if (sheet->FireMode() == EWeaponFireMode::Homing) {
        projectile.As<ProjectileHoming>()->StartBehaviour(std::move(damage), origin, target, *CurrentWeapon(),
                                                          direction, &_projectileModifiers, isPlayer);
    } else {
        projectile->StartBehaviour(std::move(damage), origin, direction, &_projectileModifiers, isPlayer);
    }
    // Sent after the projectile has started, so listeners receive one that already has its damage
    // and course.
    if (_bigShotController) RaiseMessage(MessageTypes::OnCreateProjectile{Owner().Id(), projectile, sheet->FireMode()});
}

Vec2 WeaponsController::LandingPoint(Vec2 direction) const {
    const Vec2 feet = Owner().Position2D();
    // Without a target the shell lands at the weapon's full range from the character's feet.
    if (!_target) return feet + Normalized(direction) * CurrentWeaponRange();
    // The aim runs from the weapon to the target's middle, but a shell goes from ground to ground.
    const Vec3 middle = _target->TargetPosition() - _target->Owner().Position();
    // Taking away the height and offset of the target's middle turns the aimed point into one at
    // its base, and the direction is then measured from the feet.
    const Vec2 ground = Normalized(ToVec2(_targetManager->TargetPosition() - middle) - feet);
    // The pellet's angle from the aim is carried over to the ground direction. A pellet 5 degrees
    // off the aim lands 5 degrees off that line, at the target's distance, so the spread survives
    // the change of origin.
    return feet +
           Rotated(ground, SignedAngle(_aimDirection, direction)) * Distance(feet, _target->Owner().Position2D());
}

// Runs once a volley, not once a pellet, so sound, flash and screen shake do not pile up.
void WeaponsController::PlayShotFeedback() {
    const auto sheet = CurrentWeaponSheet();
    _onShot.Invoke(sheet);
    _onShotIntensity.Invoke(sheet->ScreenShakeValue());
    RaiseMessage(MessageTypes::OnScreenShake{sheet->ScreenShakeValue(), 0});

    const Vec3 muzzle = _customShotOrigin->Position();
    Audio::Play(sheet->ShotSound, muzzle);
    if (const auto flash = CurrentWeaponData()->ShotEffect()) {
        EffectsManager::Instance()->PlayEffect(
            flash, OneShotEffectParameters{_customShotOrigin, {}, muzzle, _customShotOrigin->Rotation()},
            EEffectType::oneShot);
    }
}

// Beams

void WeaponsController::ShotBeam() {
    AnnounceShotCountReset();
    // Stored for the life of the beams: UpdateBeam rolls with this value, so a later change of the
    // modifier waits for the next beam.
    _damageScale = _data->Stats()->DamageModifier();
    const auto sheet = CurrentWeaponSheet();
    const Fan fan = AimFan(_aimDirection);
    const bool critical = RollCritical();
    for (int i = 0; i < fan.pellets; ++i) {
        // Parented to the shot origin, so the beam moves along with the muzzle.
        const auto beam = Instantiate(ProjectileOf(*sheet), _customShotOrigin)->GetComponent<ProjectileBeam>();
        beam->StartBehaviour(MakeDamage(critical, _damageScale), _customShotOrigin->Position2D(), fan.Direction(i),
                             &_projectileModifiers, _character->IsPlayer());
        beam->SetInterval(sheet->FireRate());
        // Each beam reports its own use, so a weapon with three beams spends a round for every
        // report of each of them.
        beam->onConsumeAmmo.AddListener(Bind(this, &WeaponsController::SpendAmmo));
        _currentBeams.push_back(beam);
    }
}

void WeaponsController::UpdateBeam() {
    // A beam ends by itself when its shooter is deactivated.
    std::erase_if(_currentBeams, [](const Ref<ProjectileBeam>& beam) { return !beam; });
    // Must come before the call to back() below, which is undefined on an empty list.
    if (_currentBeams.empty()) return;
    // Only the newest beam rolls again; the others keep the damage that they started with.
    _currentBeams.back()->UpdateDamageInfo(RollDamage(RollCritical(), _damageScale));

    const Vec2 toTarget = ToVec2(_targetManager->TargetPosition()) - _customShotOrigin->Position2D();
    // A target so close that the muzzle is past its middle would turn the beam round.
    const bool aimsAtTarget = _hasTarget && _target && Dot(toTarget, _aimDirection) > 0;
    // The fan is built anew at each update, so an inaccurate weapon's beams waver, all by the same
    // angle.
    const Fan fan = AimFan(aimsAtTarget ? toTarget : _aimDirection);
    for (size_t i = 0; i < _currentBeams.size(); ++i) {
        _currentBeams[i]->SetDirection(fan.Direction(i));
        if (!_bigShotController) continue;
        RaiseMessage(MessageTypes::OnFireBeam{
            Owner().Id(), {_currentBeams.begin(), _currentBeams.end()}, EWeaponFireMode::Beam});
    }
    ShootRockets(fan.Direction(fan.pellets));
}

// Precision

bool WeaponsController::IsStoped() const {
    // A character without a movement controller never counts as standing still, and so never gets
    // precision.
    return _characterMovementController &&
           Length(_characterMovementController->Velocity()) <= ZephonConstants::StandingStillSpeed;
}

void WeaponsController::UpdatePrecisionShot() {
    // Any movement above the threshold sets the time back to 0. At 60 frames a second one frame
    // lasts about 0.017 seconds, so the first still frame is already enough.
    _precisionChargeTime = IsStoped() ? _precisionChargeTime + Time::Delta() : 0;
    _precisionShotActive = _precisionChargeTime >= PrecisionShotTime;
    // Only the drawing depends on the line; the precision that RollDamage reads is already set by
    // now.
    if (!_precisionAim) return;

    const bool show =
        _precisionShotActive && _target && _data->Stats()->Alive() && _weaponGraphicsController->ShowWeapon.Free();
    _precisionAim->Owner().SetActive(show);
    // The end of the line is worked out from a target, so this may run only when there is one.
    if (show) UpdatePrecisionTarget();
}

void WeaponsController::UpdatePrecisionTarget() {
    const Vec3 muzzle = _customShotOrigin->Position();
    const Vec2 target = ToVec2(_targetManager->TargetPosition());
    const VisionRayResult sight = ZephonHelpers::CanSeeTarget(
        ToVec2(muzzle), target, LayerMask::Of({"Enemy", "ProjectileBlockers", "Breakable"}), false);
    // With a clear view the line ends at the target, otherwise where the ray was stopped, so it
    // does not pass through an obstacle.
    const Vec3 end = ToVec3(sight.Result ? target : sight.CollisionPoint);
    for (const auto& line : {_precisionAim, _precisionAimCenter}) {
        line->SetPosition(0, muzzle);
        line->SetPosition(1, end);
    }
    _precisionAimPoint->SetPosition(end);
}
