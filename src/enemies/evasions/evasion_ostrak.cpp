/*
 * Splits the blast over three routines. EvasionEnd holds the character for the wind-up and a short
 * end, DamageOverTime runs the pulses beside it and can go on after the holds are released, and
 * GrowRepelCircle widens one circle per pulse. A damage area is attached for each use and passed
 * along; DamageOverTime switches it on and off and destroys it after the last pulse.
 */
#include "enemies/evasions/evasion_ostrak.h"

#include <array>
#include <unordered_set>

#include "combat/characters/character_animation_controller.h"
#include "combat/hazards/player_damage_area.h"
#include "combat/characters/character_data_controller.h"
#include "combat/projectiles/projectile_base.h"
#include "enemies/evasions/evasion_configs.h"
#include "enemies/evasions/evasion_shots.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"

EvasionOstrak::EvasionOstrak(Ref<EvasionController> controller)
    : EvasionBase(controller),
      _config(OstrakEvasionConfig::Config()),
      _loopParticle(AttachParticles(Sheet().LoopParticle(), {0, 0, 0})),
      _endParticle(AttachParticles(Sheet().EndParticle(), {0, 0, 0})) {
    if (const auto keytar = Attach(Sheet().StartParticle(), Data().Animation()->GetSpriteRenderer()->Owner())) {
        keytar->SetName("KeytarBlast");
        _startParticle = keytar->GetComponent<Animator>();
    }
}

void EvasionOstrak::Perform() {
    if (_startParticle) _startParticle->Play("EvadeLoop");
    const auto damageArea = AttachForUse()->GetComponent<PlayerDamageArea>();
    damageArea->SetDamage(BoostedDamage(_config->Damage));
    damageArea->SetRadius(_config->DamageRadius);
    damageArea->SetPushForce(_config->DamagePushForce);
    // The area stays disarmed during the wind-up; the first pulse arms it.
    damageArea->SetIgnoreDamage(true);
    Run(EvasionEnd(damageArea));
}

Routine EvasionOstrak::EvasionEnd(Ref<PlayerDamageArea> damageArea) {
    Take(Hold::Character);
    Take(Hold::Weapon);
    co_await Seconds(_config->EvasionAnimationStartTime);

    Run(DamageOverTime(damageArea));
    EndPose();
    co_await Seconds(_config->EvasionAnimationEndTime);

    Release(Hold::Character);
    Release(Hold::Weapon);
    EndUse();
}

Routine EvasionOstrak::DamageOverTime(Ref<PlayerDamageArea> damageArea) {
    for (int pulse = 0; pulse < _config->RepeatCount; ++pulse) {
        // With EnemiesOnlyAtFirst set, pulse 0 alone is armed; the later ones still clear shots.
        const bool armed = pulse == 0 || !_config->EnemiesOnlyAtFirst;
        if (armed) damageArea->SetIgnoreDamage(false);
        Run(GrowRepelCircle());
        StringSoundExtension::Play(Sound::Instance()->OstrakKeytarBlast, Body());
        if (_loopParticle) _loopParticle->Play();

        float rest = _config->Interval;
        if (armed) {
            co_await Seconds(_config->DamageAreaDuration);
            damageArea->SetIgnoreDamage(true);
            damageArea->ClearHits();
            // The armed time is part of the interval: with an Interval of 1 and a
            // DamageAreaDuration of 0.3, 0.7 is left to wait, so armed and unarmed pulses keep the
            // same beat.
            rest -= _config->DamageAreaDuration;
        }
        co_await Seconds(std::max(0.001f, rest));
    }
    Destroy(damageArea->Owner());
    if (_endParticle) _endParticle->Play();
}

Routine EvasionOstrak::GrowRepelCircle() {
    std::array<Ref<Collider>, 50> found;
    // A collider stays inside the growing circle for many frames but is dealt with once. The set
    // is new for each pulse.
    std::unordered_set<Ref<Collider>> handled;
    for (float time = 0; time <= _config->RepelLerpDuration;) {
        // Time moves on before the radius is worked out, so the last pass is past the duration and
        // the growth does not stop short.
        time += Time::Delta();
        const float radius = Lerp(_config->RepelStartRadius, _config->RepelRadius, time / _config->RepelLerpDuration);
        const int count = Physics::OverlapCircle(Body().Position2D(), radius, _hitMask, found);
        for (const Ref<Collider>& collider : std::span(found).first(count)) {
            if (!handled.insert(collider).second) continue;
            // The mask also takes in enemies, so what is found has to be sorted again.
            if (const auto shot = EvasionShots::EnemyShotOf(*collider)) shot->StopBehaviour();
        }
        co_await NextFrame();
    }
}
