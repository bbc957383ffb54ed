#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"
#include "engine/physics/solver.h"

// Holds the enabled colliders and bodies, steps them and answers queries. Game code uses physics.h instead.
// Components take themselves out when they are disabled, which is why plain pointers to them are safe here.
class PhysicsWorld {
public:
    struct Match {
        Collider* collider;
        ShapeHit hit;
        float centerDistance;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // After a change of its layer, its body or its being a trigger. Contacts that still hold go on.
    void Refile(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // Gives up the body's place in the walk, which it keeps while it is only disabled.
    void Forget(Rigidbody& body);
    ColliderIndex& Index() { return _index; }

    void Step();
    // Brings the bodies from the last step up to the time of this frame.
    void CatchUp();

    // Nearest first; valid until the next query.
    std::span<const Match> Sweep(Vec2 origin, float radius, Vec2 direction, float length, LayerMask mask);
    std::span<const Match> Overlap(const Shape& shape, LayerMask mask);

private:
    void File(Collider& collider);
    void Fly(float seconds);
    void FindOverlaps();
    LayerMask PartnersOf(int layer) const;
    std::span<const Match> SortedMatches();

    ColliderIndex _index;
    Solver _solver;
    Contacts _contacts;
    // Each body keeps its place from its first enabling to its end, empty while it is disabled, so that a pool's
    // shots are walked in the order in which they were made, which is also how they lie in memory.
    std::vector<Rigidbody*> _bodies;
    std::vector<int> _freePlaces;
    std::vector<Match> _matches;
    uint64_t _lastSerial = 0;
    int _stepsThisFrame = 0;
};
