#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

struct VisualDamageInfo;

// The tuning of a body's hit reaction and of the damage numbers. A Vec2 is a range to draw from; "buffed" is a hit of
// an element that is strong against its victim.
class DamageEffectConfig : public Asset {
public:
    static void Describe(TypeInfo<DamageEffectConfig>& type);
    static Ref<DamageEffectConfig> Config();
    // Whether the trigger is held down for the player, which it never is.
    static bool CanAutoShot() { return false; }

    // From -value to value.
    static float GetRandom(float value);
    float GetRandomStartScale() const { return GetRandom(RandomStartScale); }
    float GetRandomAngle() const { return GetRandom(RandomAngle); }
    float GetRandomTextAngle() const { return GetRandom(RandomTextAngle); }
    Vec3 GetRandomPivotOffset() const;
    float GetOffset(const VisualDamageInfo& info) const;
    float GetScale(const VisualDamageInfo& info) const;

    // The body.
    Vec2 DefaultOffset{};
    Vec2 BuffedOffset{};
    Vec2 DefaultScale{1, 1};
    Vec2 BuffedScale{1, 1};
    float TweenDuration = 0;
    Color BlinkColor;
    float BlinkDuration = 0;

    // A number pops up...
    int InitialSortingOrder = 0;
    Vec3 PivotOffset{};
    Vec3 RandomPivotOffset{};
    float DefaultStartScale = 1;
    float BuffedStartScale = 1;
    float RandomStartScale = 0;
    float ScaleDuration = 0;
    float DistanceToMove = 0;
    float MoveDuration = 0;

    // ...waits, and falls away.
    float StandStillDelay = 0;
    float DisappearDistance = 0;
    float DisappearDuration = 0;

    // The numbers of one burst fan out. Angles run clockwise from straight up.
    float Radius = 0;
    float AngleMin = 0;
    float AngleMax = 0;
    float RandomAngle = 0;
    float TextAngleMin = 0;
    float TextAngleMax = 0;
    float RandomTextAngle = 0;
    float NumAngles = 1;
    float CycleDuration = 0;  // A longer pause begins a new burst.
};
