#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class NavAgent;
class NavMesh;

// A rectangle of ground for agents, less the solid, bodiless colliders of the obstacle layers on and under its object.
// The mesh is built when the surface starts, or is first asked for, and then goes wherever the object is moved; the
// object must not be turned or scaled. A Room makes its own.
class NavSurface : public Component {
public:
    static void Describe(TypeInfo<NavSurface>& type);
    // The first enabled surface whose rectangle lies within `reach` of the point.
    static Ref<NavSurface> Near(Vec2 point, float reach);

    // `area` is counted from the object's position. Only before the mesh is built.
    void SetArea(const Rect& area, LayerMask obstacles);

    // Whether an agent can walk from one point to the other; each may lie up to `slack` off the mesh.
    bool CanWalk(Vec2 from, Vec2 to, float slack = 0.5f);

    Vec2 Origin() const { return Owner().Position2D(); }
    // How far the mesh keeps from obstacles.
    float Clearance() const { return _clearance; }
    // Its points are counted from the origin.
    const std::shared_ptr<const NavMesh>& Mesh();

private:
    friend class NavAgent;

    void OnEnable() override;
    void OnStart() override { Mesh(); }
    void OnDisable() override;

    Rect _area{-10, -10, 20, 20};
    LayerMask _obstacles;
    // How far the mesh keeps from obstacles.
    float _clearance = 0.3f;

    std::shared_ptr<const NavMesh> _mesh;
    // They take themselves out when they are disabled.
    std::vector<NavAgent*> _agents;
};
