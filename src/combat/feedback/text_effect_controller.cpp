/*
 * Shows a word that pops up at a slight tilt, stays and fades. ShowDodge builds the parameters and
 * hands them to the effects manager, while PlayEffect sets up the canvas and label and leaves the
 * timing to Animate. Its last step is FinishEffect, so the whole run takes 1.4 seconds.
 */
#include "combat/feedback/text_effect_controller.h"

#include "combat/effects/effect_data.h"
#include "combat/effects/effects_manager.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace {
constexpr float FullScale = 0.0055f;
constexpr int MaxTilt = 15;
constexpr float PopSeconds = 0.25f;
constexpr float ShowSeconds = 1;
constexpr float FadeSeconds = 0.4f;
}  // namespace

REGISTER_TYPE(TextEffectController) {
    BASE(EffectControllerBase);
    FIELD(_canvas);
    FIELD(_textMesh);
    FIELD(_pivot);
}

void TextEffectController::ShowDodge(Ref<EffectData> data, Ref<SceneObject> parent, Vec3 origin) {
    if (!data) return;
    // The scatter keeps several dodges in a row from covering each other exactly.
    const Vec3 offset{Random::Range(-0.15f, 0.15f), Random::Range(0.55f, 0.7f), 0};
    EffectsManager::Instance()->PlayEffect(
        data, TextEffectParameters{parent, origin + offset, "dodge", true, Color::White}, EEffectType::text);
}

void TextEffectController::PlayEffect(const TextEffectParameters& parameters) {
    Owner().SetActive(true);
    // The position is local to the parent, so the parent has to be in place before it is set.
    Owner().SetParent(parameters.parent, false);
    Owner().SetLocalPosition(parameters.position);
    _canvas->SetSortingLayerName("UI");
    _canvas->SetSortingOrder(-1);
    _textMesh->SetText(parameters.LocalizedText());
    // The fade of its last use may be a frame behind.
    KillTweens(_textMesh);
    // This also restores the opacity, which the fade of an earlier use took down to 0.
    _textMesh->SetColor(parameters.textColor);
    StartRoutine(Animate());
}

Routine TextEffectController::Animate() {
    _pivot->SetEulerAngles({0, 0, static_cast<float>(Random::Range(-MaxTilt, MaxTilt))});
    _pivot->SetLocalScale(Vec3(0));
    TweenScale(_pivot, FullScale, PopSeconds).SetEase(EEase::OutBack);
    // Counted from the start of the pop, not its end: 0.25 of this second goes into growing, and
    // the word stands at full size for the other 0.75.
    co_await Seconds(ShowSeconds);
    TweenAlpha(Ref<Graphic>(_textMesh), 0, FadeSeconds);
    co_await Seconds(FadeSeconds);
    FinishEffect();
}
