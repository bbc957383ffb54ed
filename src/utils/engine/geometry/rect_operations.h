#pragma once

#include "engine/core/math.h"

// Rectangle arithmetic for laying out panels. Here y grows downward: the top is the side of the smaller y. Nothing
// clamps, so cutting off too much gives a negative size.
namespace QevEngineExtensions {

// What is left without that edge.
inline Rect CutTop(Rect r, float height) { return {r.x, r.y + height, r.width, r.height - height}; }
inline Rect CutBottom(Rect r, float height) { return {r.x, r.y, r.width, r.height - height}; }
inline Rect CutLeft(Rect r, float width) { return {r.x + width, r.y, r.width - width, r.height}; }
inline Rect CutRight(Rect r, float width) { return {r.x, r.y, r.width - width, r.height}; }

// That edge alone, or a centred strip.
inline Rect RequestTop(Rect r, float height) { return {r.x, r.y, r.width, height}; }
inline Rect RequestBottom(Rect r, float height) { return {r.x, r.y + r.height - height, r.width, height}; }
inline Rect RequestLeft(Rect r, float width) { return {r.x, r.y, width, r.height}; }
inline Rect RequestRight(Rect r, float width) { return {r.x + r.width - width, r.y, width, r.height}; }
inline Rect RequestHeight(Rect r, float height) { return {r.x, r.y + (r.height - height) / 2, r.width, height}; }
inline Rect RequestWidth(Rect r, float width) { return {r.x + (r.width - width) / 2, r.y, width, r.height}; }

inline Rect MoveDown(Rect r, float distance) { return {r.x, r.y + distance, r.width, r.height}; }
inline Rect MoveRight(Rect r, float distance) { return {r.x + distance, r.y, r.width, r.height}; }
inline Rect MoveUp(Rect r, float distance) { return MoveDown(r, -distance); }
inline Rect MoveLeft(Rect r, float distance) { return MoveRight(r, -distance); }

inline Rect ExpandTop(Rect r, float height) { return CutTop(r, -height); }
inline Rect ExpandBottom(Rect r, float height) { return CutBottom(r, -height); }
inline Rect ExpandLeft(Rect r, float width) { return CutLeft(r, -width); }
inline Rect ExpandRight(Rect r, float width) { return CutRight(r, -width); }

// Max takes the greater of the two sizes, Min the smaller.
inline Rect MaxWitdh(Rect r, float width) { return RequestLeft(r, std::max(r.width, width)); }
inline Rect MinWitdh(Rect r, float width) { return RequestLeft(r, std::min(r.width, width)); }
inline Rect MaxHeight(Rect r, float height) { return RequestTop(r, std::max(r.height, height)); }
inline Rect MinHeight(Rect r, float height) { return RequestTop(r, std::min(r.height, height)); }

// Larger or smaller by that much in total, about the same centre.
inline Rect Inflated(Rect r, float x, float y) { return {r.x - x / 2, r.y - y / 2, r.width + x, r.height + y}; }
inline Rect Inflated(Rect r, Vec2 inflation) { return Inflated(r, inflation.x, inflation.y); }
inline Rect Inflated(Rect r, float inflation) { return Inflated(r, inflation, inflation); }
inline Rect Shrink(Rect r, float x, float y) { return Inflated(r, -x, -y); }
inline Rect Shrink(Rect r, Vec2 shrink) { return Inflated(r, -shrink); }
inline Rect Shrink(Rect r, float shrink) { return Inflated(r, -shrink); }
inline Rect HorizontalInflated(Rect r, float inflation) { return Inflated(r, inflation, 0); }
inline Rect VerticalInflated(Rect r, float inflation) { return Inflated(r, 0, inflation); }
inline Rect HorizontalShrink(Rect r, float shrink) { return Shrink(r, shrink, 0); }
inline Rect VerticalShrink(Rect r, float shrink) { return Shrink(r, 0, shrink); }

// Row `id` of `slices` stacked rows.
Rect HorizontalSlice(Rect r, int id, int slices, float spacing = 2);
// `sliceSize` adjacent columns from column `id` of `slices`.
Rect VerticalSlice(Rect r, int id, int slices, float sliceSize = 1, float spacing = 2);

// Take a line or a column, and the spacing after it, off the remaining area. A line includes half of that spacing.
Rect GetLineTop(Rect& rect, float lineHeight, float spacing = 0);
Rect GetLineBottom(Rect& rect, float lineHeight, float spacing = 0);
Rect GetColumnLeft(Rect& rect, float width, float spacing = 0);
Rect GetColumnRight(Rect& rect, float width, float spacing = 0);

// Touching counts.
bool Intersect(Rect r, Rect other);
// An empty rectangle at r's corner when they do not intersect.
Rect Intersection(Rect r, Rect other);
inline float CalculateArea(Rect r) { return r.width * r.height; }
inline float CalculateIntersectionArea(Rect r, Rect b) { return CalculateArea(Intersection(r, b)); }

Vec2 RandomPoint(Rect r);
// Evenly over the part of r outside `exception`; (0, 0) when there is none.
Vec2 RandomPoint(Rect r, Rect exception);

// Debug lines in the gizmo colour: an outline, turned by radians about its centre, and a diagonal cross.
void Debug(Rect r, float rotation = 0);
void Debug(Vec2 v, float size);

}  // namespace QevEngineExtensions

namespace Algorithm {

inline void Inflate(Rect& r, float x, float y) { r = QevEngineExtensions::Inflated(r, x, y); }
inline void Inflate(Rect& r, Vec2 inflation) { r = QevEngineExtensions::Inflated(r, inflation); }
inline void Inflate(Rect& r, float inflation) { r = QevEngineExtensions::Inflated(r, inflation); }
// By fractions of its own size.
inline void InflateRelative(Rect& r, Vec2 inflation) { Inflate(r, r.Size() * inflation); }
inline void InflateRelative(Rect& r, float x, float y) { InflateRelative(r, Vec2(x, y)); }
inline void InflateRelative(Rect& r, float inflation) { InflateRelative(r, Vec2(inflation)); }

}  // namespace Algorithm

namespace Qev::Utils::Engine::Algorithm {
using ::Algorithm::Inflate;
using ::Algorithm::InflateRelative;
}  // namespace Qev::Utils::Engine::Algorithm
