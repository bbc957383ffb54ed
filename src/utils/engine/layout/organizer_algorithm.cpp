/*
 * Packs a container's children along one axis in two passes. LayOut first measures every counted
 * child through its renderers' world bounds, because the total must be known before the first edge
 * can be set, and then places the children edge to edge. It works in world lengths and divides by
 * the container's scale only when it writes a local position. The organizer components call in
 * here each frame, and the two Update functions at the end run those components on demand.
 */
#include "utils/engine/layout/organizer_algorithm.h"

#include <cfloat>
#include <ranges>

#include "engine/core/statics.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/renderer.h"
#include "utils/engine/layout/base_organizer.h"

namespace Qev::Utils::Engine::Algorithm {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

// Organizers run every frame, so these keep their memory from one layout to the next.
struct Measurements {
    // For each child: its extent along the axis, and how far its own position lies from its lowest edge.
    std::vector<float> _sizesCache;
    std::vector<float> _offsetCache;
};

// Starts out inverted, so the first bounds replace both ends. If low is still above high
// afterwards, no renderer was found.
struct Extent {
    float low = FLT_MAX;
    float high = -FLT_MAX;
};

void Measure(const SceneObject& node, int axis, IgnoredObjects ignoreds, Extent& extent) {
    // Tests the node's own flag, not whether its parents are active, so the contents of an
    // inactive container can still be measured. A child that is itself switched off has no extent:
    // when inactive children count, it takes up a gap and no more.
    if (!node.IsActiveSelf() || ChildOfSomeTransform(node, ignoreds)) return;
    for (const auto& component : node.ComponentList()) {
        if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
            const Rect bounds = renderer->WorldBounds();
            extent.low = std::min(extent.low, bounds.Min()[axis]);
            extent.high = std::max(extent.high, bounds.Max()[axis]);
        }
    }
    for (const auto& child : node.ChildList()) Measure(*child, axis, ignoreds, extent);
}

// `anchor` is the share of the whole that lies below the container's position. Gives where the whole begins and ends.
Extent LayOut(SceneObject& container, int axis, float spacing, float anchor, bool countInactive, IgnoredObjects ignoreds) {
    const auto& children = container.ChildList();
    const auto isCounted = [countInactive](const SceneObject& child) { return countInactive || child.IsActive(); };
    auto& [sizes, offsets] = Static<Measurements>();
    // The buffers still hold the last container's values. Children without renderers rely on the
    // zeros written here.
    sizes.assign(children.size(), 0);
    offsets.assign(children.size(), 0);

    const float scale = container.WorldScale()[axis];
    const float gap = scale * spacing;
    // There is one gap fewer than there are children, so one is taken off in advance: sizes 2 and
    // 3 with a gap of 1 give -1 + 3 + 4 = 6.
    float total = -gap;
    for (size_t i = 0; i < children.size(); ++i) {
        if (!isCounted(*children[i])) continue;
        Extent extent;
        Measure(*children[i], axis, ignoreds, extent);
        if (extent.low <= extent.high) {
            sizes[i] = extent.high - extent.low;
            // Keeps a child whose position is not in the middle of its renderers from being
            // shifted against its neighbours.
            offsets[i] = children[i]->Position()[axis] - extent.low;
        }
        total += sizes[i] + gap;
    }

    // Keeps a container scaled to zero from causing a division by zero.
    const float divisor = Approximately(scale, 0) ? 1e-7f : scale;
    const float start = -total * anchor;
    float edge = start;
    for (size_t step = 0; step < children.size(); ++step) {
        const size_t i = axis == kX ? step : children.size() - 1 - step;  // Columns are built from the bottom.
        if (!isCounted(*children[i])) continue;
        Vec2 position(0, 0);
        // For a total of 6 and an anchor of 0.5 the first edge is -3. A child of size 2 with its
        // position in the middle has an offset of 1, so at a scale of 2 it goes to (-3 + 1) / 2 =
        // -1. The other axis stays 0, which lines the children up on the container.
        position[axis] = (edge + offsets[i]) / divisor;
        children[i]->SetLocalPosition(position);
        edge += sizes[i] + gap;
    }
    return {start, start + total};
}

}  // namespace

void HorizontalOrganizer(SceneObject& transform, float spacing, ERowAlign align, bool countInactive, IgnoredObjects ignoreds) {
    const float anchor = align == ERowAlign::Left ? 0 : align == ERowAlign::Right ? 1 : 0.5f;
    const Extent row = LayOut(transform, kX, spacing, anchor, countInactive, ignoreds);
    const Vec3 origin = transform.Position();
    // LayOut's ends are relative to the container, so its position is added to show the row in the
    // world.
    DebugDraw::Line(origin + Vec3(row.low, 0.1f, 0), origin + Vec3(row.high, 0.1f, 0), Color::Red);
}

void VerticalOrganizer(SceneObject& transform, float spacing, EVerticalAlign align, bool countInactive, IgnoredObjects ignoreds) {
    // The anchor is the share lying below the container: Top hangs the whole column beneath it,
    // Bottom stands it on top.
    const float anchor = align == EVerticalAlign::Bottom ? 0 : align == EVerticalAlign::Top ? 1 : 0.5f;
    LayOut(transform, kY, spacing, anchor, countInactive, ignoreds);
}

bool ChildOfSomeTransform(SearchOrigin object, IgnoredObjects ignoreds) {
    return std::ranges::any_of(ignoreds, [&](const auto& ignored) { return TransformExtensions::Contains(ignored, object.Node()); });
}

void UpdateChildrenOrganizers(SceneObject& go) {
    const auto organizers = go.GetComponentsInChildren<BaseOrganizer>(Search::IncludeInactive);
    // An outer organizer measures what the inner ones have placed, so the inner ones must be
    // finished first.
    for (const auto& organizer : std::views::reverse(organizers)) organizer->UpdateOrganization();
}

void UpdateParentOrganizers(SceneObject& go) {
    for (const auto& organizer : go.GetComponentsInParent<BaseOrganizer>(Search::IncludeInactive)) {
        organizer->UpdateOrganization();
    }
}

}  // namespace Qev::Utils::Engine::Algorithm
