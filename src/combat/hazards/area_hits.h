#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

class Collider;
class DamageInfo;

// Hurts what lies in a circle, each collider once.
class AreaHits {
public:
    // Gives the number of hurtboxes newly struck. They are knocked away from the centre.
    int Strike(Vec2 center, float radius, LayerMask mask, const DamageInfo& info);
    // Everyone may be struck again.
    void Clear() { _colliders.clear(); }

private:
    std::vector<Ref<Collider>> _colliders;
};
