#pragma once

#include "engine/core/math.h"

class Driver;

// Puts a finger down at a point of the screen, moves it by `travel` pixels over `seconds`, lifts it, and runs the frame
// in which the game answers. With 0 seconds it is a tap.
void Stroke(Driver& driver, Vec2 from, Vec2 travel = {0, 0}, float seconds = 0);
