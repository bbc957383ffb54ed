#pragma once

// Smooth two-dimensional gradient noise within 0..1. It is the same in every run, varies over about one unit, and is
// 0.5 where both coordinates are whole.
float PerlinNoise(float x, float y);
