/*
 * Turns cast and overlap questions into PhysicsWorld queries and copies the answers into the
 * caller's storage. Ray casts are circle casts of radius 0, and circle casts end in
 * CircleCastAlong, which limits the input. The world reuses one buffer for its matches, so they
 * are copied out before returning.
 */
#include "engine/physics/physics.h"

#include "engine/core/statics.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

// Stands in for an endless cast.
constexpr float LongestCast = 10000;

using Matches = std::span<const PhysicsWorld::Match>;

// Matches that do not fit are dropped. They come sorted, so those are the farthest.
int Fill(std::span<Ref<Collider>> found, Matches matches) {
    const size_t count = std::min(found.size(), matches.size());
    for (size_t i = 0; i < count; ++i) found[i] = matches[i].collider;
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> AllOf(Matches matches) {
    std::vector<Ref<Collider>> found(matches.size());
    Fill(found, matches);
    return found;
}

}  // namespace

namespace Physics {

int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask, std::span<CastHit> hits) {
    return CircleCastAlong(origin, radius, Normalized(direction), distance, mask, hits);
}

int CircleCastAlong(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                    std::span<CastHit> hits) {
    // A zero direction, or a distance that is zero, negative or not a number, makes this an
    // overlap at the origin. An infinite distance is cut to 10000, because Sweep finds nothing
    // when the end point is not finite.
    distance = direction != Vec2(0) && distance > 0 ? std::min(distance, LongestCast) : 0;
    const Matches matches = Static<PhysicsWorld>().Sweep(origin, std::max(radius, 0.f), direction, distance, mask);
    const size_t count = std::min(hits.size(), matches.size());
    for (size_t i = 0; i < count; ++i) {
        Collider& collider = *matches[i].collider;
        const ShapeHit& hit = matches[i].hit;
        // Empty for a collider without an enabled body, such as a wall; the hit then names the
        // collider's own object.
        const Ref<Rigidbody> body = collider.Body();
        hits[i] = {collider, body ? body->Owner() : collider.Owner(), hit.point, hit.normal, hit.distance};
    }
    return static_cast<int>(count);
}

CastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    // Stays empty, and so tests false, when nothing is met. The span of one takes the nearest hit.
    CastHit hit;
    CircleCast(origin, radius, direction, distance, mask, {&hit, 1});
    return hit;
}

int RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::span<CastHit> hits) {
    return CircleCast(origin, 0, direction, distance, mask, hits);
}

CastHit RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return CircleCast(origin, 0, direction, distance, mask);
}

int OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Ref<Collider>> found) {
    return Fill(found, Static<PhysicsWorld>().Overlap(Shape::Circle(center, radius), mask));
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return AllOf(Static<PhysicsWorld>().Overlap(Shape::Circle(center, radius), mask));
}

int OverlapCapsule(Vec2 center, Vec2 size, float angle, LayerMask mask, std::span<Ref<Collider>> found) {
    // The angle becomes the direction of the capsule's x side; its y side stands at a right angle
    // to that.
    return Fill(found, Static<PhysicsWorld>().Overlap(Shape::Capsule(center, size, DirectionAt(angle)), mask));
}

std::vector<Ref<Collider>> OverlapCapsule(Vec2 center, Vec2 size, float angle, LayerMask mask) {
    return AllOf(Static<PhysicsWorld>().Overlap(Shape::Capsule(center, size, DirectionAt(angle)), mask));
}

bool LayersMeet(int a, int b) { return Layers::MetBy(a).Contains(b); }

}  // namespace Physics
