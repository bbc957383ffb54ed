#include "engine/navigation/nav_agent.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/reflection/describe.h"

namespace {

// How far off the mesh an agent may be put and still be drawn onto it.
constexpr float JoinReach = 4;
// Anything more than rounding means that somebody else has moved the object.
constexpr float MovedByOthers = 0.002f;
// Overlapping agents part by this share of their overlap a second.
constexpr float PartingRate = 8;

}  // namespace

REGISTER_TYPE(NavAgent) {
    FIELD_AS("speed", _speed);
    FIELD_AS("acceleration", _acceleration);
    FIELD_AS("stoppingDistance", _stoppingDistance);
    FIELD_AS("radius", _radius);
    METHOD(SetStopped);
    PRIORITY(-100);
}

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

bool NavAgent::IsOnMesh() {
    if (!IsActiveAndEnabled()) return false;
    const Vec2 position = Owner().Position2D();
    if (_surface && _surface->IsActiveAndEnabled() && Distance(position - _surface->Origin(), _place) < MovedByOthers) {
        return true;
    }

    const Ref<NavSurface> previous = _surface;
    Leave();
    const Ref<NavSurface> surface = NavSurface::Near(position, JoinReach);
    const auto start = surface ? surface->Mesh()->Nearest(position - surface->Origin(), JoinReach) : std::nullopt;
    if (surface != previous || !start) _destination.reset();
    if (!start) return false;

    _surface = surface;
    _surface->_agents.push_back(this);
    _route = std::make_unique<NavRoute>(surface->Mesh(), *start);
    _place = start->position;
    Owner().SetPosition(surface->Origin() + _place);
    return true;
}

void NavAgent::Leave() {
    if (_surface) std::erase(_surface->_agents, this);
    _surface = nullptr;
    _route.reset();
}

void NavAgent::OnDisable() {
    Leave();
    _destination.reset();
    _velocity = {};
    _velocityWasSet = false;
}

void NavAgent::SetDestination(Vec2 destination) {
    if (IsOnMesh()) _destination = destination - _surface->Origin();
}

Vec2 NavAgent::Destination() {
    if (!IsOnMesh() || !_destination) return Owner().Position2D();
    _route->SetGoal(*_destination);
    return _surface->Origin() + _route->Goal();
}

void NavAgent::SetVelocity(Vec2 velocity) {
    _velocity = std::isfinite(velocity.x + velocity.y) ? velocity : Vec2(0);
    _velocityWasSet = true;
}

void NavAgent::LateUpdate() {
    const float delta = Time::Delta();
    if (delta <= 0) return;
    const bool steers = !std::exchange(_velocityWasSet, false);
    if (!IsOnMesh()) {
        _velocity = {};
        return;
    }

    if (steers) _velocity = MoveTowards(_velocity, WantedVelocity(delta), _acceleration * delta);
    // One that holds still, such as a turret or an enemy taking aim, is walked round and not shoved.
    const bool yields = steers && !_stopped && _speed > 0;
    const Vec2 shove = yields ? Crowding() * std::min(PartingRate * delta, 0.5f) : Vec2(0);
    const Vec2 step = _velocity * delta + shove;
    if (step == Vec2(0)) return;

    const Vec2 wanted = _place + step;
    _route->MoveTo(wanted);
    const Vec2 reached = _route->Position();
    if (Distance(reached, wanted) > MovedByOthers) {
        const Vec2 away = Normalized(reached - wanted);
        _velocity -= away * std::min(Dot(_velocity, away), 0.f);
    }
    _place = reached;
    Owner().SetPosition(_surface->Origin() + _place);
}

Vec2 NavAgent::WantedVelocity(float delta) {
    if (_stopped || !_destination || _speed <= 0) return {};
    _route->SetGoal(*_destination);
    const NavRoute::Leg leg = _route->NextLeg();
    const float left = leg.remaining - _stoppingDistance;
    if (left <= MovedByOthers) return {};
    // No faster than it can brake from, frame by frame, within what is left.
    const float brake = _acceleration * delta / 2;
    const float safe = std::sqrt(brake * brake + 2 * _acceleration * left) - brake;
    return Normalized(leg.corner - _place) * std::min({_speed, safe, left / delta});
}

Vec2 NavAgent::Crowding() const {
    Vec2 push{};
    for (const NavAgent* other : _surface->_agents) {
        const Vec2 apart = _place - other->_place;
        const float room = _radius + other->_radius;
        if (other == this || SqrLength(apart) >= room * room) continue;
        const float distance = Length(apart);
        // Turned a little, so that two who meet head-on pass each other.
        const Vec2 direction = distance > MovedByOthers ? Rotated(apart / distance, 20) : Vec2(1, 0);
        push += direction * (room - distance);
    }
    return push;
}
