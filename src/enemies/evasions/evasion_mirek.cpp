/*
 * Runs two routines that overlap. EvasionEnd covers the use itself and its holds, and starts
 * EffectEnd after 0.35 seconds; EffectEnd keeps the invulnerability for 4 seconds, long after the
 * use has ended. Meanwhile a chain of tweens swings the body's alpha, and _fade holds the one that
 * is running.
 */
#include "enemies/evasions/evasion_mirek.h"

#include "combat/characters/character_animation_controller.h"
#include "combat/characters/character_data_controller.h"
#include "enemies/evasions/evasion_controller.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"

EvasionMirek::EvasionMirek(Ref<EvasionController> controller)
    : EvasionBase(controller),
      _startParticle(AttachParticles(Sheet().StartParticle(), {0, 0.2f, 0})),
      _loopParticle(AttachParticles(Sheet().LoopParticle(), {0, 1, 0})),
      _endParticle(AttachParticles(Sheet().EndParticle(), {0, 0, 0})) {}

void EvasionMirek::Perform() {
    StringSoundExtension::Play(Sound::Instance()->MirekSmokeBomb, Body());
    if (_startParticle) _startParticle->Play();
    Run(EvasionEnd());
}

void EvasionMirek::OnInterrupted() {
    // The tween goes first, or it would write its own alpha over the restored one.
    _fade.Kill();
    if (_alpha != 1) SetAlpha(1);
}

Routine EvasionMirek::EvasionEnd() {
    Take(Hold::Weapon);
    Take(Hold::SmokeBomb);
    co_await Seconds(_startAnimationTime);

    _loopParticle->Play();
    Run(EffectEnd());
    EndPose();
    co_await Seconds(_endAnimationTime);

    FadeOut();
    Release(Hold::SmokeBomb);
    Release(Hold::Weapon);
    EndUse();
}

Routine EvasionMirek::EffectEnd() {
    Take(Hold::Invulnerable);
    co_await Seconds(_effectDuration);

    // This fade has no OnComplete, and it kills the one that would have called the next, so the
    // flicker ends here with the body opaque.
    FadeTo(1, 0.3f);
    _loopParticle->Stop();
    Release(Hold::Invulnerable);
    _endParticle->Play();
}

void EvasionMirek::FadeOut() { FadeTo(0.1f, 0.4f).OnComplete(Bind(this, &EvasionMirek::FadeIn)); }

void EvasionMirek::FadeIn() { FadeTo(0.3f, 0.4f).OnComplete(Bind(this, &EvasionMirek::FadeOut)); }

// Starts from the current alpha, so a fade cut short at 0.2 goes on from 0.2 without a jump.
Tween EvasionMirek::FadeTo(float alpha, float seconds) {
    _fade.Kill();
    return _fade = Tween::To(
               _controller, [start = _alpha] { return start; }, Bind(this, &EvasionMirek::SetAlpha), alpha, seconds);
}

void EvasionMirek::SetAlpha(float alpha) {
    _alpha = alpha;
    for (const Ref<SpriteRenderer>& part : Data().Animation()->BodyRenderers()) {
        part->SetColor(part->GetColor().WithAlpha(alpha));
    }
}
