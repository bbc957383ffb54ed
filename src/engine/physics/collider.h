#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class Rigidbody;

// Two solid colliders pressing on each other, as one of them is told.
struct Collision {
    Ref<Collider> other;
    Vec2 point{};
    Vec2 normal{};  // points away from `other`
};

// Gives an object an outline, which follows its place, turn and scale. Queries find it by its object's layer. A solid
// collider stops the bodies whose layers meet its own; a trigger only reports what overlaps it. The components of the
// collider's own object get the notices (OnTriggerEnter and the rest). See docs/physics.md.
class Collider : public Component {
public:
    static void Describe(TypeInfo<Collider>& type);

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    // The body that carries it: the nearest one on its object or above. Empty for scenery.
    Ref<Rigidbody> Body() const { return _body; }
    // The outline where it is now.
    const Shape& WorldShape() const;
    // For a trigger that moves in every frame, such as a bullet: from now on it is not told of its moves, and works
    // out its outline whenever it is asked. Queries of its layer then look at each of the layer's colliders.
    void TreatAsAlwaysMoving();

protected:
    void MarkShapeChanged();

private:
    friend class ColliderIndex;
    friend class Contacts;
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class Solver;

    // `scale` holds the lengths of the object's axes in the plane, `right` the direction of the first.
    virtual Shape MakeShape(Vec2 center, Vec2 scale, Vec2 right) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnFieldsChanged() override;
    void OnLayerChanged() override { Refile(); }
    void OnParentChanged() override { Refile(); }
    void Refile();

    Vec2 _offset{};
    bool _trigger = false;
    bool _alwaysMoving = false;

    Ref<Rigidbody> _body;
    mutable Shape _shape;
    mutable bool _shapeIsStale = true;
    // Counts up with every collider enabled, and is 0 while disabled. It settles every tie, so that no order depends
    // on addresses.
    uint64_t _serial = 0;

    // What the parts of the physics world note about it.
    struct {
        int layer = 0;
        bool trigger = false;
        bool alwaysMoving = false;
        int member = -1;
        int stale = -1;
        int proxy = -1;
        int solid = -1;
        bool solidIsStale = false;
        int contacts = 0;
    } _filed;
};

// A disc. The larger of the object's two scales sizes it.
class CircleCollider : public Collider {
public:
    static void Describe(TypeInfo<CircleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Shape MakeShape(Vec2 center, Vec2 scale, Vec2 right) const override;

    float _radius = 0.5f;
};

// A rectangle.
class BoxCollider : public Collider {
public:
    static void Describe(TypeInfo<BoxCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    Shape MakeShape(Vec2 center, Vec2 scale, Vec2 right) const override;

    Vec2 _size{1, 1};
};

// A rectangle whose shorter sides are half circles.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeInfo<CapsuleCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    Shape MakeShape(Vec2 center, Vec2 scale, Vec2 right) const override;

    Vec2 _size{1, 0.5f};
};
