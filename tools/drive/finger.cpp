/*
 * Feeds a finger's press, moves and lift to the virtual input, with a game frame after each.
 */
#include "drive/finger.h"

#include "drive/driver.h"
#include "engine/input/virtual_input.h"

void Stroke(Driver& driver, Vec2 from, Vec2 travel, float seconds) {
    constexpr int Finger = 0;
    VirtualInput::FingerDown(Finger, from);
    driver.Step();
    // 0.1 s gives six moves; at least one keeps the division below from zero.
    const int frames = std::max(RoundToInt(seconds / Driver::FrameTime), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        VirtualInput::FingerMove(Finger, from + travel * (static_cast<float>(frame) / frames));
        driver.Step();
    }
    VirtualInput::FingerUp(Finger);
    driver.Step();
}
