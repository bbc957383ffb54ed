/*
 * Changes what a hierarchy is drawn in front of, by sorting layer, by sorting order or by depth.
 * The order and depth functions find the range the hierarchy covers now and shift all of it by one
 * amount, which keeps the differences inside it. RendererSortingSetter copies its two fields to
 * its renderer when they change, so the functions that shift orders must treat it together with
 * the renderers.
 */
#include "utils/engine/layout/render_order.h"

#include <climits>

#include "engine/graphics/renderer.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(RendererSortingSetter) {
    FIELD(_sortingLayer);
    FIELD(_sortingOrder);
}

void RendererSortingSetter::Update() {
    // Compares with the value last written, not with the renderer's own, so an order set on the
    // renderer elsewhere stays until this field changes.
    if (_sortingOrder != _lastSettedSortingOrder) {
        Attached()->SetSortingOrder(_sortingOrder);
        _lastSettedSortingOrder = _sortingOrder;
    }
    if (_sortingLayer != _lastSettedSortingLayer) {
        Attached()->SetSortingLayerName(_sortingLayer);
        _lastSettedSortingLayer = _sortingLayer;
    }
}

namespace Algorithm {
namespace {

constexpr float kDepthGap = 0.1f;

// Takes in the position of each node, with or without a renderer. The size of what is drawn there
// does not count.
void WidenDepthRange(const SceneObject& node, float& min, float& max) {
    min = std::min(min, node.Position().z);
    max = std::max(max, node.Position().z);
    for (const auto& child : node.ChildList()) WidenDepthRange(*child, min, max);
}

}  // namespace

void SetLayer(SceneObject& go, std::string_view layer) { SetLayer(go, Layers::SortingLayerIndex(layer)); }

void SetLayer(SceneObject& go, int layerID) {
    for (const auto& renderer : go.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) renderer->SetSortingLayer(layerID);
}

void SetSortingOrderUpTo(SceneObject& go, int order, int& minOrder, int& maxOrder) {
    const auto renderers = go.GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    const auto setters = go.GetComponentsInChildren<RendererSortingSetter>(Search::IncludeInactive);
    int low = INT_MAX;
    int high = INT_MIN;
    const auto widen = [&](int each) {
        low = std::min(low, each);
        high = std::max(high, each);
    };
    for (const auto& renderer : renderers) widen(renderer->SortingOrder());
    for (const auto& setter : setters) widen(setter->_sortingOrder);

    // In 64 bits, since the ends are still the extremes of an int when there is nothing to sort.
    const auto shifted = [delta = int64_t{order} + 1 - low](int each) { return static_cast<int>(each + delta); };
    // Orders 3, 5 and 8 with `order` 10 give a delta of 10 + 1 - 3 = 8 and become 11, 13 and 16,
    // so 11 and 16 are handed back.
    minOrder = shifted(low);
    maxOrder = shifted(high);
    for (const auto& renderer : renderers) renderer->SetSortingOrder(shifted(renderer->SortingOrder()));
    // Without this, a setter would keep its old number and could write it over the shifted order
    // at a later update.
    for (const auto& setter : setters) setter->_sortingOrder = shifted(setter->_sortingOrder);
}

void SetSortingOrderUpTo(SceneObject& go, int order) {
    int minOrder = 0;
    int maxOrder = 0;
    SetSortingOrderUpTo(go, order, minOrder, maxOrder);
}

void SetZBefore(SceneObject& go, float z, float& min, float& max) {
    float low = go.Position().z;
    float high = low;
    WidenDepthRange(go, low, high);
    // With nodes from z 2 to z 5 and a target of 0, the shift is 0 - 0.1 - 5 = -5.1, and the range
    // becomes -3.1 to -0.1.
    const float shift = z - kDepthGap - high;
    min = low + shift;
    max = high + shift;
    // Moving the top object carries its descendants along, so they must not be shifted as well.
    go.SetPosition(go.Position() + Vec3(0, 0, shift));
}

void SetZBefore(SceneObject& go, float z) {
    float min = 0;
    float max = 0;
    SetZBefore(go, z, min, max);
}

}  // namespace Algorithm
