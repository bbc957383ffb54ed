#pragma once

#include <optional>
#include <vector>

#include "combat/damage/element_configuration.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/bosses/boss_stage.h"
#include "engine/audio/sound_instance.h"
#include "engine/scene/layers.h"
#include "events/event_slot.h"

class BossAI;
class ParticleSystem;
class Rigidbody;
class SpriteBlinker;

// The states, triggers and flags of a boss's animator, by their names. `None` plays nothing.
NAMED_ENUM(EBossAnimations, Attack1, Attack1End, PrepareAttack2Start, Attack2Loop, Attack2End, ChangeElement, Idle,
           Walk, SpinStart, SpinShot, SpinEnd, MultipleDashStart, MultipleDashLoop, MultipleDashEnd, Hit, Spawn, Hidden,
           None);

// Performs a boss's actions, one at a time, as its BossAI orders them. Of the ordinary weapons controller it keeps the
// equipped weapons and the shot modifiers, but it fires only within an action. It sits on a child of the boss, which
// the boss's death destroys.
class BossWeaponController : public WeaponsController {
public:
    static void Describe(TypeInfo<BossWeaponController>& type);

    void OnLoadCharacter(Ref<CharacterSheet> sheet) override;

    // Each of these three cuts off whatever is running. What that has blocked stays blocked.
    void Perform(const BossActionData& action);
    // Stands still for `loopTime`. With `changeGraphics` the animator is told that the armour is broken.
    void ChangeStage(float loopTime, bool changeGraphics);
    // Once an action has run: ends it, stops the body and takes the weapons away.
    void Death();

    EElement CurrentElement() const { return _currentElement; }
    // The animator states that an action of this kind plays on this boss.
    std::vector<std::string> StatesPlayedBy(EBossStage kind) const;

    // Raised when an action, or the pause between two stages, has run to its end.
    EventSlot<> OnEndAction;

    // The circle that a dash feels its way with, above the boss's feet, and how far ahead it feels for walls.
    static constexpr float DashHeight = 0.8f;
    static constexpr float DashRadius = 0.75f;
    static constexpr float DashReach = 0.5f;

private:
    // boss_weapon_controller.cpp: what all actions share, and those in which the boss neither shoots nor moves.
    void Update() override {}
    void OnDestroy() override;
    Routine RoutineFor(const BossActionData& action);
    void StartActionRoutine(Routine routine);
    Routine RunToEnd(Routine routine);
    void Stop();
    void TakeDamage();
    Ref<SceneObject> Player();
    void PlayAnimation(EBossAnimations state);
    void PlayShieldAnimation(const std::string& state);
    void PlayAtBoss(const SoundPath& sound) const;
    void StartMovementSound(const SoundPath& sound);
    void StopMovementSound();
    void CreateFX(Vec3 point, Ref<SceneObject> effect) const;
    const ElementConfiguration& GetElement(EElement element) const;
    void PlayShieldParticle();
    void StopShieldParticle();
    Routine IdleRoutine(BossActionData action);
    Routine HideRoutine(BossActionData action);
    Routine ShowRoutine(BossActionData action);
    Routine WaitWipeRoutine();
    Routine SpawnRoutine(BossActionData action);
    Routine ChangeElementRoutine(BossActionData action);
    Routine ChangeStageRoutine(float loopTime, bool changeGraphics);

    // boss_weapon_controller_shots.cpp
    Vec2 GetShotPoint(int hand) const;
    void Shot(const BossActionData& action, Vec2 direction, Vec2 shotPoint);
    void ShotMortar(const BossActionData& action, Vec2 endPoint, Vec2 startPoint);
    Routine EndAttack(BossActionData action, EBossAnimations state);
    Routine AngleBurstRoutine(BossActionData action);
    Routine AutomaticShotRoutine(BossActionData action);
    Routine GrenadeRainRoutine(BossActionData action);
    Routine SpinAttackRoutine(BossActionData action);

    // boss_weapon_controller_moves.cpp
    void BeginWalk(const BossActionData& action);
    Routine EndMotion(BossActionData action, EBossAnimations state);
    Vec2 DashOrigin() const;
    void RamPlayer(const BossActionData& action, Vec2 direction);
    Routine MoveRoutine(BossActionData action);
    Routine RandomWalkRoutine(BossActionData action);
    Routine ReturnToCenterRoutine(BossActionData action);
    Routine MultipleDashRoutine(BossActionData action);

    EBossAnimations angleBurst_shot = EBossAnimations::Attack1;
    EBossAnimations angleBurst_end = EBossAnimations::Attack1End;
    EBossAnimations automaticShot_start = EBossAnimations::PrepareAttack2Start;
    EBossAnimations automaticShot_shot = EBossAnimations::Attack2Loop;
    EBossAnimations automaticShot_end = EBossAnimations::Attack2End;
    EBossAnimations grenadeRain_start = EBossAnimations::PrepareAttack2Start;
    EBossAnimations grenadeRain_shot = EBossAnimations::Attack2Loop;
    EBossAnimations grenadeRain_end = EBossAnimations::Attack2End;
    EBossAnimations change_element = EBossAnimations::ChangeElement;
    EBossAnimations idle = EBossAnimations::Idle;
    EBossAnimations walk = EBossAnimations::Walk;
    EBossAnimations spin_start = EBossAnimations::SpinStart;
    EBossAnimations spin_shot = EBossAnimations::SpinShot;
    EBossAnimations spin_end = EBossAnimations::SpinEnd;
    EBossAnimations MULT_DASH_START = EBossAnimations::MultipleDashStart;
    EBossAnimations MULT_DASH_LOOP = EBossAnimations::MultipleDashLoop;
    EBossAnimations MULT_DASH_END = EBossAnimations::MultipleDashEnd;
    EBossAnimations HIT = EBossAnimations::Hit;  // A trigger.
    EBossAnimations SPAWN = EBossAnimations::Spawn;
    EBossAnimations IDLE = EBossAnimations::Idle;    // A trigger.
    EBossAnimations HIDE = EBossAnimations::Hidden;  // A flag.

    float _speed = 5;  // Of the action `move`.
    LayerMask _playerLayerMask;
    LayerMask _levelLayerMask;  // What a dash bounces off.
    Ref<Animator> _bossAnimator;
    Ref<BossAI> _boss;
    Ref<StatsController> _stats;
    Ref<Rigidbody> _rigidbody;
    Ref<SpriteBlinker> _blinker;
    std::vector<Ref<SceneObject>> _customShotOrigins;  // The hands.
    Ref<SceneObject> _effectPoint;                     // Where a change of element shows.
    Ref<SceneObject> _playerTransform;
    EElement _currentElement = EElement::Air;
    Ref<Animator> _shieldAnimator;  // Optional.
    std::vector<Ref<ParticleSystem>> _elementalShields;
    // Element mode: the shield's particles and the summoned enemies are those of the current element.
    bool _useElementForEverything = false;
    std::vector<ElementConfiguration> _elements;
    Ref<SceneObject> _center;  // Of the arena.

    std::optional<RoutineHandle> _currentRoutine;
    SoundInstance _movementSoundInstance;
};
