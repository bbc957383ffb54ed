/*
 * Takes the invulnerability at the start of the dash and leaves its release to EndEvasion, which
 * the dash's OnPushEnd starts.
 */
#include "enemies/evasions/evasion_torvel.h"

#include "combat/characters/character_data_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "engine/graphics/particle_system.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"

EvasionTorvel::EvasionTorvel(Ref<EvasionController> controller)
    : EvasionBase(controller),
      _startParticle(AttachParticles(Sheet().StartParticle(), {0, 0.2f, 0})),
      _loopParticle(AttachParticles(Sheet().LoopParticle(), {0, 1, 0})),
      _endParticle(AttachParticles(Sheet().EndParticle(), {0, 0, 0})) {}

void EvasionTorvel::Perform() {
    StringSoundExtension::Play(Sound::Instance()->TorvelDash, Body());
    // With Facing() at -1 the x scale is -1, which flips the effects to the side he faces.
    const Vec3 mirror(Facing(), 1, 1);
    _startParticle->Owner().SetLocalScale(mirror);
    _startParticle->Play();
    Take(Hold::Invulnerable);
    _loopParticle->Owner().SetLocalScale(mirror);
    PlayBehindCharacter(_loopParticle);
    Data().Movement()->Dash()->OnPushEnd.AddListener(Bind(this, [this] { Run(EndEvasion()); }));
}

Routine EvasionTorvel::EndEvasion() {
    EndPose();
    _loopParticle->Stop();
    PlayBehindCharacter(_endParticle);
    co_await Seconds(_postEvasionPause);

    Release(Hold::Invulnerable);
    EndUse();
    // The use is over and the hold is released; the routine stays on for a second to let the end
    // effect play.
    co_await Seconds(1);

    _endParticle->Stop();
}
