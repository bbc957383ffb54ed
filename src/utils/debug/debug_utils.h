#pragma once

#include <span>

#include "engine/core/math.h"

class RectTransform;

// Wire shapes made of the engine's debug lines. A shape lasts one frame unless it is given a time.
//
// Shapes lie in the plane across `up`, and begin at `forward`. Where those are left out they are +y and +z, which the
// game's camera sees edge-on: pass up = (0, 0, 1) to draw on the floor.
namespace DebugUtils {

// The default step along arcs, in radians.
inline constexpr float K_DEFAULT_ANGLE_PRECISION = 0.15707964f;

// Closed. Throws std::out_of_range without positions.
void Polygon(std::span<const Vec3> positions);
void Polygon(Color color, std::span<const Vec3> positions);
void Rect(const RectTransform& rect, Color color);

// The forward guide is a line from the centre to where the shape begins.
void Circle(Vec3 centre, float radius, Color color, float step = K_DEFAULT_ANGLE_PRECISION);
void Circle(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color, bool forwardGuide = false,
            float step = K_DEFAULT_ANGLE_PRECISION);
void CircleTime(Vec3 centre, float radius, Color color, float time);
void CircleTime(Vec3 centre, float radius, Color color, float step, float time);
void CircleTime(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color, bool forwardGuide, float time);
void CircleTime(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color, bool forwardGuide, float step,
                float time);
// The semi-axis `a` lies along forward.
void Elipse(Vec3 centre, Vec3 forward, Vec3 up, float a, float b, Color color, Vec3 scale, bool forwardGuide = false,
            float step = K_DEFAULT_ANGLE_PRECISION);
// A circle that faces the main camera, which must exist, and a blue one across `up`.
void FakeSphere(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color);

// These open by an angle in radians. The diamond is a four-sided pyramid that hangs from its apex.
void Cone(Vec3 apex, Vec3 forward, Vec3 up, float angle, float distance, Color color);
void Triangle(Vec3 apex, Vec3 forward, Vec3 up, float angle, float distance, Color color);
void Diamond(Vec3 apex, float angle, float distance, Color color);

void X(Vec3 centre, float radius, Color color, float time = 0);
void X(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color, float time = 0);
void Arrow(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color, float duration = 0);
// A line with a tick across each end.
void DistanceMeasure(Vec3 a, Vec3 b, Vec3 up, Color color, float radius = 1);

// The tip's strokes stand `angle` degrees off the shaft.
void TravelArrow(Vec3 origin, Vec3 destination, float tipScale, Color color, float time = 0);
void TravelArrow(Vec3 origin, Vec3 destination, Vec3 up, float tipScale, Color color, float angle = 30, float time = 0);
void TravelArrow(Vec3 origin, Vec3 destination, Vec3 up, float tipScale, Color color, Color tipColor, float angle,
                 float time = 0);

}  // namespace DebugUtils
