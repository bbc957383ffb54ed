/*
 * Keeps each collider's world outline cached and the physics world informed of changes. A new
 * offset, size or place only marks the outline stale; WorldShape works it out when next asked,
 * through the subclass's MakeShape. Changes of trigger, layer or parent refile the collider, which
 * does nothing while it is disabled.
 */
#include "engine/physics/collider.h"

#include "engine/core/statics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Collider) {
    FIELD_AS("offset", _offset);
    FIELD_AS("trigger", _trigger);
}

REGISTER_TYPE(CircleCollider) {
    BASE(Collider);
    FIELD_AS("radius", _radius);
    METHOD(SetRadius);
}

REGISTER_TYPE(BoxCollider) {
    BASE(Collider);
    FIELD_AS("size", _size);
}

REGISTER_TYPE(CapsuleCollider) {
    BASE(Collider);
    FIELD_AS("size", _size);
}

void Collider::SetTrigger(bool trigger) {
    _trigger = trigger;
    OnFieldsChanged();
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    MarkShapeChanged();
}

void Collider::TreatAsAlwaysMoving() {
    // Solid colliders are left as they are.
    if (!_trigger || _alwaysMoving) return;
    _alwaysMoving = true;
    Refile();
}

void Collider::OnTransformChanged() {
    // The first move after TreatAsAlwaysMoving ends the notices; WorldShape no longer needs them.
    if (_alwaysMoving) return StopHearingOfMoves();
    MarkShapeChanged();
}

const Shape& Collider::WorldShape() const {
    if (_shapeIsStale || _serial == 0 || _alwaysMoving) {
        const Affine& world = Owner().ToWorld();
        const Vec2 scale{Length(ToVec2(world.x)), Length(ToVec2(world.y))};
        // The axes' lengths are the scales: an x axis of (0, 2) gives scale 2 and direction (0,
        // 1). A zero length falls back to (1, 0) rather than divide by zero.
        _shape = MakeShape(world.Point(_offset), scale, scale.x > 0 ? ToVec2(world.x) / scale.x : Vec2(1, 0));
        _shapeIsStale = false;
    }
    return _shape;
}

void Collider::MarkShapeChanged() {
    _shapeIsStale = _filed.solidIsStale = true;
    // A collider whose `stale` is already 0 or more is not reported again.
    if (_serial != 0 && _filed.stale < 0) Static<PhysicsWorld>().Index().MarkMoved(*this);
}

void Collider::OnEnable() { Static<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { Static<PhysicsWorld>().Remove(*this); }

void Collider::OnFieldsChanged() {
    MarkShapeChanged();
    // `_filed.trigger` holds the filed value, so only a real change refiles.
    if (_trigger != _filed.trigger) Refile();
}

void Collider::Refile() {
    if (_serial != 0) Static<PhysicsWorld>().Refile(*this);
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    MarkShapeChanged();
}

Shape CircleCollider::MakeShape(Vec2 center, Vec2 scale, Vec2) const {
    return Shape::Circle(center, _radius * std::max(scale.x, scale.y));
}

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    MarkShapeChanged();
}

Shape BoxCollider::MakeShape(Vec2 center, Vec2 scale, Vec2 right) const {
    return Shape::Box(center, _size * scale, right);
}

void CapsuleCollider::SetSize(Vec2 size) {
    _size = size;
    MarkShapeChanged();
}

Shape CapsuleCollider::MakeShape(Vec2 center, Vec2 scale, Vec2 right) const {
    return Shape::Capsule(center, _size * scale, right);
}
