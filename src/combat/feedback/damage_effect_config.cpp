/*
 * Turns the tuning values into the numbers for a single hit. Offsets and scales are drawn from one
 * of two ranges, picked by whether the hit is buffed, while the other random values are spreads
 * around zero that callers add to a base.
 */
#include "combat/feedback/damage_effect_config.h"

#include "combat/damage/damage_info.h"
#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "progress/helpers/value_extensions.h"
#include "progress/hub/cached_asset.h"

REGISTER_TYPE(DamageEffectConfig) {
    FIELD(DefaultOffset);
    FIELD(BuffedOffset);
    FIELD(DefaultScale);
    FIELD(BuffedScale);
    FIELD(TweenDuration);
    FIELD(BlinkColor);
    FIELD(BlinkDuration);
    FIELD(InitialSortingOrder);
    FIELD(PivotOffset);
    FIELD(RandomPivotOffset);
    FIELD(DefaultStartScale);
    FIELD(BuffedStartScale);
    FIELD(RandomStartScale);
    FIELD(ScaleDuration);
    FIELD(DistanceToMove);
    FIELD(MoveDuration);
    FIELD(StandStillDelay);
    FIELD(DisappearDistance);
    FIELD(DisappearDuration);
    FIELD(Radius);
    FIELD(AngleMin);
    FIELD(AngleMax);
    FIELD(RandomAngle);
    FIELD(TextAngleMin);
    FIELD(TextAngleMax);
    FIELD(RandomTextAngle);
    FIELD(NumAngles);
    FIELD(CycleDuration);
}

Ref<DamageEffectConfig> DamageEffectConfig::Config() { return CachedAsset<DamageEffectConfig>("DamageEffectConfig"); }

// The argument is half the width of the spread: 15 gives something from -15 to 15, and 0 switches
// the variation off.
float DamageEffectConfig::GetRandom(float value) { return Random::Range(-value, value); }

// Each axis is drawn by itself, so an axis left at 0 stays put while the others scatter.
Vec3 DamageEffectConfig::GetRandomPivotOffset() const {
    return {GetRandom(RandomPivotOffset.x), GetRandom(RandomPivotOffset.y), GetRandom(RandomPivotOffset.z)};
}

float DamageEffectConfig::GetOffset(const VisualDamageInfo& info) const {
    return Vector2Extensions::RandomValue(info.IsBuffed ? BuffedOffset : DefaultOffset);
}

// With the default range of 1 to 1 the draw is 1, which leaves a body unsquashed.
float DamageEffectConfig::GetScale(const VisualDamageInfo& info) const {
    return Vector2Extensions::RandomValue(info.IsBuffed ? BuffedScale : DefaultScale);
}
