#pragma once

#include <cstdint>

// The frame clocks, in seconds. Scaled time follows the time scale; unscaled time goes on while the game is paused.
namespace Time {
inline constexpr float PhysicsDelta = 0.02f;
// A longer frame counts as this long, so a stall does not throw the game ahead.
inline constexpr float MaxDelta = 0.1f;

// The length of this frame; inside a physics step, of that step.
float Delta();
float UnscaledDelta();
float Now();
float UnscaledNow();
int64_t Frame();

float Scale();
void SetScale(float scale);
// Grows with every SetScale, so that one writer can tell whether another came after it.
int64_t ScaleWrites();

// How far this frame lies between the last physics step and the next, 0 to 1.
float PhysicsBlend();
}  // namespace Time

// What stands behind Time. Only the frame loop advances it.
struct FrameClock {
    double now = 0;
    double unscaledNow = 0;
    double physicsDebt = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    int64_t physicsStep = 0;
    int64_t scaleWrites = 0;
    bool inPhysicsStep = false;

    double Now(bool unscaled) const { return unscaled ? unscaledNow : now; }
};
