#pragma once

#include "engine/core/named_enum.h"

// The shapes of motion. "In" starts gently, "Out" ends gently. Step holds the start value until the very end.
// clang-format off
NAMED_ENUM(EEase,
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce);
// clang-format on

// Swings a tenth of the way past the end.
constexpr float DefaultOvershoot = 1.70158f;

// The progress at time t, which is exactly 0 up to t = 0 and exactly 1 from t = 1. `overshoot` shapes the back eases.
float Ease(EEase ease, float t, float overshoot = DefaultOvershoot);
