#pragma once

#include "combat/effects/effect_controller_base.h"

class Animator;

// An effect that is an animator's clip "Default". It is over when that leads to a state with an OnAnimationFinish.
class AnimationEffectController : public EffectControllerBase {
public:
    static void Describe(TypeInfo<AnimationEffectController>& type);

    void PlayEffect() override;
    // The clip's end no longer ends the effect.
    void ConfigureAsLooping();

private:
    Ref<Animator> _animator;
};
