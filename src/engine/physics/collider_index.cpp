/*
 * Files colliders by layer and puts off the work on a layer's tree until a query needs it. Adding
 * and moving only append to the layer's stale list, which Refresh later files into the tree,
 * unless it tells Query to go through the members instead. Each collider carries its own positions
 * in these lists and the tree, so removal needs no search.
 */
#include "engine/physics/collider_index.h"

namespace {

// Moving a leaf costs about as much as twenty overlap tests, so a few questions to a swarm are answered without a tree.
constexpr size_t Swarm = 256;
constexpr int ScansPerStep = 16;

}  // namespace

void ColliderIndex::Add(Collider& collider) {
    auto& filed = collider._filed;
    Layer& layer = _layers[filed.layer];
    filed.member = static_cast<int>(layer.members.size());
    layer.members.push_back(&collider);
    layer.triggers += filed.trigger;
    layer.alwaysMoving += filed.alwaysMoving;
    _occupied.bits |= 1u << filed.layer;
    MarkMoved(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    auto& filed = collider._filed;
    Layer& layer = _layers[filed.layer];
    // The last member takes over the leaver's position, so the order of members is not kept. If
    // the leaver is itself the last, this changes nothing.
    layer.members.back()->_filed.member = filed.member;
    layer.members[filed.member] = layer.members.back();
    layer.members.pop_back();
    if (filed.stale >= 0) {
        layer.stale.back()->_filed.stale = filed.stale;
        layer.stale[filed.stale] = layer.stale.back();
        layer.stale.pop_back();
    }
    if (filed.proxy >= 0) layer.tree.DestroyProxy(filed.proxy);
    filed.member = filed.stale = filed.proxy = -1;
    // _filed still holds what Add counted, even if the collider has become a trigger since.
    layer.triggers -= filed.trigger;
    layer.alwaysMoving -= filed.alwaysMoving;
    if (layer.members.empty()) _occupied.bits &= ~(1u << filed.layer);
}

// The collider must not be in the stale list yet: a second entry would overwrite the index of the
// first.
void ColliderIndex::MarkMoved(Collider& collider) {
    auto& stale = _layers[collider._filed.layer].stale;
    collider._filed.stale = static_cast<int>(stale.size());
    stale.push_back(&collider);
}

void ColliderIndex::BeginStep() {
    for (Layer& layer : _layers) layer.scansThisStep = 0;
}

bool ColliderIndex::Refresh(Layer& layer) {
    // With 300 stale colliders, the first 16 questions of a step scan the members and the 17th
    // refiles them all. At 256 or fewer the counter is not touched.
    if (layer.stale.size() > Swarm && layer.scansThisStep++ < ScansPerStep) return false;
    for (Collider* collider : layer.stale) {
        auto& filed = collider->_filed;
        const Shape& shape = collider->WorldShape();
        const Vec2 min = shape.Min(), max = shape.Max();
        const b2AABB bounds{{min.x, min.y}, {max.x, max.y}};
        filed.stale = -1;
        if (!bounds.IsValid()) continue;  // One lost object must not poison the tree for all.
        if (filed.proxy < 0) {
            filed.proxy = layer.tree.CreateProxy(bounds, collider);
        } else {
            layer.tree.MoveProxy(filed.proxy, bounds, {0, 0});
        }
    }
    layer.stale.clear();
    return true;
}
