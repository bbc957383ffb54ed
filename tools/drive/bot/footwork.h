#pragma once

#include "drive/bot/threats.h"

// Chooses the bot's next step: the way it wants to go, bent round walls and whatever would hurt.
namespace Footwork {

struct Step {
    Vec2 direction{};
    Threats::Risk risk;
};

// The direction in which the walk to `goal` begins, by the navigation mesh.
Vec2 WayTo(Vec2 from, Vec2 goal);
bool CanReach(Vec2 from, Vec2 goal);
// How far one can walk straight on, up to `limit`.
float RoomAhead(Vec2 from, Vec2 direction, float limit);

// `wish` is a direction or zero. The more `daring`, the more risk is taken for it; 1 is careful.
Step Choose(const Threats& threats, Vec2 from, float speed, Vec2 wish, Vec2 lastDirection, float daring);

}  // namespace Footwork
