/*
 * Moves the boss by setting a velocity on its rigidbody and letting time pass. The random walk and
 * the return to the centre share BeginWalk and EndMotion, so that animation, loop sound and body
 * start and stop together. The dash finds its way by circle casts, bouncing off the level and
 * striking the player in its path. A velocity lasts until it is set again, which is why each of
 * these routines stops the body at its end.
 */
#include "combat/damage/collision_system.h"
#include "combat/damage/damage_info.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "enemies/bosses/boss_weapon_controller.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "progress/audio/sound.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/stages/difficulty_data.h"

namespace {

// In seconds, as is the longest.
constexpr float ShortestMove = 0.75f;
constexpr float LongestMove = 1.5f;
constexpr float MoveReach = 4;  // Further than this from the centre, a move ends after half its time.

constexpr float ArrivalDistance = 0.5f;
constexpr float SteeringPeriod = 0.05f;

}  // namespace

void BossWeaponController::BeginWalk(const BossActionData& action) {
    PlayAtBoss(action.Sound1());
    PlayAnimation(walk);
    StartMovementSound(action.Sound2());
}

// The body is stopped before the wait, so the boss stands still through AfterActionTime.
Routine BossWeaponController::EndMotion(BossActionData action, EBossAnimations state) {
    StopMovementSound();
    PlayAnimation(state);
    Stop();
    co_await Seconds(action.AfterActionTime());
}

// A few steps sideways, toward the centre and perhaps past it.
Routine BossWeaponController::MoveRoutine(BossActionData action) {
    const float centerX = _center->Position().x;
    // Only the side counts, not the distance: at x = 7 with the centre at 4 the sign is 1 and the
    // velocity -5 for a speed of 5.
    _rigidbody->SetVelocity({-Sign(Owner().Position().x - centerX) * _speed, 0});
    const float walkTime = Random::Range(ShortestMove, LongestMove);
    PlayAtBoss(action.Sound1());
    StartMovementSound(action.Sound2());
    for (float elapsed = Time::Delta(); elapsed < walkTime; elapsed += Time::Delta()) {
        // The first half always runs, which gives a boss that starts far out time to come back in.
        // With a walk of 1.2 seconds the distance counts from 0.6 on.
        if (elapsed > walkTime / 2 && std::abs(Owner().Position().x - centerX) > MoveReach) break;
        co_await NextFrame();
    }
    StopMovementSound();
    StringSoundExtension::Play(action.Sound3(), Owner());
    Stop();
}

Routine BossWeaponController::RandomWalkRoutine(BossActionData action) {
    co_await Seconds(action.AnticipationTime());
    BeginWalk(action);
    _rigidbody->SetVelocity(ZephonHelpers::GetRandomDirection() * action.Speed1());
    co_await Seconds(action.Time());
    co_await EndMotion(action, idle);
}

Routine BossWeaponController::ReturnToCenterRoutine(BossActionData action) {
    co_await Seconds(action.AnticipationTime());
    BeginWalk(action);
    const Vec2 center = _center->Position2D();
    while (Distance(Owner().Position2D(), center) > ArrivalDistance) {
        // Aimed anew each period, so a boss pushed off its line still arrives. A step has to stay
        // shorter than the arrival circle is wide: at speed 10 it is about 0.5 against a width of
        // 1, but above 20 the boss could leap across.
        _rigidbody->SetVelocity(Normalized(center - Owner().Position2D()) * action.Speed1());
        co_await Seconds(SteeringPeriod);
    }
    co_await EndMotion(action, idle);
}

Vec2 BossWeaponController::DashOrigin() const { return Owner().Position2D() + Vec2(0, DashHeight); }

Routine BossWeaponController::MultipleDashRoutine(BossActionData action) {
    StringSoundExtension::Play(action.Sound1());
    PlayAnimation(MULT_DASH_START);
    co_await Seconds(action.AnticipationTime());

    PlayAnimation(MULT_DASH_LOOP);
    Vec2 direction = Normalized(Player()->Position2D() - DashOrigin());
    if (direction == Vec2(0)) direction = {0, -1};  // A dash that stood still would never meet its walls.
    _rigidbody->SetVelocity(direction * action.Speed1());
    StartMovementSound(action.Sound2());
    // Ends by bounces, not by time. With 3 bounces the boss runs three legs, since the third is
    // followed at once by the stop in EndMotion; with 0 it does not dash at all.
    for (int bounces = 0; bounces < action.Bounces();) {
        RamPlayer(action, direction);
        const CastHit wall = Physics::CircleCast(DashOrigin(), DashRadius, direction, DashReach, _levelLayerMask);
        if (!wall) {
            co_await NextFrame();
            continue;
        }
        // Mirrors the heading at the wall: (1, -1) against a floor with normal (0, 1) becomes (1,
        // 1).
        direction = Reflect(direction, wall.normal);
        CreateFX(ToVec3(wall.point), action.Vfx());
        StringSoundExtension::Play(action.Sound3());
        _rigidbody->SetVelocity(direction * action.Speed1());
        // No frame passes here: the next turn casts along the new heading at once, so in a corner
        // both walls can count in the same frame.
        ++bounces;
    }
    StringSoundExtension::Play(action.Sound5());
    co_await EndMotion(action, MULT_DASH_END);
}

// Runs on every turn of the dash loop, so one contact can lead here many times; an invulnerable
// player takes neither blow nor sound.
void BossWeaponController::RamPlayer(const BossActionData& action, Vec2 direction) {
    const Vec2 origin = DashOrigin();
    const CastHit hit = Physics::CircleCast(origin, DashRadius, direction, DashReach, _playerLayerMask);
    if (!hit) return;
    const Ref<HitCollider> hurtbox = CollisionSystem::Instance()->GetHitCollider(hit.collider);
    if (!hurtbox || !hurtbox->Stats()->Invulnerable.Free()) return;
    // The base is the action's damage, not a weapon's: 20 with a bonus of 1.5 makes 30.
    const float damage = action.Damage() * DifficultyData::Instance()->GetDifficulty().BossDamageBonus();
    const DamageInfo blow(damage, 1, false, false, 1, 0, 0, false, _currentElement, action.KnockbackForce(), 0);
    // The last argument points from the struck object back to the boss, not along the dash.
    hurtbox->Stats()->TakeDamage(blow, origin, origin - hit.object->Position2D());
    StringSoundExtension::Play(action.Sound4());
}
