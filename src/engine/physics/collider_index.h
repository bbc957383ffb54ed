#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <bit>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

// Finds the enabled colliders near a place. Each layer has a Box2D tree of its own that is brought up to date only
// when that layer is asked about, so thousands of shots that nobody looks for cost nothing here.
class ColliderIndex {
public:
    static constexpr int LayerCount = 32;
    static constexpr size_t FewMembers = 4;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkMoved(Collider& collider);
    void BeginStep();

    const std::vector<Collider*>& Members(int layer) const { return _layers[layer].members; }
    bool HasTriggers(int layer) const { return _layers[layer].triggers > 0; }
    LayerMask Occupied() const { return _occupied; }

    // Calls `visit` for at least the colliders whose bounds touch the rectangle. It must change nothing.
    template <class Visit>
    void Query(Vec2 min, Vec2 max, LayerMask mask, const Visit& visit) {
        for (uint32_t bits = mask.bits & _occupied.bits; bits != 0; bits &= bits - 1) {
            Layer& layer = _layers[std::countr_zero(bits)];
            // A layer of a few, such as the player's, is asked about by every shot, and a look at each costs less; a
            // layer of bullets would need its tree rebuilt for every question; a swarm that has moved is cheaper to go
            // through than to refile.
            const bool lookAtEach = layer.members.size() <= FewMembers || layer.alwaysMoving > 0 ||
                                    (!layer.stale.empty() && !Refresh(layer));
            if (lookAtEach) {
                for (Collider* collider : layer.members) {
                    const Shape& shape = collider->WorldShape();
                    const Vec2 low = shape.Min(), high = shape.Max();
                    if (low.x <= max.x && low.y <= max.y && high.x >= min.x && high.y >= min.y) visit(*collider);
                }
            } else {
                TreeVisitor<Visit> visitor{layer.tree, visit};
                layer.tree.Query(&visitor, b2AABB{{min.x, min.y}, {max.x, max.y}});
            }
        }
    }

private:
    struct Layer {
        b2DynamicTree tree;
        std::vector<Collider*> members;
        std::vector<Collider*> stale;
        int triggers = 0;
        int alwaysMoving = 0;
        int scansThisStep = 0;
    };

    template <class Visit>
    struct TreeVisitor {
        const b2DynamicTree& tree;
        const Visit& visit;

        bool QueryCallback(int proxy) {
            visit(*static_cast<Collider*>(tree.GetUserData(proxy)));
            return true;
        }
    };

    // False when going through the whole layer is cheaper than updating its tree.
    static bool Refresh(Layer& layer);

    std::array<Layer, LayerCount> _layers;
    LayerMask _occupied;
};
