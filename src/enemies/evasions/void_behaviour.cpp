/*
 * Counts enemy shots while open and fires the same number back when its time is up. Setup opens it
 * and starts Lifetime, Update stops shots and records them in _colliders, and Explode closes it
 * and starts the fan. The flag _ignore is the gate between open and closed. A burst does not
 * destroy the void, so Setup can open it again.
 */
#include "enemies/evasions/void_behaviour.h"

#include "combat/effects/effect_controller_base.h"
#include "combat/effects/effects_manager.h"
#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effect_data.h"
#include "combat/projectiles/projectile_base.h"
#include "enemies/evasions/evasion_configs.h"
#include "enemies/evasions/evasion_shots.h"
#include "enemies/evasions/void_slow_controller.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"
#include "progress/helpers/zephon_helpers.h"

namespace {

constexpr float NextFrameDelay = 0;

}  // namespace

REGISTER_TYPE(VoidBehaviour) { FIELD(_layerMask); }

void VoidBehaviour::Setup(Ref<HolloxEvasionConfig> config, Ref<CharacterDataController> controller) {
    _config = config;
    _controller = controller;
    // A TotalDuration of 5 with a bonus of 0.2 lasts 6 seconds.
    _totalDuration = config->TotalDuration + config->TotalDuration * controller->Stats()->SkillDurationBonus();
    Log::Info("Total Duration {}", _totalDuration);
    _size = GetComponent<CapsuleCollider>()->Size();
    _ignore = false;

    // The area can be inactive at the first lookup; Close switches it off as well, so it is
    // activated again below.
    if (!_slowArea) _slowArea = GetComponentInChildren<VoidSlowController>(Search::IncludeInactive);
    _slowArea->Setup(config->SpeedReduction);
    _slowArea->Owner().SetActive(true);

    // The void's effects show from the next frame on, when the void has taken its place.
    EffectsManager::PlayOn(config->Void, Owner(), Vec3(0), NextFrameDelay);
    const auto look = EffectsManager::Instance()->GetEffectByEffectData(config->Void);
    look->Owner().SetLocalScale(Vec3(1.5f));

    // An earlier opening may still be humming, and once its handle is overwritten it could not be
    // stopped.
    _voidIdleSFX.Stop();
    _voidIdleSFX = StringSoundExtension::GetInstance(Sound::Instance()->HolloxVoidIdle);
    if (_voidIdleSFX.IsValid()) Sound::PlaySound(_voidIdleSFX, controller->Owner());

    StartRoutine(Lifetime(look));
}

void VoidBehaviour::StopVoid() {
    // Routines go first, so neither a pending burst nor the rest of a fan can follow.
    StopAllRoutines();
    Close();
    // They belong to their pools, and must not be destroyed along with the void.
    for (const auto& effect : Owner().GetComponentsInChildren<EffectControllerBase>()) effect->FinishEffect();
}

void VoidBehaviour::Update() {
    if (_ignore) return;
    for (const Ref<Collider>& collider : Physics::OverlapCapsule(Owner().Position2D(), _size, 0, _layerMask)) {
        const auto shot = EvasionShots::EnemyShotOf(*collider);
        // A shot that stays in the capsule for several frames counts once, by its collider.
        if (!shot || !_colliders.insert(collider).second) continue;
        shot->StopBehaviour();
        EffectsManager::PlayOn(_config->HitOnVoid, Owner(), {0, -0.3f, 0}, NextFrameDelay);
        StringSoundExtension::Play(Sound::Instance()->HolloxHitVoid, _controller->Owner());
        Log::Info("Projectile Count {}", _colliders.size());
    }
}

Routine VoidBehaviour::Lifetime(Ref<EffectControllerBase> look) {
    co_await Seconds(_totalDuration);
    look->FinishEffect();
    Explode();
}

void VoidBehaviour::Explode() {
    // Read before Close, which clears the set.
    const int swallowed = static_cast<int>(_colliders.size());
    Close();
    EffectsManager::PlayOn(_config->Explosion, Owner(), {0, -0.5f, 0}, NextFrameDelay);
    StringSoundExtension::Play(Sound::Instance()->HolloxExplosionVoid, _controller->Owner());
    Log::Info("Joga os {} tiros de  void", swallowed);
    // With none swallowed, the step of the fan would divide by zero.
    if (swallowed > 0) StartRoutine(FireVoidProjectileAllAtOnce(swallowed));
    OnVoidExploded.Invoke();
}

Routine VoidBehaviour::FireVoidProjectileAllAtOnce(int count) {
    // Whole degrees: 7 shots give a step of 51, and the last leaves at 357 instead of 360.
    const int step = 360 / count;
    Log::Info("Angle {}", step);
    const float damage = _config->Damage + _config->Damage * _controller->Stats()->EvasionDamageBonus();
    Vec2 direction(1, 0);
    for (int shot = 0; shot < count; ++shot) {
        // Turned before the launch, so the first shot leaves one step away from the x axis.
        direction = ZephonHelpers::Rotate2DVector(direction, static_cast<float>(step));
        const Vec2 origin = Owner().Position2D() + Vec2(0.2f * direction.x, 0);
        EvasionShots::Launch(_config->Projectile, origin, direction, damage, _config->Range);
        // Spreads the fan over time. Close does not stop this routine, so the shots go on after
        // the void has shut.
        co_await Seconds(0.001f);
    }
}

void VoidBehaviour::Close() {
    _ignore = true;
    _voidIdleSFX.Stop();
    _slowArea->Owner().SetActive(false);
    _colliders.clear();
}
