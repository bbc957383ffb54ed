#pragma once

#include "engine/scene/component.h"

class b2Body;

// Moves its object by a velocity, and carries the colliders on and under it. It never turns the object.
//
// With a solid collider it is moved in the physics steps, stopped by what it meets, and shown part of the way between
// two steps. With triggers alone it flies freely and is moved once a frame, before Update. Either way, setting the
// object's position is a teleport.
class Rigidbody : public Component {
public:
    static void Describe(TypeInfo<Rigidbody>& type);

    // As it was set, until drag or an obstacle changes it.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);
    // Changes the velocity at once, by impulse / mass.
    void AddImpulse(Vec2 impulse) { SetVelocity(_velocity + impulse / Mass()); }

    Vec2 Position() const { return Owner().Position2D(); }
    void SetPosition(Vec2 position) { Owner().SetPosition(position); }

    float Mass() const { return _mass > 0 ? _mass : 1; }
    // The part of its speed that it loses in a second, roughly; an impulse carries it speed / drag far.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    // A kinematic body pushes others and is stopped by nothing.
    bool IsKinematic() const { return _kinematic; }

private:
    friend class PhysicsWorld;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RefileColliders(SceneObject& object);
    void Fly(float seconds);

    float _mass = 1;
    float _drag = 0;
    bool _kinematic = false;

    Vec2 _velocity{};
    int _slot = -1;  // Its place in the physics world's walk while enabled, otherwise -1.
    int _place = -1;  // The place that it keeps from its first enabling to its end.
    // Set while it has solid colliders.
    b2Body* _solid = nullptr;
    Vec2 _beforeStep{};
    // Where the solver last put the object. If it is found elsewhere, it was teleported.
    Vec2 _shownAt{};
};
