#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;

enum class EEffectType { sound, particle, oneShot, damageText, loopingAnimation, text };

// One record for each type of effect. The effect is seen at `localPosition` under `parent`, which without a parent is
// a place in the world, and heard at `worldPosition`.

struct SoundEffectParameters {
    Vec3 worldPosition{};
};

struct ParticlesEffectParameters {
    Ref<SceneObject> parent{};
    Vec3 localPosition{};
};

struct OneShotEffectParameters {
    Ref<SceneObject> parent{};
    Vec3 localPosition{};
    Vec3 worldPosition{};
    Quat rotation{1, 0, 0, 0};
    float delay = -1;  // Below 0 it plays at once, at 0 in the next frame.
};

struct LoopingAnimationEffectParameters {
    Ref<SceneObject> parent{};
    Vec3 localPosition{};
    Vec3 worldPosition{};
    Quat rotation{1, 0, 0, 0};
};

// A number stands in the world, at `worldPosition`.
struct DamageTextEffectParameters {
    ObjectId instanceId{};  // Of whoever was hurt.
    Vec3 worldPosition{};
    std::string damage{};
    bool crit = false;
    bool buffed = false;
    bool nerfed = false;
    bool precision = false;
};

struct TextEffectParameters {
    std::string LocalizedText() const;

    Ref<SceneObject> parent{};
    Vec3 position{};  // Under the parent.
    std::string text{};
    bool textAsKey = false;
    Color textColor{};
};

using IEffectParametersBase =
    std::variant<SoundEffectParameters, ParticlesEffectParameters, OneShotEffectParameters,
                 LoopingAnimationEffectParameters, DamageTextEffectParameters, TextEffectParameters>;
