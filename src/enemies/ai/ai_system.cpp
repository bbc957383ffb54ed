/*
 * Decides for the enemies in one list what each does next, while AIEntity and WeaponsController
 * carry it out. An enemy goes from idle to patrol when the player is near, and on to
 * seekAndDestroy when its aggression allows. There a melee enemy closes in and dashes, and a
 * ranged one steps through a shot cycle whose timer and state live in its AIEntity. Removal only
 * blanks a record; Update erases blanks before it visits anyone. Most steps read the player's
 * position, so UpdateEnemy stops early without one.
 */
#include "enemies/ai/ai_system.h"

#include "combat/characters/character_data_controller.h"
#include "combat/characters/target_manager.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapon_graphics_controller.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/ai/ai_entity.h"
#include "enemies/ai/beam_effect.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"

namespace {

constexpr const char* ShotKey = "Shot";  // On CanWalk, from the tell to the end of the pause.
constexpr const char* AimKey = "AI";     // On CanMoveAim, while a beam charges and fires.
constexpr int PatrolPointAttempts = 5;

struct SceneSystem {
    Ref<AISystem> instance;
};

float QuorinSpeedNerf() {
    for (const auto& quorin : GlobalStatsManager::PlayerStats().EquipedQuorins) {
        // The first match decides; a second quorin of this type adds nothing.
        if (quorin && quorin->Data()->GetType() == QuorinType::SlowEnemyBullets) return quorin->Amount();
    }
    return 0;
}

void EnterShotState(AIEntity& entity, EAIShotState state) {
    entity.SetShotState(state);
    // The waits in AdvanceShot are measured from the start of a state, so the timer must restart
    // with it.
    entity.ShotStateTimer = 0;
}

}  // namespace

REGISTER_TYPE(AISystem) { METHOD(SetPlayer); }

Ref<AISystem> AISystem::Instance() { return Static<SceneSystem>().instance; }

void AISystem::OnCreate() {
    // The first system created stays the shared one; a later one does not replace it.
    if (!Instance()) Static<SceneSystem>().instance = this;
}

// By index and by copy, because a visit may add and remove enemies. One enemy's fault does not stop the others.
template <class Visit>
void AISystem::ForEachEnemy(Visit visit) {
    // The size is read again on each pass, so an enemy added during a visit is reached in the same
    // walk.
    for (size_t i = 0; i < _enemies.size(); ++i) {
        const Enemy enemy = _enemies[i];
        if (enemy.AI) Guarded(enemy.AI.Id(), [&] { visit(enemy); });
    }
}

void AISystem::AddEnemy(Ref<SceneObject> enemy) {
    if (std::ranges::find(_enemies, enemy, &Enemy::transform) != _enemies.end()) {
        Log::Error("{} is registered with the AI already", enemy->Path());
        return;
    }
    const Enemy record{enemy, enemy->GetComponent<AIEntity>(), enemy->GetComponent<NavAgent>(),
                       enemy->GetComponent<WeaponsController>(), enemy->GetComponent<CharacterDataController>()};
    // A latecomer gets the total nerf so far. The call is made without a test, so even a melee
    // enemy needs a WeaponsController.
    record.weaponsController->SetProjectileSpeedNerf(_projectileSpeedNerf);
    _enemies.push_back(record);
}

void AISystem::RemoveEnemy(Ref<SceneObject> enemy) {
    const auto found = std::ranges::find(_enemies, enemy, &Enemy::transform);
    // The record is blanked, not erased, because an enemy can die during a walk over the list and
    // erasing would shift the next one past the index.
    if (found != _enemies.end()) *found = {};
}

void AISystem::WakeUpAll() {
    ForEachEnemy([](const Enemy& enemy) { enemy.AI->WakeUpIfSleeping(); });
}

void AISystem::SetPlayer(Ref<SceneObject> target) {
    // The nerf starts over from the equipped quorins, so amounts added since the last call are
    // dropped: 0.2 raised by 0.1 goes back to 0.2.
    _projectileSpeedNerf = QuorinSpeedNerf();
    Retarget(target);
}

void AISystem::Retarget(Ref<SceneObject> target) {
    _player = target;
    // Entering patrol picks a point around the player, which needs one. With none, the states stay
    // as they are and UpdateEnemy holds the enemies there.
    if (_player) ForEachEnemy([this](const Enemy& enemy) { EnterPatrol(enemy); });
}

void AISystem::IncreaseProjectileSpeedNerf(float amount) {
    _projectileSpeedNerf += amount;
    // Each weapon is given the new total, not the amount added.
    ForEachEnemy([this](const Enemy& enemy) { enemy.weaponsController->SetProjectileSpeedNerf(_projectileSpeedNerf); });
}

void AISystem::Update() {
    std::erase_if(_enemies, [](const Enemy& enemy) { return !enemy.AI; });
    ForEachEnemy([this](const Enemy& enemy) { UpdateEnemy(enemy); });
}

void AISystem::UpdateEnemy(const Enemy& enemy) {
    // This comes before the early return, so a sleeping enemy has its target too, and a lost
    // player is passed on as null.
    enemy.weaponsController->GetTargetManager()->OverrideTarget(_player);
    AIEntity& entity = *enemy.AI;
    if (!_player || !entity.Started()) return;

    if (!entity.CanWalk.Free()) {
        entity.SetCurrentShotStopTime(entity.CurrentShotStopTime() - Time::Delta());
        if (entity.CurrentShotStopTime() <= 0) entity.ReleaseWalk();
    }
    // The flag is taken and cleared together, so several hits between two updates count as one.
    if (std::exchange(entity.JustTookDamage, false)) entity.aggression.OnTakeDamage();
    if (entity.Knockingback()) {
        // The push is sent for a single update; after that the agent's normal steering takes over.
        entity.SetVelocity(entity.KnockbackDestination());
        entity.SetKnockingback(false);
    }

    switch (entity.CurrentState()) {
        case EAIState::idle:
            if (IsTargetWithin(enemy, entity.Sheet()->IdleState().AreaRadius)) EnterPatrol(enemy);
            break;
        case EAIState::patrol:
            Patrol(enemy);
            break;
        case EAIState::seekAndDestroy:
            SeekAndDestroy(enemy);
            break;
        case EAIState::dash:
            // Nothing is decided during a dash. The entity's own routine puts the state back to
            // idle.
            break;
    }
}

void AISystem::EnterIdle(const Enemy& enemy) {
    enemy.AI->SetCurrentState(EAIState::idle);
    enemy.AI->OnEnterIdle().Invoke(nullptr);
    // The destination is left alone, so the enemy finishes its last walk at idle speed.
    enemy.AI->SetSpeed(enemy.AI->GetSpeed(EAIState::idle));
}

void AISystem::EnterPatrol(const Enemy& enemy) {
    // The state changes before SetSpeed, which ignores calls while the state is dash.
    enemy.AI->SetCurrentState(EAIState::patrol);
    enemy.AI->OnEnterPatrol().Invoke(_player);
    enemy.AI->SetSpeed(enemy.AI->GetSpeed(EAIState::patrol));
    // Zero makes ManagePatrolPoint choose a point at once, without waiting out the old interval.
    enemy.AI->SetCurrentModeTime(0);
    ManagePatrolPoint(enemy);
}

void AISystem::EnterSeekAndDestroy(const Enemy& enemy) {
    enemy.AI->SetCurrentState(EAIState::seekAndDestroy);
    enemy.AI->OnEnterSeekAndDestroy().Invoke(_player);
    enemy.AI->SetSpeed(enemy.AI->GetSpeed(EAIState::seekAndDestroy));
}

bool AISystem::IsTargetWithin(const Enemy& enemy, float radius) const {
    // The limit itself counts as outside. With an idle radius of 8 and a patrol radius of 12, an
    // enemy starts to patrol just inside 8 and gives up at 12, so it does not flicker between the
    // two.
    return Distance(enemy.transform->Position2D(), _player->Position2D()) < radius;
}

void AISystem::Patrol(const Enemy& enemy) {
    ManagePatrolPoint(enemy);
    // Distance is checked first, so an enemy that has lost the player does not advance its patrol
    // aggression in that update.
    if (!IsTargetWithin(enemy, enemy.AI->Sheet()->PatrolState().AreaRadius)) {
        EnterIdle(enemy);
    } else if (enemy.AI->aggression.Patrol(Time::Delta())) {
        EnterSeekAndDestroy(enemy);
    }
}

void AISystem::ManagePatrolPoint(const Enemy& enemy) {
    AIEntity& entity = *enemy.AI;
    entity.SetCurrentModeTime(entity.CurrentModeTime() - Time::Delta());
    if (entity.CurrentModeTime() > 0) return;
    entity.SetDestination(PickPatrolPoint(enemy));
    entity.SetCurrentModeTime(entity.Sheet()->PatrolChangeTime().GetRandom());
}

Vec2 AISystem::PickPatrolPoint(const Enemy& enemy) const {
    const CharacterSheet& sheet = *enemy.AI->Sheet();
    const Vec2 here = enemy.transform->Position2D();
    const Vec2 target = _player->Position2D();
    for (int attempt = 0; attempt < PatrolPointAttempts; ++attempt) {
        // The direction runs from the player to the enemy, so the search is centred on the enemy's
        // own side. Each attempt draws a new distance.
        const Vec2 point = ZephonHelpers::FindValidPointOnSiegingArea(
            target, here - target, sheet.PatrolPositionAngleArea(), sheet.PatrolPositionAngleSpread(),
            sheet.PatrolDistance().GetRandom(), {});
        if (SqrLength(point) >= 1e-10f) return point;  // Zero means that there is none.
    }
    // After five failures the enemy stays where it is until the next interval.
    return here;
}

void AISystem::SeekAndDestroy(const Enemy& enemy) {
    const Vec2 target = _player->Position2D();
    const Vec2 away = Normalized(enemy.transform->Position2D() - target);
    // For a player at (0, 0), an enemy at (6, 8) and a distance of 5, `away` is (0.6, 0.8) and the
    // spot is (3, 4). Later steps in the same update may replace this destination.
    enemy.AI->SetDestination(target + away * enemy.AI->Sheet()->DistanceFromTarget());
    if (enemy.AI->Melee()) {
        CloseInForDash(enemy);
    } else {
        AdvanceShot(enemy);
    }
}

void AISystem::CloseInForDash(const Enemy& enemy) {
    // During the cooldown the destination from SeekAndDestroy stands, so the enemy keeps its
    // distance and does not press in.
    if (!enemy.AI->CanUseMelee.Free()) return;
    const Vec3 toTarget = _player->Position() - enemy.transform->Position();
    if (Length(toTarget) < enemy.AI->Sheet()->MeleeRange()) {
        // The direction is fixed here, before the wind-up, so a player who moves in time is not
        // followed.
        enemy.AI->StartDashAttackRoutine(ToVec2(Normalized(toTarget)));
    } else {
        enemy.AI->SetDestination(_player->Position2D());
    }
}

void AISystem::AdvanceShot(const Enemy& enemy) {
    AIEntity& entity = *enemy.AI;
    const CharacterSheet& sheet = *entity.Sheet();
    entity.ShotStateTimer += Time::Delta();
    switch (entity.ShotState()) {
        case EAIShotState::none:
            // The timer is held at 0 while nothing is under way, because BeginAnticipation does
            // not reset it.
            entity.ShotStateTimer = 0;
            if (Distance(enemy.transform->Position(), _player->Position()) >=
                enemy.weaponsController->CurrentWeaponRange()) {
                // Out of weapon range, the enemy heads for the player himself in place of the
                // stand-off spot.
                entity.SetDestination(_player->Position2D());
            } else if (entity.aggression.HaveAgression()) {
                BeginAnticipation(enemy);
            } else {
                EnterPatrol(enemy);
            }
            break;
        case EAIShotState::anticipation:
            if (entity.ShotStateTimer < sheet.TimeBeforeShot()) break;
            // Only a beam tell leaves this set, so it decides whether the extra charging state is
            // used. With no tell shown and none left from before, the shot follows at once.
            if (entity.BeamGraphicsEffect) {
                BeginBeamCharge(enemy);
            } else {
                BeginShot(enemy);
            }
            break;
        case EAIShotState::chargingBeam:
            if (entity.ShotStateTimer >= sheet.TimeBeforeShotBeam()) BeginShot(enemy);
            break;
        case EAIShotState::shoting:
            // Polled until the weapon reports a shot, so a blocked CanShot delays the cycle and
            // does not skip the attack.
            if (enemy.weaponsController->UpdateEnemyAttack()) BeginPauseAfterShot(enemy);
            break;
        case EAIShotState::pauseAfterShot:
            if (entity.ShotStateTimer >= sheet.TimeAfterShot()) EndShotCycle(enemy);
            break;
    }
}

void AISystem::BeginAnticipation(const Enemy& enemy) {
    enemy.AI->SetShotState(EAIShotState::anticipation);
    // This block lasts until EndShotCycle, through every state of the cycle. The entity's
    // ReleaseWalk frees a different key and cannot end it early.
    enemy.AI->CanWalk.Block(ShotKey);
    enemy.AI->aggression.ConsumeSeekAndDestroy();
    if (enemy.AI->Sheet()->ShowAnticipationEffect()) ShowTell(enemy);
}

void AISystem::ShowTell(const Enemy& enemy) {
    const CharacterSheet& sheet = *enemy.AI->Sheet();
    const Ref<SceneObject> tell = Instantiate(sheet.AnticipationEffect());
    StringSoundExtension::Play(sheet.AnticipationSound(), enemy.transform);
    // For a tell without a BeamEffect this stores null, which also clears any earlier beam. Such a
    // tell is then fixed to the weapon's shot point.
    enemy.AI->BeamGraphicsEffect = tell->GetComponent<BeamEffect>();
    if (const Ref<BeamEffect> beam = enemy.AI->BeamGraphicsEffect) {
        beam->SetLocations(enemy.weaponsController->CustomShotOrigin(), _player, enemy.weaponsController);
        return;
    }
    tell->SetParent(enemy.data->WeaponGraphics()->ShotPoint());
    tell->SetLocalPosition(Vec3(0));
    tell->SetEulerAngles(Vec3(0));
}

void AISystem::BeginBeamCharge(const Enemy& enemy) {
    EnterShotState(*enemy.AI, EAIShotState::chargingBeam);
    enemy.AI->BeamGraphicsEffect->StopEffect();
    // The aim is frozen from here to the end of the cycle, so the beam fires where it pointed when
    // the charge began.
    enemy.data->CanMoveAim.Block(AimKey);
}

void AISystem::BeginShot(const Enemy& enemy) {
    EnterShotState(*enemy.AI, EAIShotState::shoting);
    // This only pulls the trigger. In automatic and beam modes the shot comes from
    // UpdateEnemyAttack in the next update.
    enemy.weaponsController->PressShot();
}

void AISystem::BeginPauseAfterShot(const Enemy& enemy) {
    // The trigger is let go by a routine that runs beside the pause. It must be up before the next
    // cycle, since PressShot ignores a press while the trigger is held.
    enemy.weaponsController->TimedStopPressing(enemy.AI->Sheet()->TimeHoldingBeam());
    enemy.AI->aggression.ConsumeAttack();
    EnterShotState(*enemy.AI, EAIShotState::pauseAfterShot);
    enemy.AI->DeleteBeam();
}

void AISystem::EndShotCycle(const Enemy& enemy) {
    enemy.AI->SetShotState(EAIShotState::none);
    enemy.AI->CanWalk.Release(ShotKey);
    // Only beams block this key, but it is released after every kind of shot.
    enemy.data->CanMoveAim.Release(AimKey);
    // With aggression left, the enemy stays in seekAndDestroy and may begin another shot in the
    // next update.
    if (!enemy.AI->aggression.HaveAgression()) EnterPatrol(enemy);
}
