/*
 * Lists the enabled surfaces, among which Near finds the ground for an agent, and builds each
 * surface's mesh from its colliders at the first request. Points are made relative to Origin()
 * before they reach the mesh, so it stays valid when the object moves. Once built, the mesh is
 * kept, and later changes to colliders do not show in it.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/core/statics.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/describe.h"

namespace {

struct EnabledSurfaces {
    std::vector<Ref<NavSurface>> list;
};

}  // namespace

REGISTER_TYPE(NavSurface) {
    FIELD_AS("area", _area);
    FIELD_AS("obstacles", _obstacles);
    FIELD_AS("clearance", _clearance);
}

Ref<NavSurface> NavSurface::Near(Vec2 point, float reach) {
    for (const auto& surface : Static<EnabledSurfaces>().list) {
        const Vec2 local = point - surface->Origin();
        // Clamping yields the rectangle's nearest point, and a point inside is 0 away. If the
        // rectangle ends at x = 10, local (13, 0) is 3 away and matches a reach of 4. The earliest
        // enabled match wins, not the nearest.
        if (Distance(local, glm::clamp(local, surface->_area.Min(), surface->_area.Max())) <= reach) return surface;
    }
    return {};
}

void NavSurface::OnEnable() { Static<EnabledSurfaces>().list.push_back(this); }

void NavSurface::OnDisable() { std::erase(Static<EnabledSurfaces>().list, this); }

void NavSurface::SetArea(const Rect& area, LayerMask obstacles) {
    _area = area;
    _obstacles = obstacles;
}

bool NavSurface::CanWalk(Vec2 from, Vec2 to, float slack) {
    const auto start = Mesh()->Nearest(from - Origin(), slack);
    const auto end = Mesh()->Nearest(to - Origin(), slack);
    return start && end && Mesh()->Connects(*start, *end);
}

const std::shared_ptr<const NavMesh>& NavSurface::Mesh() {
    if (!_mesh) {
        std::vector<Shape> obstacles;
        for (const auto& collider : Owner().GetComponentsInChildren<Collider>()) {
            // Whatever a body carries can move, and the mesh would not follow it.
            if (collider->IsEnabled() && !collider->IsTrigger() && _obstacles.Contains(collider->Owner().Layer()) &&
                !collider->Body()) {
                obstacles.push_back(collider->WorldShape().Moved(-Origin()));
            }
        }
        _mesh = std::make_shared<NavMesh>(_area.Min(), _area.Max(), obstacles, _clearance);
    }
    return _mesh;
}
