/*
 * Registers the body's fields, keeps the world and the colliders informed as it comes and goes,
 * and moves it in free flight.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/statics.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Rigidbody) {
    FIELD_AS("mass", _mass);
    FIELD_AS("drag", _drag);
    FIELD_AS("kinematic", _kinematic);
    METHOD(SetVelocity);
}

void Rigidbody::SetVelocity(Vec2 velocity) { _velocity = std::isfinite(velocity.x + velocity.y) ? velocity : Vec2(0); }

void Rigidbody::OnEnable() {
    Static<PhysicsWorld>().Add(*this);
    RefileColliders(Owner());
}

void Rigidbody::OnDisable() {
    Static<PhysicsWorld>().Remove(*this);
    // Refiled after the body has left the world, so that the colliders no longer find it as
    // theirs.
    RefileColliders(Owner());
    _velocity = {};
}

void Rigidbody::OnDestroy() { Static<PhysicsWorld>().Forget(*this); }

void Rigidbody::RefileColliders(SceneObject& object) {
    for (const auto& component : object.ComponentList()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->Refile();
    }
    for (const auto& child : object.ChildList()) RefileColliders(*child);
}

void Rigidbody::Fly(float seconds) {
    if (_solid || _velocity == Vec2(0)) return;
    // Dividing cannot reverse the velocity, however long the frame. Slowing before the move makes
    // the whole glide speed / drag at any frame rate: speed 6 with drag 2 goes 3 units.
    _velocity /= 1 + _drag * seconds;
    Owner().Translate(ToVec3(_velocity * seconds));
}
