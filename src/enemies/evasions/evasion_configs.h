#pragma once

#include "engine/assets/asset.h"

class EffectData;
class SceneObject;
class VoidBehaviour;

// The tuning of the three evasions that have any. Each is one asset, named after its class. Times are seconds.

class OstrakEvasionConfig : public Asset {
public:
    static void Describe(TypeInfo<OstrakEvasionConfig>& type);
    static Ref<OstrakEvasionConfig> Config();

    float Damage = 0;
    float DamageRadius = 0;
    float DamageAreaDuration = 0;
    float DamagePushForce = 0;
    bool EnemiesOnlyAtFirst = false;  // The later pulses only clear shots away.

    float EvasionAnimationStartTime = 0;  // He is rooted for this long before the first pulse,
    float EvasionAnimationEndTime = 0;    // and for this long after it.
    float Interval = 0;
    int RepeatCount = 0;

    // The circle that ends enemy shots grows with each pulse.
    float RepelStartRadius = 0;
    float RepelRadius = 0;
    float RepelLerpDuration = 0;
};

class VennickEvasionConfig : public Asset {
public:
    static void Describe(TypeInfo<VennickEvasionConfig>& type);
    static Ref<VennickEvasionConfig> Config();

    Ref<SceneObject> Projectile;
    float Damage = 0;
    float Range = 0;
    int TotalDuration = 0;
    float Interval = 0;        // Between two projectiles; above 0.
    float SpeedReduction = 0;  // The share of her speed that she loses.
};

class HolloxEvasionConfig : public Asset {
public:
    static void Describe(TypeInfo<HolloxEvasionConfig>& type);
    static Ref<HolloxEvasionConfig> Config();

    Ref<::VoidBehaviour> VoidBehaviour;
    Ref<EffectData> Void;  // Its look, which must loop.
    Ref<EffectData> Explosion;
    Ref<EffectData> HitOnVoid;
    float WaitForSpawn = 0;

    Ref<SceneObject> Projectile;
    float Damage = 0;
    float Range = 0;
    float TotalDuration = 0;
    float SpeedReduction = 0;  // Despite its name, the share of their speed that enemies inside keep.
};
