/*
 * Fires the boss's weapons in four patterns: a fan, aimed fire, shells falling around a point, and
 * a spiral. Each waits out AnticipationTime as a warning, then starts its loop sound and fires
 * ShotCount times at ShotInterval, and leaves the closing sound, animation and pause to EndAttack.
 * Shot and ShotMortar take the projectile from the pool and give it fresh damage from BossDamage.
 * The action's projectile has to suit its weapon's fire mode, because Shot casts it according to
 * that mode.
 */
#include "combat/damage/damage_info.h"
#include "combat/projectiles/projectile_homing.h"
#include "combat/projectiles/projectile_mortar.h"
#include "combat/projectiles/projectiles_manager.h"
#include "enemies/bosses/boss_weapon_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/stages/difficulty_data.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"

namespace {

constexpr float ShortestLob = 0.3f;  // Of the weapon's range.
constexpr float SpinRadius = 2;      // How far from the first hand the shots of a spin appear.

// A random pick is hand 0 or 1, however many origins there are. A fixed index is passed on
// unchecked, as GetShotPoint clamps it.
int PickHand(const BossActionData& action) {
    return action.HandIndex() == BossActionData::RandomHand ? Random::Range(0, 2) : action.HandIndex();
}

// Makes a new DamageInfo for each shot. The difficulty bonus goes onto that object and not onto
// the weapon, so it does not build up from shot to shot.
std::shared_ptr<DamageInfo> BossDamage(const RuntimeWeapon& weapon) {
    auto damage = std::make_shared<DamageInfo>(weapon, false, false, false, 0, 0, 0, 0, 1);
    damage->ApplyEnemyBonus(DifficultyData::Instance()->GetDifficulty().BossDamageBonus());
    return damage;
}

}  // namespace

Vec2 BossWeaponController::GetShotPoint(int hand) const {
    // With two origins, index 5 gives the second and -1 the first. Without any origin no index is
    // valid and at throws.
    return _customShotOrigins.at(Clamp(hand, 0, static_cast<int>(_customShotOrigins.size()) - 1))->Position2D();
}

void BossWeaponController::Shot(const BossActionData& action, Vec2 direction, Vec2 shotPoint) {
    const RuntimeWeapon& weapon = *_equipedWeapons.at(action.WeaponIndex());
    const Ref<ProjectileBase> projectile = ProjectilesManager::Instance()->Spawn(action.Projectile());
    switch (weapon.Sheet()->FireMode()) {
        case EWeaponFireMode::Homing:
            projectile.As<ProjectileHoming>()->StartBehaviour(BossDamage(weapon), shotPoint, Player(), *CurrentWeapon(),
                                                              direction, &_projectileModifiers, false);
            break;
        case EWeaponFireMode::Mortar: {
            const float range = weapon.Sheet()->ShootingRange();
            // Only the heading of the direction counts, not its length. With a range of 10 the
            // shell lands 3 to 10 units from the hand.
            const Vec2 endPoint = shotPoint + Normalized(direction) * Random::Range(ShortestLob * range, range);
            projectile.As<ProjectileMortar>()->StartBehaviour(BossDamage(weapon), shotPoint, endPoint, *CurrentWeapon(),
                                                              false, _projectileModifiers.SpeedNerf());
            break;
        }
        default:
            projectile->StartBehaviour(BossDamage(weapon), shotPoint, direction, &_projectileModifiers, false);
    }
}

// Shells come from the pool like every other shot, and go back to it when they land.
void BossWeaponController::ShotMortar(const BossActionData& action, Vec2 endPoint, Vec2 startPoint) {
    // Here the caller sets the landing point and the fire mode is not looked at, so the action's
    // projectile must be a mortar whatever the weapon.
    const RuntimeWeapon& weapon = *_equipedWeapons.at(action.WeaponIndex());
    const auto shell = ProjectilesManager::Instance()->Spawn(action.Projectile()).As<ProjectileMortar>();
    shell->StartBehaviour(BossDamage(weapon), startPoint, endPoint, weapon, false, _projectileModifiers.SpeedNerf());
}

Routine BossWeaponController::EndAttack(BossActionData action, EBossAnimations state) {
    PlayAtBoss(action.Sound3());
    PlayAnimation(state);
    StopMovementSound();
    co_await Seconds(action.AfterActionTime());
}

// A fan about straight down. The first hand sweeps it counter-clockwise, any other clockwise.
Routine BossWeaponController::AngleBurstRoutine(BossActionData action) {
    // Drawn once, so that the animator and all shots of the burst use the same hand.
    const int hand = PickHand(action);
    PlayAtBoss(action.Sound1());
    _bossAnimator->SetInteger("HandIndex", hand);
    _bossAnimator->SetTrigger("Shot");
    co_await Seconds(action.AnticipationTime());

    StartMovementSound(action.Sound4());
    const float sweep = hand == 0 ? action.ArchAngle() : -action.ArchAngle();
    for (int shot = 1; shot <= action.ShotCount(); ++shot) {
        PlayAtBoss(action.Sound2());
        // Counting from 1 takes the fan to its far edge but not its near one: 90 degrees in 3
        // shots from the first hand gives -15, 15 and 45. Since sweep is a float, the division
        // keeps its fraction.
        const Vec2 direction = Rotated({0, -1}, sweep * shot / action.ShotCount() - sweep / 2);
        Shot(action, direction, GetShotPoint(hand) + direction * action.StartPointOffset());
        PlayAnimation(angleBurst_shot);
        co_await Seconds(action.ShotInterval());
    }
    co_await EndAttack(action, angleBurst_end);
}

Routine BossWeaponController::AutomaticShotRoutine(BossActionData action) {
    const int hand = PickHand(action);
    PlayAtBoss(action.Sound1());
    PlayAnimation(automaticShot_start);
    CreateFX(ToVec3(GetShotPoint(hand)), action.Vfx());
    co_await Seconds(action.AnticipationTime());

    StartMovementSound(action.Sound4());
    PlayAnimation(automaticShot_shot);
    for (int shot = 0; shot < action.ShotCount(); ++shot) {
        PlayAtBoss(action.Sound2());
        // Hand and player are both read again for each shot, so the fire follows a moving player.
        const Vec2 shotPoint = GetShotPoint(hand);
        Shot(action, Normalized(Player()->Position2D() - shotPoint), shotPoint);
        co_await Seconds(action.ShotInterval());
    }
    co_await EndAttack(action, automaticShot_end);
}

Routine BossWeaponController::GrenadeRainRoutine(BossActionData action) {
    PlayAtBoss(action.Sound1());
    PlayAnimation(grenadeRain_start);
    co_await Seconds(action.AnticipationTime());

    StartMovementSound(action.Sound4());
    PlayAnimation(grenadeRain_shot);
    // Read once: all shells start from where the hand was when the rain began.
    const Vec2 origin = GetShotPoint(0);
    for (int shell = 0; shell < action.ShotCount(); ++shell) {
        // The wait comes before the shell, so the first falls one interval into the loop and the
        // last is followed directly by EndAttack.
        co_await Seconds(action.ShotInterval());
        PlayAtBoss(action.Sound2());
        // Bool1 rains on the centre of the arena; otherwise each shell is aimed at where the
        // player is at that moment.
        const Vec2 target = (action.Bool1() ? _center : Player())->Position2D();
        const Vec2 scatter = ZephonHelpers::GetRandomDirection();
        // The distance is drawn evenly, not the area, so shells fall more densely near the target.
        ShotMortar(action, target + scatter * Random::Range(0.f, action.Area()), origin);
    }
    co_await EndAttack(action, grenadeRain_end);
}

// A spiral that starts half its arc away from the player, and does not follow.
Routine BossWeaponController::SpinAttackRoutine(BossActionData action) {
    PlayAtBoss(action.Sound1());
    PlayAnimation(spin_start);
    co_await Seconds(action.AnticipationTime());

    StartMovementSound(action.Sound4());
    // Taken once, before the loop, which fixes the whole spiral in place.
    const Vec2 toPlayer = Normalized(Player()->Position2D() - GetShotPoint(0));
    const float arc = action.ArchAngle();
    PlayAnimation(spin_shot);
    for (int shot = 1; shot <= action.ShotCount(); ++shot) {
        PlayAtBoss(action.Sound2());
        // With an arc of 360 and 4 shots the angles from the player are 270, 360, 450 and 540: the
        // second shot goes straight at the player, the last straight away.
        const Vec2 direction = Rotated(toPlayer, arc / 2 + arc * shot / action.ShotCount());
        Shot(action, direction, GetShotPoint(0) + direction * SpinRadius);
        co_await Seconds(action.ShotInterval());
    }
    co_await EndAttack(action, spin_end);
}
