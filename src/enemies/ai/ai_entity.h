#pragma once

#include "enemies/ai/ai_tuning.h"
#include "engine/core/named_enum.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "events/semaphores/semaphore.h"

class BeamEffect;
class CharacterAnimationController;
class CharacterSheet;
class NavAgent;
class SpikesController;
class StatsController;

NAMED_ENUM(EAIState, idle, patrol, seekAndDestroy, dash);
// Where a ranged enemy stands in its attack: none, anticipation, chargingBeam (beams only), shoting, pauseAfterShot.
NAMED_ENUM(EAIShotState, anticipation, shoting, pauseAfterShot, none, chargingBeam);

// One enemy's half of the AI: its state, its aggression and its legs. The AISystem makes the decisions. The entity
// sleeps for a few seconds after it starts, or until any enemy is hurt; it rests during cutscenes; and it performs the
// melee dash. Its sheet must be loaded before it starts.
class AIEntity : public Component {
public:
    using StateEvent = WiredEvent<Ref<SceneObject>>;

    static void Describe(TypeInfo<AIEntity>& type);

    // The template wires these two to the character's load and to its damage.
    void OnLoadCharacter(Ref<CharacterSheet> sheet);
    void TakeDamage() { JustTookDamage = true; }

    void WakeUpIfSleeping();
    // Ends the beam tell, if there is one.
    void DeleteBeam();
    // The agent is given this velocity on the next frame.
    void OnReceiveKnockBack(Vec2 velocity);

    // For mud and traps. It takes effect at once.
    void SetSpeedMultiplier(float value);
    float GetSpeed(EAIState state) const;
    // These three steer the agent, and do nothing during a dash.
    void SetDestination(Vec2 destination);
    void SetVelocity(Vec2 velocity);
    void SetSpeed(float speed);

    // Stands still for `_shotStopTime` at the most.
    void BlockWalk();
    void ReleaseWalk();
    void StartMoveBlockingRoutine(float time);

    // Winds up, dashes with the damage area on, rests, and returns to idle.
    void StartDashAttackRoutine(Vec2 direction);

    bool Started() const { return _started; }
    Ref<CharacterSheet> Sheet() const { return _characterSheet; }
    EAIState CurrentState() const { return _currentState; }
    void SetCurrentState(EAIState state) { _currentState = state; }
    EAIShotState ShotState() const { return _shotState; }
    void SetShotState(EAIShotState state) { _shotState = state; }
    // Seconds until the next patrol point is chosen.
    float CurrentModeTime() const { return _currentModeTime; }
    void SetCurrentModeTime(float seconds) { _currentModeTime = seconds; }
    // Seconds until BlockWalk runs out.
    float CurrentShotStopTime() const { return _currentShotStopTime; }
    void SetCurrentShotStopTime(float seconds) { _currentShotStopTime = seconds; }
    bool Knockingback() const { return _knockingback; }
    void SetKnockingback(bool value) { _knockingback = value; }
    Vec2 KnockbackDestination() const { return _knockbackVelocity; }
    bool Melee() const { return _melee; }
    void SetMelee(bool melee) { _melee = melee; }
    Vec2 DashDirection() const { return _dashDirection; }
    Ref<SpikesController> DamageArea() const { return _damageArea; }
    // Raised with the target; for idle, with nothing.
    StateEvent& OnEnterIdle() { return _onEnterIdle; }
    StateEvent& OnEnterPatrol() { return _onEnterPatrol; }
    StateEvent& OnEnterSeekAndDestroy() { return _onEnterSeekAndDestroy; }

    Aggression aggression;
    // While it is blocked the agent is stopped.
    Semaphore CanWalk;
    // Blocked from the start of a dash to the end of its cooldown.
    Semaphore CanUseMelee;
    Ref<BeamEffect> BeamGraphicsEffect;
    // Seconds in the current shot state.
    float ShotStateTimer = 0;
    bool JustTookDamage = false;

private:
    static constexpr float _activationTime = 3.5f;

    void OnStart() override;
    void Update() override;
    void PauseForCutscene();
    void WakeUpAll(float damage);
    void DrawRadii() const;
    Routine BlockWalkFor(float seconds);
    void ShowDashTell(bool shown);
    Routine Dash();
    Routine DriveAgent(Vec2 velocity, float seconds);
    Routine CoolDownMelee();

    Ref<CharacterAnimationController> _animator;
    bool _melee = false;
    Ref<SpikesController> _damageArea;
    // Shown during the wind-up, turned to the dash and stretched along x to its length. Optional.
    Ref<SceneObject> _dashTell;
    float _shotStopTime = 1;
    StateEvent _onEnterIdle;
    StateEvent _onEnterPatrol;
    StateEvent _onEnterSeekAndDestroy;
    Ref<NavAgent> _navigationAgent;
    bool _knockingback = false;
    Vec2 _knockbackVelocity{};
    EAIState _currentState = EAIState::idle;

    Ref<CharacterSheet> _characterSheet;
    Ref<StatsController> _statsController;
    float _elapsedTime = 0;
    bool _started = false;
    bool _isWaitingCutscene = false;
    float speedMultiplier = 1;
    float _currentModeTime = 0;
    float _currentShotStopTime = 0;
    EAIShotState _shotState = EAIShotState::none;
    Vec2 _dashDirection{};
    RoutineHandle moveBlockRoutine;
};
