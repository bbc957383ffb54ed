/*
 * Registers the fields of three evasion tuning assets and fetches each asset by name through
 * CachedAsset. Callers get at the values through the static Config methods.
 */
#include "enemies/evasions/evasion_configs.h"

#include "combat/effects/effect_data.h"
#include "enemies/evasions/void_behaviour.h"
#include "engine/reflection/describe.h"
#include "progress/hub/cached_asset.h"

REGISTER_TYPE(OstrakEvasionConfig) {
    FIELD(Damage);
    FIELD(DamageRadius);
    FIELD(DamageAreaDuration);
    FIELD(DamagePushForce);
    FIELD(EnemiesOnlyAtFirst);
    FIELD(EvasionAnimationStartTime);
    FIELD(EvasionAnimationEndTime);
    FIELD(Interval);
    FIELD(RepeatCount);
    FIELD(RepelStartRadius);
    FIELD(RepelRadius);
    FIELD(RepelLerpDuration);
}

REGISTER_TYPE(VennickEvasionConfig) {
    FIELD(Projectile);
    FIELD(Damage);
    FIELD(Range);
    // An int, so whole seconds only, unlike the float of the same name in HolloxEvasionConfig.
    FIELD(TotalDuration);
    FIELD(Interval);
    FIELD(SpeedReduction);
}

REGISTER_TYPE(HolloxEvasionConfig) {
    // This names the member, which hides the class of the same name; that is why the header writes
    // ::VoidBehaviour for the type.
    FIELD(VoidBehaviour);
    FIELD(Void);
    FIELD(Explosion);
    FIELD(HitOnVoid);
    FIELD(WaitForSpawn);
    FIELD(Projectile);
    FIELD(Damage);
    FIELD(Range);
    FIELD(TotalDuration);
    FIELD(SpeedReduction);
}

// The asset is found by this string, so renaming the asset means changing the literal too.
Ref<OstrakEvasionConfig> OstrakEvasionConfig::Config() { return CachedAsset<OstrakEvasionConfig>("OstrakEvasionConfig"); }

Ref<VennickEvasionConfig> VennickEvasionConfig::Config() {
    return CachedAsset<VennickEvasionConfig>("VennickEvasionConfig");
}

Ref<HolloxEvasionConfig> HolloxEvasionConfig::Config() { return CachedAsset<HolloxEvasionConfig>("HolloxEvasionConfig"); }
