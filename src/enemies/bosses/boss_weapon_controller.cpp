/*
 * Turns one BossActionData at a time into a routine, runs it to its end and then raises
 * OnEndAction. Perform and ChangeStage both go through StartActionRoutine, which stops the running
 * routine first, so _currentRoutine is the single slot that decides what the boss is doing. The
 * routines share the animator, the damage block on _data, the current element and one slot for a
 * looping sound. OnLoadCharacter has to come first, as it equips the weapons and fills the pools
 * that the shots draw from.
 */
#include "enemies/bosses/boss_weapon_controller.h"

#include "combat/characters/character_data_controller.h"
#include "combat/feedback/blinkers.h"
#include "combat/damage/stats_controller.h"
#include "combat/projectiles/projectiles_manager.h"
#include "enemies/bosses/boss_ai.h"
#include "enemies/bosses/boss_target.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"

namespace {

// Hide blocks damage under this key and show releases it, so both have to use the same one.
constexpr const char* SHOWHIDEKEY = "ShowHide";
constexpr int PoolSize = 10;
// In seconds.
constexpr float WipeCheckInterval = 0.1f;

}  // namespace

REGISTER_TYPE(BossWeaponController) {
    BASE(WeaponsController);
    FIELD(angleBurst_shot);
    FIELD(angleBurst_end);
    FIELD(automaticShot_start);
    FIELD(automaticShot_shot);
    FIELD(automaticShot_end);
    FIELD(grenadeRain_start);
    FIELD(grenadeRain_shot);
    FIELD(grenadeRain_end);
    FIELD(change_element);
    FIELD(idle);
    FIELD(walk);
    FIELD(spin_start);
    FIELD(spin_shot);
    FIELD(spin_end);
    FIELD(MULT_DASH_START);
    FIELD(MULT_DASH_LOOP);
    FIELD(MULT_DASH_END);
    FIELD(HIT);
    FIELD(SPAWN);
    FIELD(IDLE);
    FIELD(HIDE);
    FIELD(_speed);
    FIELD(_playerLayerMask);
    FIELD(_levelLayerMask);
    FIELD(_bossAnimator);
    FIELD(_boss);
    FIELD(_stats);
    FIELD(_rigidbody);
    FIELD(_blinker);
    FIELD(_customShotOrigins);
    FIELD(_effectPoint);
    FIELD(_playerTransform);
    FIELD(_currentElement);
    FIELD(_shieldAnimator);
    FIELD(_elementalShields);
    FIELD(_useElementForEverything);
    FIELD(_elements);
    FIELD(_center);
}

void BossWeaponController::OnLoadCharacter(Ref<CharacterSheet> sheet) {
    _isEnemy = true;
    AddEnemyWeapons(*sheet);
    for (const BossTankGrebbleStage& stage : _boss->Stages()) {
        for (const BossActionData& action : stage.Actions()) {
            // Done for all stages up front, so a later stage needs no pool of its own set up in
            // mid-fight. Actions without a projectile are passed over; a projectile that several
            // actions share is handed over once for each of them.
            if (action.Projectile()) ProjectilesManager::Instance()->InitializePool(action.Projectile(), PoolSize);
        }
    }
    _loadedCharacter = true;
    // Without stats the boss can still act, but it neither blinks when hit nor silences its loop
    // on death.
    if (_stats) {
        _stats->OnTakeDamage.AddListener(Bind(this, [this](float) { TakeDamage(); }));
        _stats->OnDeath.AddListener(Bind(this, &BossWeaponController::StopMovementSound));
    }
    PlayShieldAnimation("Hidden");
}

void BossWeaponController::OnDestroy() {
    StopMovementSound();
    WeaponsController::OnDestroy();
}

// An empty routine starts nothing: a kind that RoutineFor does not know leaves the running action
// in place and raises no OnEndAction of its own.
void BossWeaponController::Perform(const BossActionData& action) {
    if (Routine routine = RoutineFor(action)) StartActionRoutine(std::move(routine));
}

// The routines take the action by value because a coroutine goes on after this call has returned,
// when a reference to the caller's action might no longer hold.
Routine BossWeaponController::RoutineFor(const BossActionData& action) {
    switch (action.Action()) {
        case EBossStage::idle:
            return IdleRoutine(action);
        case EBossStage::hide:
            return HideRoutine(action);
        case EBossStage::angleBurst:
            return AngleBurstRoutine(action);
        case EBossStage::automaticShot:
            return AutomaticShotRoutine(action);
        case EBossStage::spawn:
            return SpawnRoutine(action);
        case EBossStage::waitEnemyWipe:
            return WaitWipeRoutine();
        case EBossStage::move:
            return MoveRoutine(action);
        case EBossStage::show:
            return ShowRoutine(action);
        case EBossStage::grenadeRain:
            return GrenadeRainRoutine(action);
        case EBossStage::spinAttack:
            return SpinAttackRoutine(action);
        case EBossStage::randomWalk:
            return RandomWalkRoutine(action);
        case EBossStage::returnToCenter:
            return ReturnToCenterRoutine(action);
        case EBossStage::multipleDash:
            return MultipleDashRoutine(action);
        case EBossStage::changeElement:
            return ChangeElementRoutine(action);
        default:
            return {};
    }
}

// Mirrors the Play calls of the routines, with the states set on this boss, so a state added to a
// routine has to be added here too. None is left out, since PlayAnimation skips it as well.
std::vector<std::string> BossWeaponController::StatesPlayedBy(EBossStage kind) const {
    const auto names = [](std::initializer_list<EBossAnimations> states) {
        std::vector<std::string> played;
        for (const EBossAnimations state : states) {
            if (state != EBossAnimations::None) played.push_back(EnumName(state));
        }
        return played;
    };
    switch (kind) {
        case EBossStage::hide:
            // A literal, because HIDE names the animator's flag and not the state that HideRoutine
            // plays.
            return {"Hide"};
        case EBossStage::angleBurst:
            return names({angleBurst_shot, angleBurst_end});
        case EBossStage::automaticShot:
            return names({automaticShot_start, automaticShot_shot, automaticShot_end});
        case EBossStage::spawn:
            return names({SPAWN});
        case EBossStage::grenadeRain:
            return names({grenadeRain_start, grenadeRain_shot, grenadeRain_end});
        case EBossStage::spinAttack:
            return names({spin_start, spin_shot, spin_end});
        case EBossStage::randomWalk:
        case EBossStage::returnToCenter:
            return names({walk, idle});
        case EBossStage::multipleDash:
            return names({MULT_DASH_START, MULT_DASH_LOOP, MULT_DASH_END});
        case EBossStage::changeElement:
            return names({change_element});
        // These kinds play no state by name: idle only sets a trigger and show only clears a flag.
        default:
            return {};
    }
}

// The pause takes the same slot as an action and so ends in OnEndAction too. Stop is needed
// because a walk or dash that is cut off leaves its velocity on the body.
void BossWeaponController::ChangeStage(float loopTime, bool changeGraphics) {
    StartActionRoutine(ChangeStageRoutine(loopTime, changeGraphics));
    Stop();
}

void BossWeaponController::Death() {
    // The handle stays set after its routine has finished, so this returns early only if nothing
    // was ever started. Between two actions the death goes through as usual.
    if (!_currentRoutine) return;
    _currentRoutine->Stop();
    Stop();
    Destroy(Owner());
}

// The wrapper from RunToEnd is what gets stopped, so an action that is cut off does not reach its
// OnEndAction.
void BossWeaponController::StartActionRoutine(Routine routine) {
    if (_currentRoutine) _currentRoutine->Stop();
    _currentRoutine = StartRoutine(RunToEnd(std::move(routine)));
}

Routine BossWeaponController::RunToEnd(Routine routine) {
    co_await routine;
    // The last step on purpose: a listener that orders the next action from here stops this
    // wrapper, which has nothing left to lose.
    OnEndAction.Trigger();
}

// A boss without a rigidbody is accepted here, but the actions that move it need one.
void BossWeaponController::Stop() {
    if (_rigidbody) _rigidbody->SetVelocity({0, 0});
}

void BossWeaponController::TakeDamage() { _blinker->Blink(false); }

// Looked up on first use and then kept; an empty reference is looked up again on the next call. A
// target already set in the field is used as it is.
Ref<SceneObject> BossWeaponController::Player() {
    if (!_playerTransform) _playerTransform = FindBossTarget();
    return _playerTransform;
}

// The animator state is found by the enumerator's own name, so the two have to be renamed
// together.
void BossWeaponController::PlayAnimation(EBossAnimations state) {
    if (state != EBossAnimations::None) _bossAnimator->Play(EnumName(state));
}

void BossWeaponController::PlayShieldAnimation(const std::string& state) {
    if (_shieldAnimator) _shieldAnimator->Play(state);
}

void BossWeaponController::PlayAtBoss(const SoundPath& sound) const {
    StringSoundExtension::Play(sound, Owner().Position());
}

void BossWeaponController::StartMovementSound(const SoundPath& sound) {
    // An empty path leaves the slot as it is, so a loop that is already running plays on.
    if (sound.empty()) return;
    // One slot, one loop: a loop pushed out of the slot could never be stopped.
    StopMovementSound();
    _movementSoundInstance = StringSoundExtension::GetInstance(sound);
    _movementSoundInstance.Start();
}

// Also called when no loop was started, as after an action without a loop sound, so an empty or
// already released instance has to accept both calls.
void BossWeaponController::StopMovementSound() {
    _movementSoundInstance.Stop(StopMode::Immediate);
    _movementSoundInstance.Release();
}

void BossWeaponController::CreateFX(Vec3 point, Ref<SceneObject> effect) const {
    if (effect) Instantiate(effect, point);
}

// If an element is listed twice, the first entry wins. ChangeElementRoutine comes here even
// outside element mode, so each element that an action can set needs an entry. The returned
// reference holds only while _elements is not changed.
const ElementConfiguration& BossWeaponController::GetElement(EElement element) const {
    const auto found = std::ranges::find(_elements, element, &ElementConfiguration::Element);
    if (found == _elements.end()) throw std::out_of_range("_elements has no entry for " + EnumName(element));
    return *found;
}

void BossWeaponController::PlayShieldParticle() { GetElement(_currentElement).ShieldParticle()->Play(); }

void BossWeaponController::StopShieldParticle() {
    // Stops them all, since the element may have changed between hide and show. A particle named
    // in _elements but not listed in _elementalShields would play on.
    for (const auto& shield : _elementalShields) shield->Stop();
}

Routine BossWeaponController::IdleRoutine(BossActionData action) {
    _bossAnimator->SetTrigger(EnumName(IDLE));
    co_await Seconds(action.Time());
}

// Leaves the boss hidden when it ends: the flag, the damage block, the shield and the loop last
// until ShowRoutine undoes them.
Routine BossWeaponController::HideRoutine(BossActionData action) {
    // An idle trigger still pending from an earlier action could otherwise pull the animator out
    // of the hide.
    _bossAnimator->ResetTrigger(EnumName(IDLE));
    _bossAnimator->Play("Hide");
    _bossAnimator->SetBool(EnumName(HIDE), true);
    PlayAtBoss(action.Sound1());
    // Not counted: a cutscene can restart the stage between a hide and its show.
    _data->CanTakeDamage.BlockButDoNotIncrease(SHOWHIDEKEY);
    PlayShieldAnimation("Activate");
    if (_useElementForEverything) PlayShieldParticle();
    co_await Seconds(action.AnticipationTime());
    StartMovementSound(action.Sound2());
}

Routine BossWeaponController::ShowRoutine(BossActionData action) {
    PlayAtBoss(action.Sound1());
    _bossAnimator->SetBool(EnumName(HIDE), false);
    PlayShieldAnimation("Deactivate");
    if (_useElementForEverything) StopShieldParticle();
    co_await Seconds(action.Time());
    StopMovementSound();
    // Released only after the wait, so the boss cannot be hurt while it is still appearing. If
    // show is cut off before this, the block stays until a later show.
    _data->CanTakeDamage.Release(SHOWHIDEKEY);
}

Routine BossWeaponController::WaitWipeRoutine() {
    // An empty reference counts as dead.
    const auto isAlive = [](const Ref<StatsController>& enemy) { return enemy && enemy->Alive(); };
    // Waits before it looks, so even with no enemies the action takes one interval.
    do {
        co_await Seconds(WipeCheckInterval);
    } while (std::ranges::any_of(_boss->BaseBoss().CurrentSpawnedEnemies(), isAlive));
}

Routine BossWeaponController::SpawnRoutine(BossActionData action) {
    PlayAtBoss(action.Sound1());
    PlayAnimation(SPAWN);
    co_await Seconds(action.AnticipationTime());
    if (_useElementForEverything) {
        const auto& sets = GetElement(_currentElement).EnemiesSets();
        // The size has to act as an exclusive bound: with three sets the valid indices are 0 to 2.
        // An empty list of sets ends in an exception from at.
        _boss->BaseBoss().Spawn(*this, sets.at(Random::Range(0, static_cast<int>(sets.size()))), _center->Position());
    } else {
        _boss->BaseBoss().Spawn(*this, _center->Position());
    }
    co_await Seconds(action.AfterActionTime());
}

Routine BossWeaponController::ChangeElementRoutine(BossActionData action) {
    // Set before the first wait, so the change holds even if the rest of the action is cut off,
    // and the effect below is that of the new element.
    _currentElement = action.Element();
    StringSoundExtension::Play(action.Sound1());
    PlayAnimation(change_element);
    co_await Seconds(action.AnticipationTime());
    StringSoundExtension::Play(action.Sound2());
    CreateFX(_effectPoint->Position(), GetElement(_currentElement).ChangeStageParticle());
    co_await Seconds(action.AfterActionTime());
}

// Clears what a cut-off action may have left in the animator: the shield is hidden, a pending hit
// is dropped and idle is played. A damage block from a hide is not touched.
Routine BossWeaponController::ChangeStageRoutine(float loopTime, bool changeGraphics) {
    PlayShieldAnimation("Hidden");
    _bossAnimator->ResetTrigger(EnumName(HIT));
    PlayAnimation(EBossAnimations::Idle);
    // Not set back to false here, so the broken look carries over into later stages.
    if (changeGraphics) _bossAnimator->SetBool("Broken", true);
    co_await Seconds(loopTime);
}
