/*
 * Shows one damage number from pop to fall and spreads the numbers of a burst over a fan.
 * PlayEffect fills in the text and icons, TakePlaceInFan picks the place from a count kept per
 * victim, and Animate moves the pivot along the direction that it returns. The counts are shared
 * by all controllers, so numbers shown by different instances still fan out together.
 */
#include "combat/feedback/damage_text_effect_controller.h"

#include <unordered_map>

#include "combat/feedback/damage_effect_config.h"
#include "engine/animation/tweens.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

// Keyed by the victim's instance id. An entry is made at the first number and stays until
// ClearAll.
struct DamageLookup {
    std::unordered_map<uint64_t, DamageEffect> byVictim;
};

}  // namespace

REGISTER_TYPE(DamageTextEffectController) {
    BASE(EffectControllerBase);
    FIELD(_canvas);
    FIELD(_textMesh);
    FIELD(_pivot);
    FIELD(_critImage);
    FIELD(_precisionImage);
    FIELD(_buffColor);
    FIELD(_nerfColor);
}

// With a cycle of 1 second and the last number at 10, one at 10.8 carries the burst on and one at
// 11.2 starts at 0 again.
void DamageEffect::ResetIfNeeded(float time) {
    if (DamageEffectConfig::Config()->CycleDuration < time - LastTime) Count = 0;
}

void DamageEffect::Increment(float time) {
    LastTime = time;
    ++Count;
}

void DamageTextEffectController::ClearAll() { Static<DamageLookup>().byVictim.clear(); }

// Angle 0 becomes 90, which is straight up, and 90 becomes 0, which is to the right.
Vec3 DamageTextEffectController::GetRotation(float angle) { return ToVec3(DirectionAt(90 - angle)); }

void DamageTextEffectController::PlayEffect(const DamageTextEffectParameters& parameters) {
    const DamageEffectConfig& config = *DamageEffectConfig::Config();
    _canvas->SetSortingLayerName("UI");
    _textMesh->SetText(parameters.damage);
    // Buffed wins when both flags are set.
    _textMesh->SetColor(parameters.buffed ? _buffColor : parameters.nerfed ? _nerfColor : Color::White);
    _critImage->Owner().SetActive(parameters.crit);
    _precisionImage->Owner().SetActive(parameters.precision);

    const float startScale =
        (parameters.buffed ? config.BuffedStartScale : config.DefaultStartScale) + config.GetRandomStartScale();
    StartRoutine(Animate(TakePlaceInFan(parameters), startScale));
}

Vec3 DamageTextEffectController::TakePlaceInFan(const DamageTextEffectParameters& parameters) {
    const DamageEffectConfig& config = *DamageEffectConfig::Config();
    DamageEffect& burst = Static<DamageLookup>().byVictim[parameters.instanceId.Value()];
    burst.ResetIfNeeded(Time::Now());

    float moveAngle = 0;
    float textAngle = 0;
    if (config.NumAngles > 1) {
        // A burst begins in the middle of the fan.
        const float slot = std::floor(Repeat(config.NumAngles * 0.5f + burst.Count, config.NumAngles));
        // With 5 angles the counts 0 to 4 take slots 2, 3, 4, 0 and 1, so the shares are 0.5,
        // 0.75, 1, 0 and 0.25; count 5 is back in the middle. Dividing by one less than the number
        // of angles puts the last slot right on the maximum.
        const float along = slot / (config.NumAngles - 1);
        moveAngle = Lerp(config.AngleMin, config.AngleMax, along) + config.GetRandomAngle();
        textAngle = Lerp(config.TextAngleMin, config.TextAngleMax, along) + config.GetRandomTextAngle();
    }
    const Vec3 direction = GetRotation(moveAngle);
    Owner().SetPosition(parameters.worldPosition + config.PivotOffset + config.GetRandomPivotOffset() +
                        direction * config.Radius);
    Owner().SetEulerAngles({0, 0, -textAngle});
    _canvas->SetSortingOrder(config.InitialSortingOrder + burst.Count);
    // Counted only after the slot and the sorting order are taken, so the first number of a burst
    // uses count 0.
    burst.Increment(Time::Now());
    return direction;
}

Routine DamageTextEffectController::Animate(Vec3 direction, float startScale) {
    const auto config = DamageEffectConfig::Config();
    // Tweens from an earlier use would fight the start values set below.
    KillTweens(_pivot);
    _pivot->SetLocalPosition(Vec3(0));
    _pivot->SetLocalScale(Vec3(startScale));
    TweenLocalPosition(_pivot, direction * config->DistanceToMove, config->MoveDuration);
    co_await TweenScale(_pivot, 1, config->ScaleDuration).SetEase(EEase::OutQuad);
    co_await Seconds(config->StandStillDelay);

    // Sideways motion is doubled and the vertical part flipped: a direction of (0.6, 0.8) falls
    // along (1.2, -0.8).
    const Vec3 fall = direction * Vec3(2, -1, 1) * config->DisappearDistance;
    TweenLocalPosition(_pivot, _pivot->LocalPosition() + fall, config->DisappearDuration);
    co_await TweenScale(_pivot, 0, config->DisappearDuration);
    co_await NextFrame();
    FinishEffect();
}
