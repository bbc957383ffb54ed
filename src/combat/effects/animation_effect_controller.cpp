/*
 * Plays an animator's clip and turns the end of its animation into the end of the effect.
 */
#include "combat/effects/animation_effect_controller.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "shell/ui/on_animation_finish.h"

REGISTER_TYPE(AnimationEffectController) {
    BASE(EffectControllerBase);
    FIELD(_animator);
}

void AnimationEffectController::PlayEffect() {
    _animator->Play("Default");
    WiredEvent<>& onEnd = _animator->GetBehaviour<OnAnimationFinish>()->onAnimationExitCallback;
    // The object is pooled and played again, so without this each replay would add another
    // FinishEffect.
    onEnd.RemoveAllListeners();
    onEnd.AddListener(Bind(this, &AnimationEffectController::FinishEffect));
}

// Call it after PlayEffect, which adds the listener anew.
void AnimationEffectController::ConfigureAsLooping() {
    _animator->GetBehaviour<OnAnimationFinish>()->onAnimationExitCallback.RemoveAllListeners();
}
