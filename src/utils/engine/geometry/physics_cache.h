#pragma once

#include <array>

#include "engine/core/statics.h"
#include "engine/physics/physics.h"

// Scratch space for the physics queries that fill a span, as in Static<PhysicsCache>().rayHits. It is shared, so what a
// query put there is good only until the next.
struct PhysicsCache {
    static constexpr int MAX_COLISION_CHECK = 16;

    std::array<CastHit, MAX_COLISION_CHECK> rayHits;
    std::array<Ref<Collider>, MAX_COLISION_CHECK> colliders;
};
