/*
 * Shows an image at high opacity for a moment and then fades it out, 0.15 seconds in all. The
 * image starts transparent, and damage during a flash begins it anew.
 */
#include "combat/feedback/damage_screen_effect.h"

#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace {
constexpr float FlashAlpha = 0.85f;
constexpr float StepSeconds = 0.075f;
}  // namespace

REGISTER_TYPE(DamageScreenEffect) {
    FIELD(_effect);
    METHOD(Damage);
}

void DamageScreenEffect::OnCreate() { SetAlpha(0); }

void DamageScreenEffect::SetAlpha(float alpha) { _effect->SetColor(_effect->GetColor().WithAlpha(alpha)); }

void DamageScreenEffect::Damage() {
    if (!Owner().IsActive()) return;
    // Both the waiting routine and a running fade must end before the alpha is set, or they would
    // darken the new flash early.
    _fadeRoutine.Stop();
    CompleteTweens(_effect);
    SetAlpha(FlashAlpha);
    _fadeRoutine = StartRoutine(WaitToFade());
}

Routine DamageScreenEffect::WaitToFade() {
    co_await Seconds(StepSeconds);
    TweenAlpha(Ref<Graphic>(_effect), 0, StepSeconds);
}
