#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

class NavRoute;
class NavSurface;

// Walks its object over a navigation mesh to a destination, round obstacles and a little apart from other agents. It
// moves after Update and the routines, and never turns the object.
//
// It joins the nearest mesh within a few units when it is enabled or its object is put elsewhere. With none there it
// stands still, and bears every call.
class NavAgent : public Component {
public:
    static void Describe(TypeInfo<NavAgent>& type);
    NavAgent();
    ~NavAgent() override;

    bool IsOnMesh();

    // Cheap enough for every frame. The agent goes as near to the point as the mesh lets it.
    void SetDestination(Vec2 destination);
    void ClearDestination() { _destination.reset(); }
    // The point on the mesh where the way ends; the agent's own place if it has no destination.
    Vec2 Destination();

    // How it moved in the last frame, unless that has been overridden since.
    Vec2 Velocity() const { return _velocity; }
    // Replaces this frame's steering, even when stopped; the agent stays on the mesh. Afterwards it regains its own
    // course by its acceleration.
    void SetVelocity(Vec2 velocity);

    // A stopped agent brakes and keeps its destination.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

private:
    void OnDisable() override;
    void LateUpdate() override;

    void Leave();
    Vec2 WantedVelocity(float delta);
    Vec2 Crowding() const;

    float _speed = 3.5f;
    float _acceleration = 50;
    float _stoppingDistance = 0;
    // How much room it keeps from other agents. From walls, all keep the mesh's clearance.
    float _radius = 0.35f;

    Ref<NavSurface> _surface;
    std::unique_ptr<NavRoute> _route;
    // These two are counted from the surface's origin, so a room can be shifted with its agents in it.
    Vec2 _place{};
    std::optional<Vec2> _destination;
    Vec2 _velocity{};
    bool _velocityWasSet = false;
    bool _stopped = false;
};
