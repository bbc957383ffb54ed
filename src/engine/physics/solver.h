#pragma once

#include <memory>
#include <vector>

#include "engine/physics/shape.h"

class b2Body;
class b2ContactFilter;
class b2Fixture;
class b2World;
class Collider;
class Contacts;
class Rigidbody;

// The Box2D world, which holds the solid colliders and their bodies and nothing else: triggers would make it slow.
// Changes in the scene reach it at the start of the next step.
class Solver {
public:
    Solver();
    ~Solver();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    void Step(float seconds, Contacts& contacts);
    // Puts each body's object `blend` of the way from where the last step began to where it ended.
    void Show(float blend);

private:
    struct Solid {
        Collider* collider;
        Rigidbody* carrier;  // null for scenery, which has a static Box2D body to itself
        b2Body* body;
        b2Fixture* fixture = nullptr;
        Shape shape{};  // as seen from the body
    };

    b2Body* BodyOf(Rigidbody& rigidbody);
    static void Update(Solid& solid);
    static void Prepare(Rigidbody& rigidbody);
    void ReportCollisions(Contacts& contacts);

    std::unique_ptr<b2ContactFilter> _filter;
    std::unique_ptr<b2World> _world;
    std::vector<Solid> _solids;
    std::vector<Rigidbody*> _bodies;
};
