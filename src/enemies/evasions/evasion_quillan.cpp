/*
 * Lets the movement's dash set the length of the evasion: Perform takes the holds and attaches the
 * blade's damage area, and the dash's OnPushEnd starts EndEvasion. The holds and the area outlast
 * the dash by a pause of 0.23 seconds, and the routine then runs on for a second to stop the end
 * effect.
 */
#include "enemies/evasions/evasion_quillan.h"

#include "combat/characters/character_animation_controller.h"
#include "combat/effects/aura_particle_controller.h"
#include "combat/hazards/player_damage_area.h"
#include "combat/characters/character_data_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "engine/graphics/particle_system.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"

EvasionQuillan::EvasionQuillan(Ref<EvasionController> controller)
    : EvasionBase(controller),
      _startParticle(AttachParticles(Sheet().StartParticle(), {0, 0.2f, 0})),
      _loopParticle(AttachParticles(Sheet().LoopParticle(), Sheet().LoopParticle()->LocalPosition())),
      _endParticle(AttachParticles(Sheet().EndParticle(), {0.3f, 0, 0})) {
    _loopParticle->GetComponentInChildren<AuraParticleController>()->SetSpriteRenderer(
        Data().Animation()->GetSpriteRenderer());
}

void EvasionQuillan::Perform() {
    StringSoundExtension::Play(Sound::Instance()->QuillanDash, Body());
    PlayBehindCharacter(_loopParticle);
    Take(Hold::Weapon);
    Take(Hold::Damage);

    const Ref<SceneObject> damageArea = AttachForUse();
    const auto blade = damageArea->GetComponent<PlayerDamageArea>();
    blade->SetDamage(BoostedDamage(_damage));
    blade->SetHitSound(Sound::Instance()->QuillanDashHit);
    // The listener captures the area because it belongs to this use and is not kept in a member.
    Data().Movement()->Dash()->OnPushEnd.AddListener(Bind(this, [this, damageArea] { Run(EndEvasion(damageArea)); }));
}

Routine EvasionQuillan::EndEvasion(Ref<SceneObject> damageArea) {
    EndPose();
    // Puts the effect on the side she faces: an offset of 0.4 becomes -0.4 when Facing() is -1.
    _endParticle->Owner().SetLocalPosition(Vec3(_endParticleOffset.x * Facing(), 0, 0.3f));
    _endParticle->Play();
    _loopParticle->Stop();
    co_await Seconds(_postEvasionPause);

    Release(Hold::Damage);
    Release(Hold::Weapon);
    EndUse();
    Destroy(damageArea);
    co_await Seconds(1);

    _endParticle->Stop();
}
