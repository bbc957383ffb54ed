#pragma once

#include <array>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

class ProjectileDefault;

// The flights of a scene's ordinary bullets, side by side in one array that is walked once a frame: where each bullet
// is, how fast it goes, where its range began and what it may hit. A crowd of bullets then costs one pass over this
// array, a move of each object and a sweep each; the bullet itself is only visited when it meets something, runs out
// of range or fades.
class ShotFlights {
public:
    // Met by one bullet in one frame, at most.
    static constexpr int MostHits = 5;

    struct Flight {
        Vec2 position{};  // Of the bullet's object, which only the walk moves.
        Vec2 velocity{};
        Vec2 start{};  // The range counts from here.
        float radius = 0;
        float reachSquared = 0;
        LayerMask mask;
        bool touching = false;  // It met something in the last frame.
        bool fading = false;
        ProjectileDefault* shot = nullptr;  // None once it has left.
        SceneObject* object = nullptr;
    };

    // Its place, which it keeps until it leaves. The places of those that have left are given to the next.
    int Join(ProjectileDefault& shot);
    void Leave(int place);
    Flight& At(int place) { return _flights[place]; }

    // Moves every bullet on by its velocity and sweeps the way that it came. Bullets may join and leave meanwhile.
    void Step(float seconds);

private:
    void Fly(size_t place, float seconds);

    std::vector<Flight> _flights;
    std::vector<int> _free;
    // Each sweep's hits, made once: a sweep writes only those it finds, and most find none.
    std::array<CastHit, MostHits> _hits;
};
