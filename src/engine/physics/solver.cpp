/*
 * Mirrors solid colliders and their rigidbodies in a Box2D world and carries the results back to
 * the scene. Add and Remove keep the list of solids, but the fixtures themselves are built in
 * Step, for colliders marked stale. Step then pushes positions, mass, drag and velocity into the
 * bodies, runs the world, reads velocities back, moves the objects and reports touching pairs.
 * `_shownAt`, the place where Show last put an object, tells a move made here from one made
 * elsewhere.
 */
#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr int VelocityIterations = 6;
constexpr int PositionIterations = 3;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

// Relies on CreateFixture having stored the collider's address, so fixtures must be made nowhere
// else.
Collider& ColliderOf(b2Fixture* fixture) { return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

class LayerFilter : public b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return Physics::LayersMeet(ColliderOf(a).Owner().Layer(), ColliderOf(b).Owner().Layer());
    }
};

// Rounding makes a shape differ a little from place to place.
bool Resembles(const Shape& a, const Shape& b) {
    // A corner that is 0.001 off still counts as the same shape, one that is 0.003 off does not.
    constexpr float Tolerance = 0.002f;
    if (a.count != b.count || std::abs(a.radius - b.radius) > Tolerance) return false;
    for (int i = 0; i < a.count; ++i) {
        if (Distance(a.points[i], b.points[i]) > Tolerance) return false;
    }
    return true;
}

// The density stays at Box2D's default of 0, so fixtures add no mass; Prepare sets it. Both shapes
// are declared up here because `fixture.shape` points at one of them until CreateFixture has
// cloned it.
b2Fixture* CreateFixture(b2Body& body, const Shape& shape, Collider& collider) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef fixture;
    fixture.friction = 0;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    if (shape.count == 1) {
        circle.m_p = ToBox2D(shape.points[0]);
        circle.m_radius = shape.radius;
        fixture.shape = &circle;
    } else {
        // A capsule is a sliver of a box with a thick skin.
        const Vec2 along = shape.points[1] - shape.points[0];
        const float height = shape.count == 4 ? Distance(shape.points[1], shape.points[2]) : b2_linearSlop;
        polygon.SetAsBox(Length(along) / 2, height / 2, ToBox2D(shape.Center()), AngleOf(along) * DegToRad);
        // A plain box has radius 0 and so keeps the thin skin that Box2D gives polygons.
        polygon.m_radius = std::max(polygon.m_radius, shape.radius);
        fixture.shape = &polygon;
    }
    return body.CreateFixture(&fixture);
}

}  // namespace

// The world keeps a bare pointer to the filter, so `_filter` is declared before `_world` and
// outlives it.
Solver::Solver() : _filter(std::make_unique<LayerFilter>()), _world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    _world->SetContactFilter(_filter.get());
    _world->SetAllowSleeping(false);
}

// Defined here because the unique_ptrs need the complete Box2D types to delete them.
Solver::~Solver() = default;

void Solver::Add(Collider& collider) {
    Rigidbody* carrier = collider.Body().Get();
    const b2BodyDef scenery;
    collider._filed.solid = static_cast<int>(_solids.size());
    collider._filed.solidIsStale = true;
    Solid& solid =
        _solids.emplace_back(Solid{&collider, carrier, carrier ? BodyOf(*carrier) : _world->CreateBody(&scenery)});
    if (carrier) ++solid.body->GetUserData().pointer;  // counts the colliders that it carries
}

void Solver::Remove(Collider& collider) {
    const int slot = collider._filed.solid;
    if (slot < 0) return;
    const Solid solid = _solids[slot];
    // The last solid fills the gap: of five, removing slot 1 moves slot 4 there. The removed
    // collider gets its -1 only afterwards, which also comes out right when it was the last one
    // itself.
    _solids.back().collider->_filed.solid = slot;
    _solids[slot] = _solids.back();
    _solids.pop_back();
    collider._filed.solid = -1;

    if (solid.fixture) solid.body->DestroyFixture(solid.fixture);
    if (solid.carrier) {
        // A body goes only with the last collider that it carries.
        if (--solid.body->GetUserData().pointer > 0) return;
        solid.carrier->_solid = nullptr;
        std::erase(_bodies, solid.carrier);
    }
    _world->DestroyBody(solid.body);
}

b2Body* Solver::BodyOf(Rigidbody& rigidbody) {
    if (!rigidbody._solid) {
        rigidbody._beforeStep = rigidbody._shownAt = rigidbody.Position();
        b2BodyDef body;
        body.type = rigidbody.IsKinematic() ? b2_kinematicBody : b2_dynamicBody;
        body.position = ToBox2D(rigidbody.Position());
        // Bodies never turn: a collider's rotation is part of its fixture's outline instead.
        body.fixedRotation = true;
        rigidbody._solid = _world->CreateBody(&body);
        _bodies.push_back(&rigidbody);
    }
    return rigidbody._solid;
}

void Solver::Step(float seconds, Contacts& contacts) {
    for (Solid& solid : _solids) {
        if (solid.collider->_filed.solidIsStale) Update(solid);
    }
    for (Rigidbody* rigidbody : _bodies) Prepare(*rigidbody);
    _world->Step(seconds, VelocityIterations, PositionIterations);
    for (Rigidbody* rigidbody : _bodies) rigidbody->_velocity = FromBox2D(rigidbody->_solid->GetLinearVelocity());
    Show(1);
    ReportCollisions(contacts);
}

void Solver::Update(Solid& solid) {
    Collider& collider = *solid.collider;
    collider._filed.solidIsStale = false;
    const Vec2 origin = solid.carrier ? solid.carrier->Position() : collider.Owner().Position2D();
    if (!ToBox2D(origin).IsValid()) return;
    if (!solid.carrier) solid.body->SetTransform(ToBox2D(origin), 0);

    const Shape shape = collider.WorldShape().Moved(-origin);
    // Destroying a fixture also drops its contacts, so one that merely travelled with its body is
    // kept. `solid.shape` changes only on a rebuild, so small differences cannot add up unnoticed.
    if (solid.fixture && Resembles(shape, solid.shape)) return;
    if (solid.fixture) solid.body->DestroyFixture(solid.fixture);
    solid.fixture = CreateFixture(*solid.body, shape, collider);
    solid.shape = shape;
}

void Solver::Prepare(Rigidbody& rigidbody) {
    b2Body& body = *rigidbody._solid;
    // Only a move made elsewhere reaches the body. If a step went from 0 to 1 and Show(0.25) left
    // the object at 0.25, that equals `_shownAt` and the body stays at 1.
    if (const Vec2 position = rigidbody.Position(); position != rigidbody._shownAt && ToBox2D(position).IsValid()) {
        body.SetTransform(ToBox2D(position), 0);
        rigidbody._shownAt = position;
    }
    // Destroying a fixture makes Box2D work out the mass anew, so this has to come after Update.
    if (body.GetMass() != rigidbody.Mass()) {
        const b2MassData mass{rigidbody.Mass(), {0, 0}, 0};
        body.SetMassData(&mass);
    }
    body.SetLinearDamping(rigidbody.Drag());
    body.SetLinearVelocity(ToBox2D(rigidbody.Velocity()));
    // Taken after any jump, so that Show does not blend across it.
    rigidbody._beforeStep = FromBox2D(body.GetPosition());
}

void Solver::Show(float blend) {
    for (Rigidbody* rigidbody : _bodies) {
        // Something else has moved the object since, and the next Prepare will take that over.
        if (rigidbody->Position() != rigidbody->_shownAt) continue;
        const Vec2 position = Lerp(rigidbody->_beforeStep, FromBox2D(rigidbody->_solid->GetPosition()), blend);
        if (position == rigidbody->_shownAt) continue;
        rigidbody->SetPosition(position);
        // Read back rather than copied, so the comparison holds even if the object rounds what it
        // is given.
        rigidbody->_shownAt = rigidbody->Position();
    }
}

void Solver::ReportCollisions(Contacts& contacts) {
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
        // The list also has pairs whose bounding boxes merely overlap.
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // The normal points from the first collider to the second, so their order matters.
        contacts.AddCollision(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()),
                              FromBox2D(manifold.points[0]), FromBox2D(manifold.normal));
    }
}
