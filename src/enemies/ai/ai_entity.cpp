/*
 * Carries out what the AISystem decides for one enemy and reports back through flags and state.
 * OnStart needs the sheet from OnLoadCharacter; it hooks up damage, death and cutscenes and enters
 * the enemy in the AISystem, which then skips it until `_started` is set. Knockback is only noted
 * here and applied by the AISystem. Two semaphores gate walking and melee. During a dash the
 * steering setters are shut, and the Dash routine drives the agent directly until it hands the
 * enemy back in the idle state.
 */
#include "enemies/ai/ai_entity.h"

#include "combat/characters/character_animation_controller.h"
#include "combat/hazards/spikes_controller.h"
#include "combat/damage/stats_controller.h"
#include "enemies/ai/ai_system.h"
#include "enemies/ai/beam_effect.h"
#include "enemies/ai/cutscene_watch.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/debug_draw.h"
#include "engine/navigation/nav_agent.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"
#include "progress/weapons/weapon_sheet.h"
#include "utils/debug/debug_utils.h"

namespace {

constexpr float StoppingDistance = 0.1f;
constexpr float Acceleration = 50;

}  // namespace

REGISTER_TYPE(AIEntity) {
    FIELD(_animator);
    FIELD(_melee);
    FIELD(_damageArea);
    FIELD(_dashTell);
    FIELD(_shotStopTime);
    FIELD(_onEnterIdle);
    FIELD(_onEnterPatrol);
    FIELD(_onEnterSeekAndDestroy);
    FIELD(_navigationAgent);
    FIELD(_currentState);
    METHOD(OnLoadCharacter);
    METHOD(TakeDamage);
    METHOD(StartMoveBlockingRoutine);
    METHOD(SetMelee);
}

void AIEntity::OnLoadCharacter(Ref<CharacterSheet> sheet) {
    _characterSheet = sheet;
    aggression = sheet->AggressionConfiguration();
    // A random start between 0 and the maximum keeps enemies with the same sheet from turning
    // aggressive in step. With a maximum of 10, one may begin at 2 and another at 9.
    aggression.current = Random::Range(0.f, aggression.max);
    _navigationAgent->SetSpeed(sheet->IdleState().MovementSpeed());
    _navigationAgent->SetStoppingDistance(StoppingDistance);
    _navigationAgent->SetAcceleration(Acceleration);
}

void AIEntity::OnStart() {
    _statsController = GetComponent<StatsController>();
    _statsController->OnKnockback.AddListener(Bind(this, &AIEntity::OnReceiveKnockBack));
    if (const auto weapon = _characterSheet->MeleeWeapon()) _damageArea->SetDamageProperties(weapon, nullptr);
    // The agent is stopped by the semaphore's own events, so anything that blocks CanWalk halts
    // it, whatever key it uses. It moves again only when the semaphore reports its release.
    CanWalk.OnBlock().Register(Bind(this, [this] { _navigationAgent->SetStopped(true); }));
    CanWalk.OnRelease().Register(Bind(this, [this] { _navigationAgent->SetStopped(false); }));
    _statsController->OnDeath.AddListener(Bind(this, &AIEntity::DeleteBeam));
    _statsController->OnDeath.AddListener(Bind(this, [this] { AISystem::Instance()->RemoveEnemy(Owner()); }));
    _statsController->OnTakeDamage.AddListener(Bind(this, &AIEntity::WakeUpAll));
    AISystem::Instance()->AddEnemy(Owner());
    WatchCutscenes(Bind(this, &AIEntity::PauseForCutscene), Bind(this, [this] { _isWaitingCutscene = false; }));
}

void AIEntity::Update() {
    if (DebugDraw::IsVisible()) DrawRadii();
    // Sleep time does not count during a cutscene. An enemy interrupted at 2 seconds still has 1.5
    // of its 3.5 to go afterwards; one that was already awake starts again on the next update.
    if (_started || _isWaitingCutscene) return;
    _elapsedTime += Time::Delta();
    _started = _elapsedTime >= _activationTime;
}

void AIEntity::DrawRadii() const {
    DebugUtils::Circle(Owner().Position(), _characterSheet->PatrolState().AreaRadius, Color::Yellow);
    DebugUtils::Circle(Owner().Position(), _characterSheet->SeekAndDestroyState().AreaRadius, Color::Red);
}

void AIEntity::PauseForCutscene() {
    _started = false;
    _isWaitingCutscene = true;
}

void AIEntity::WakeUpAll(float) { AISystem::Instance()->WakeUpAll(); }

void AIEntity::WakeUpIfSleeping() {
    if (_elapsedTime < _activationTime) {
        // Moving the clock as well as the flag matters after a cutscene: with the old time, Update
        // would make the enemy sleep out the remainder.
        _elapsedTime = _activationTime;
        _started = true;
    }
    // Once awake, this enemy no longer needs to rouse the others. The Bind must name the same
    // object and method as in OnStart for the listener to be found.
    _statsController->OnTakeDamage.RemoveListener(Bind(this, &AIEntity::WakeUpAll));
}

void AIEntity::DeleteBeam() {
    if (BeamGraphicsEffect) BeamGraphicsEffect->EndEffect();
}

// A second knockback before the next AI update replaces the first; they are not added up.
void AIEntity::OnReceiveKnockBack(Vec2 velocity) {
    _knockingback = true;
    _knockbackVelocity = velocity;
}

void AIEntity::SetSpeedMultiplier(float value) {
    // The factor is stored apart from the sheet's speed, so slowdowns do not compound. A patrol
    // speed of 4 becomes 2 at 0.5 and is 4 again at 1.
    speedMultiplier = value;
    _navigationAgent->SetSpeed(GetSpeed(_currentState));
}

float AIEntity::GetSpeed(EAIState state) const {
    switch (state) {
        case EAIState::idle:
            return _characterSheet->IdleState().MovementSpeed() * speedMultiplier;
        case EAIState::patrol:
            return _characterSheet->PatrolState().MovementSpeed() * speedMultiplier;
        case EAIState::seekAndDestroy:
            return _characterSheet->SeekAndDestroyState().MovementSpeed() * speedMultiplier;
        default:
            // A dash has no walking speed; its motion comes from the velocity that DriveAgent
            // sets.
            return 0;
    }
}

void AIEntity::SetDestination(Vec2 destination) {
    if (_currentState != EAIState::dash) _navigationAgent->SetDestination(destination);
}

void AIEntity::SetVelocity(Vec2 velocity) {
    // The AISystem also sends knockback through here, so a dashing enemy is not pushed off its
    // line.
    if (_currentState != EAIState::dash) _navigationAgent->SetVelocity(velocity);
}

void AIEntity::SetSpeed(float speed) {
    if (_currentState != EAIState::dash) _navigationAgent->SetSpeed(speed);
}

// The AISystem counts this time down while it updates the enemy, then calls ReleaseWalk. That
// frees only this entity's own key, so a block under another key still holds.
void AIEntity::BlockWalk() {
    CanWalk.Block(this);
    _currentShotStopTime = _shotStopTime;
}

void AIEntity::ReleaseWalk() { CanWalk.Release(this); }

void AIEntity::StartMoveBlockingRoutine(float time) { moveBlockRoutine = StartRoutine(BlockWalkFor(time)); }

// The shorter time wins: with `_shotStopTime` at 1, a request for 3 seconds is normally released
// by the AISystem after about 1.
Routine AIEntity::BlockWalkFor(float seconds) {
    BlockWalk();
    co_await Seconds(seconds);
    ReleaseWalk();
}

void AIEntity::StartDashAttackRoutine(Vec2 direction) {
    // Direction and state are set before the routine starts, because the tell reads the direction
    // and the state shuts out other steering.
    _dashDirection = direction;
    _currentState = EAIState::dash;
    StartRoutine(Dash());
}

Routine AIEntity::Dash() {
    const Ref<CharacterSheet> sheet = _characterSheet;
    const Vec2 still(0);

    CanUseMelee.Block(this);
    _animator->StartAttack();
    _animator->CanFlipX.Block(this);
    StringSoundExtension::Play(sheet->AnticipationSound(), Owner());
    ShowDashTell(true);
    co_await DriveAgent(still, sheet->DashAnticipation());

    ShowDashTell(false);
    StringSoundExtension::Play(sheet->DashStartSound(), Owner());
    _animator->AttackLoop();
    // The damage area is on only while the enemy travels, not in the wind-up or the rest.
    _damageArea->Owner().SetActive(true);
    co_await DriveAgent(_dashDirection * sheet->DashSpeed(), sheet->DashTime());

    _animator->EndAttack();
    _damageArea->Owner().SetActive(false);
    co_await DriveAgent(still, sheet->DashStopedTime());

    StringSoundExtension::Play(sheet->DashEndSound(), Owner());
    // The cooldown runs as its own routine, so the enemy can walk again while CanUseMelee is still
    // blocked.
    StartRoutine(CoolDownMelee());
    _animator->CanFlipX.Release(this);
    // The state is set directly, without the idle event. The next AI update may go straight on to
    // patrol.
    _currentState = EAIState::idle;
}

void AIEntity::ShowDashTell(bool shown) {
    if (!_dashTell) return;
    _dashTell->SetEulerAngles({0, 0, AngleOf(_dashDirection)});
    Vec3 scale = _dashTell->LocalScale();
    // The length is the distance covered: speed 12 for 0.25 seconds gives an x scale of 3.
    scale.x = _characterSheet->DashSpeed() * _characterSheet->DashTime();
    _dashTell->SetLocalScale(scale);
    _dashTell->SetActive(shown);
}

Routine AIEntity::DriveAgent(Vec2 velocity, float seconds) {
    while (seconds > 0) {
        seconds -= Time::Delta();
        // The destination is the enemy's own position, so no old path pulls it aside, and the
        // velocity is renewed each frame. Time is spent in whole frames: 0.1 seconds at 0.04 a
        // frame takes three.
        _navigationAgent->SetDestination(Owner().Position2D());
        _navigationAgent->SetVelocity(velocity);
        co_await NextFrame();
    }
}

Routine AIEntity::CoolDownMelee() {
    co_await Seconds(_characterSheet->DashCooldown());
    CanUseMelee.Release(this);
}
