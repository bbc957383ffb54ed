#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

class Collider;
class SceneObject;

// What a cast met. It tests false when that was nothing.
struct CastHit {
    Ref<Collider> collider;
    // The object of the collider's body (a character's root, say), or the collider's own if it has no body.
    Ref<SceneObject> object;
    // On the collider's outline; the cast's origin if that lay within it.
    Vec2 point{};
    Vec2 normal{};
    // How far the cast had gone.
    float distance = 0;

    explicit operator bool() const { return !collider.IsEmpty(); }
};

// Questions to the enabled colliders of the layers in `mask`, triggers included, as they stand at this moment.
// Answers come nearest first. The forms that take a span fill it as far as it goes, return the count and allocate
// nothing.
//
// A cast reports what it starts inside, at distance 0, except a wall (solid, and without a body) that it merely
// touches and is leaving. With no length or no direction it is an overlap. `direction` need not be a unit vector.
namespace Physics {
int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask, std::span<CastHit> hits);
// The same along a direction that is already of length 1, or zero, for a caller that has it: a crowd of bullets.
// Only the hits found are written.
int CircleCastAlong(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                    std::span<CastHit> hits);
CastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask);
int RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::span<CastHit> hits);
CastHit RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);

int OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Ref<Collider>> found);
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask mask);
// The capsule lies along the longer side of `size`, turned by `angle`.
int OverlapCapsule(Vec2 center, Vec2 size, float angle, LayerMask mask, std::span<Ref<Collider>> found);
std::vector<Ref<Collider>> OverlapCapsule(Vec2 center, Vec2 size, float angle, LayerMask mask);

// Whether colliders of these two layers stop or notice each other. Queries do not ask.
bool LayersMeet(int a, int b);
}  // namespace Physics
