/*
 * Runs the physics step, moves the free bodies each frame and answers the queries. A step lets the
 * solver move the solid bodies and note their collisions, then looks for trigger overlaps, and
 * announces both last, because handlers may add or remove colliders and would disturb the walk
 * over the members. Before Update, CatchUp flies the free bodies over the time that the steps left
 * and has the solver show its bodies. Queries share _matches, so each one overwrites the answer of
 * the one before.
 */
#include "engine/physics/physics_world.h"

#include <tuple>

#include "engine/core/frame.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace {

const FrameHook stepPhysics(Phase::Physics, 0, [] {
    // The world is not created just to be stepped: without one, the hook does nothing.
    if (auto* world = StaticIfMade<PhysicsWorld>()) world->Step();
});
const FrameHook catchUpPhysics(Phase::BeforeUpdate, 0, [] {
    if (auto* world = StaticIfMade<PhysicsWorld>()) world->CatchUp();
});

// Moving exactly along the wall counts as leaving too, so something that slides on a wall is not
// stopped by it. A start deeper inside is still reported.
bool IsLeavingWall(const Collider& collider, const ShapeHit& hit, Vec2 direction) {
    return hit.atStart && !hit.fromInside && Dot(direction, hit.normal) >= 0 && !collider.IsTrigger() &&
           !collider.Body();
}

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
    // A new serial at each enabling makes serials follow the order of enabling. They start at 1,
    // as 0 marks a collider that is out.
    collider._serial = ++_lastSerial;
    File(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    _index.Remove(collider);
    _solver.Remove(collider);
    // This goes last because exit handlers run here, and their queries must no longer find the
    // collider. Its serial is cleared first and handed over by value.
    _contacts.EndAll(collider, std::exchange(collider._serial, 0));
}

// The serial stays, so the keys of running contacts still match at the next merge and no exit or
// enter is sent.
void PhysicsWorld::Refile(Collider& collider) {
    _index.Remove(collider);
    _solver.Remove(collider);
    File(collider);
}

void PhysicsWorld::File(Collider& collider) {
    const Ref<Rigidbody> body = collider.GetComponentInParent<Rigidbody>();
    // A disabled body has slot -1 and counts as none. Bodies must therefore enter or leave the
    // world before their colliders are refiled.
    collider._body = body && body->_slot >= 0 ? body : nullptr;
    collider._shapeIsStale = true;
    // These copies must be written before the index's Add, which reads them, and stay unchanged
    // until its Remove, which uses them to undo the filing.
    collider._filed.layer = collider.Owner().Layer();
    collider._filed.trigger = collider.IsTrigger();
    collider._filed.alwaysMoving = collider._alwaysMoving;
    _index.Add(collider);
    if (!collider.IsTrigger()) _solver.Add(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    // A body that was only disabled finds its place empty and returns to it. Otherwise it gets the
    // place freed last, or a new one at the end.
    const bool placeHeld = body._place >= 0 && body._place < static_cast<int>(_bodies.size()) && !_bodies[body._place];
    if (!placeHeld) {
        if (_freePlaces.empty()) {
            body._place = static_cast<int>(_bodies.size());
            _bodies.push_back(nullptr);
        } else {
            body._place = _freePlaces.back();
            _freePlaces.pop_back();
        }
    }
    _bodies[body._place] = &body;
    body._slot = body._place;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    _bodies[body._slot] = nullptr;
    body._slot = -1;
}

void PhysicsWorld::Forget(Rigidbody& body) {
    if (body._slot >= 0) Remove(body);
    const int place = std::exchange(body._place, -1);
    // The place is given on only if it is empty. A second call finds -1 and does nothing.
    if (place >= 0 && place < static_cast<int>(_bodies.size()) && !_bodies[place]) _freePlaces.push_back(place);
}

void PhysicsWorld::Step() {
    // Free bodies fly once a frame, which looks smooth at any frame rate. A long frame is split, or they would jump
    // over triggers.
    if (_stepsThisFrame++ > 0) Fly(Time::PhysicsDelta);
    _index.BeginStep();
    _solver.Step(Time::PhysicsDelta, _contacts);
    FindOverlaps();
    _contacts.Announce();
}

void PhysicsWorld::CatchUp() {
    // For a frame of 0.05 s with two steps of 0.02 s, the second step has flown 0.02 s, so 0.03 s
    // remain. Without a step the whole frame remains.
    const int stepsFlown = std::max(std::exchange(_stepsThisFrame, 0) - 1, 0);
    Fly(Time::Delta() - stepsFlown * Time::PhysicsDelta);
    _solver.Show(Time::PhysicsBlend());
}

void PhysicsWorld::Fly(float seconds) {
    if (seconds <= 0) return;
    for (Rigidbody* body : _bodies) {
        if (body) body->Fly(seconds);
    }
}

// Of two layers that meet, the fuller one asks and the other's tree answers.
LayerMask PhysicsWorld::PartnersOf(int layer) const {
    // The layer number breaks ties, so two different layers never rank equal and only one of them
    // asks the other. A layer with 500 members asks one with 2, not the reverse.
    const auto rank = [&](int of) { return std::pair(_index.Members(of).size(), of); };
    LayerMask partners;
    for (uint32_t bits = Layers::MetBy(layer).bits & _index.Occupied().bits; bits != 0; bits &= bits - 1) {
        const int other = std::countr_zero(bits);
        // Without a trigger on either side there is no overlap to note, as two solid colliders are
        // the solver's business.
        if ((_index.HasTriggers(layer) || _index.HasTriggers(other)) && rank(other) <= rank(layer)) {
            partners.bits |= 1u << other;
        }
    }
    return partners;
}

void PhysicsWorld::FindOverlaps() {
    for (uint32_t bits = _index.Occupied().bits; bits != 0; bits &= bits - 1) {
        const int layer = std::countr_zero(bits);
        const LayerMask partners = PartnersOf(layer);
        if (partners.bits == 0) continue;
        for (Collider* collider : _index.Members(layer)) {
            const Shape& shape = collider->WorldShape();
            _index.Query(shape.Min(), shape.Max(), partners, [&](Collider& other) {
                // Within one layer both colliders of a pair ask, so only the one with the lower
                // serial notes it. This also keeps a collider from meeting itself.
                if (other._filed.layer == layer && other._serial <= collider->_serial) return;
                if (!collider->IsTrigger() && !other.IsTrigger()) return;
                // Colliders of one body ignore each other. The test for empty is needed because
                // two colliders without a body would otherwise compare as equal.
                if (!collider->_body.IsEmpty() && collider->_body == other._body) return;
                if (shape.Overlaps(other.WorldShape())) _contacts.AddOverlap(*collider, other);
            });
        }
    }
}

std::span<const PhysicsWorld::Match> PhysicsWorld::Sweep(Vec2 origin, float radius, Vec2 direction, float length,
                                                         LayerMask mask) {
    _matches.clear();
    const Vec2 end = origin + direction * length;
    if (!std::isfinite(end.x + end.y)) return {};
    // The box around the whole path: from (0, 0) to (10, 0) with radius 1 it spans (-1, -1) to
    // (11, 1). It only narrows the choice; the shape's own Sweep decides.
    _index.Query(glm::min(origin, end) - radius, glm::max(origin, end) + radius, mask, [&](Collider& collider) {
        const Shape& shape = collider.WorldShape();
        const auto hit = shape.Sweep(origin, radius, direction, length);
        if (!hit || (length > 0 && IsLeavingWall(collider, *hit, direction))) return;
        _matches.push_back({&collider, *hit, Distance(origin, shape.Center())});
    });
    return SortedMatches();
}

std::span<const PhysicsWorld::Match> PhysicsWorld::Overlap(const Shape& shape, LayerMask mask) {
    _matches.clear();
    _index.Query(shape.Min(), shape.Max(), mask, [&](Collider& collider) {
        const Shape& other = collider.WorldShape();
        if (shape.Overlaps(other)) _matches.push_back({&collider, {}, Distance(shape.Center(), other.Center())});
    });
    return SortedMatches();
}

std::span<const PhysicsWorld::Match> PhysicsWorld::SortedMatches() {
    if (_matches.size() > 1) {
        std::ranges::sort(_matches, {}, [](const Match& match) {
            // Overlaps and hits at the start have distance 0, so there the nearer center comes
            // first. The serial settles the remaining ties, as the index yields colliders in no
            // fixed order.
            return std::tuple(match.hit.distance, match.centerDistance, match.collider->_serial);
        });
    }
    return _matches;
}
