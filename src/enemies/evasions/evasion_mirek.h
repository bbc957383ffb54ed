#pragma once

#include "enemies/evasions/evasion_base.h"
#include "engine/animation/tween.h"

// Mirek's smoke bomb: a moment rooted to the spot, then some seconds in which he is hardly there and shots pass
// through him.
class EvasionMirek final : public EvasionBase {
public:
    explicit EvasionMirek(Ref<EvasionController> controller);

private:
    void Perform() override;
    void OnInterrupted() override;
    Routine EvasionEnd();
    Routine EffectEnd();

    // These two call each other, which makes the flicker.
    void FadeOut();
    void FadeIn();
    Tween FadeTo(float alpha, float seconds);
    void SetAlpha(float alpha);

    float _effectDuration = 4;
    float _startAnimationTime = 0.35f;
    float _endAnimationTime = 0.1f;
    Ref<ParticleSystem> _startParticle;
    Ref<ParticleSystem> _loopParticle;
    Ref<ParticleSystem> _endParticle;
    Tween _fade;
    float _alpha = 1;
};
