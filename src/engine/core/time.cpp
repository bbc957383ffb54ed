/*
 * Reads and sets the one FrameClock, narrowing its double totals to float for callers.
 */
#include "engine/core/time.h"

#include "engine/core/statics.h"

namespace {
FrameClock& Clock() { return Static<FrameClock>(); }
}  // namespace

float Time::Delta() { return Clock().inPhysicsStep ? PhysicsDelta : Clock().delta; }
float Time::UnscaledDelta() { return Clock().unscaledDelta; }
float Time::Now() { return static_cast<float>(Clock().now); }
float Time::UnscaledNow() { return static_cast<float>(Clock().unscaledNow); }
int64_t Time::Frame() { return Clock().frame; }
float Time::Scale() { return Clock().scale; }
int64_t Time::ScaleWrites() { return Clock().scaleWrites; }
// With a debt of 0.005, 0.005 / 0.02 gives 0.25.
float Time::PhysicsBlend() { return static_cast<float>(Clock().physicsDebt / PhysicsDelta); }

void Time::SetScale(float scale) {
    constexpr float MaxScale = 100;
    // The negated test also turns NaN into 0; a scale of 250 becomes 100.
    Clock().scale = !(scale > 0) ? 0 : scale > MaxScale ? MaxScale : scale;
    ++Clock().scaleWrites;
}
