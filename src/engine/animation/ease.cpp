#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

// Each family is given by its "in" form; the other two are that mirrored and halved.
float Sine(float t) { return 1 - std::cos(t * Turn / 4); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * Turn / 0.3f); }

auto Back(float overshoot) {
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

// A fall and three hops, each half as long as the one before, played backwards.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    if (x < 1) return 1 - Quad(x);
    if (x < 2) return Quad(0.5f) - Quad(x - 1.5f);
    if (x < 2.5f) return Quad(0.25f) - Quad(x - 2.25f);
    return Quad(0.125f) - Quad(x - 2.625f);
}

float Out(auto in, float t) { return 1 - in(1 - t); }
float InOut(auto in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Ease(EEase ease, float t, float overshoot) {
    if (t >= 1) return 1;
    if (!(t > 0)) return 0;
    switch (ease) {
        case EEase::Linear: return t;
        case EEase::Step: return 0;
        case EEase::InSine: return Sine(t);
        case EEase::OutSine: return Out(Sine, t);
        case EEase::InOutSine: return InOut(Sine, t);
        case EEase::InQuad: return Quad(t);
        case EEase::OutQuad: return Out(Quad, t);
        case EEase::InOutQuad: return InOut(Quad, t);
        case EEase::InCubic: return Cubic(t);
        case EEase::OutCubic: return Out(Cubic, t);
        case EEase::InOutCubic: return InOut(Cubic, t);
        case EEase::InExpo: return Expo(t);
        case EEase::OutExpo: return Out(Expo, t);
        case EEase::InOutExpo: return InOut(Expo, t);
        case EEase::InBack: return Back(overshoot)(t);
        case EEase::OutBack: return Out(Back(overshoot), t);
        // Each half covers half the way, so it takes more pull to swing as far out.
        case EEase::InOutBack: return InOut(Back(overshoot * 1.525f), t);
        case EEase::InElastic: return Elastic(t);
        case EEase::OutElastic: return Out(Elastic, t);
        case EEase::InOutElastic: return InOut(Elastic, t);
        case EEase::InBounce: return Bounce(t);
        case EEase::OutBounce: return Out(Bounce, t);
        case EEase::InOutBounce: return InOut(Bounce, t);
    }
    return t;
}
