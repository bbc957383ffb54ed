/*
 * Measures renderers as one world-space box, fits box volumes to such a box, and folds an object's
 * scale into what it holds. The world box becomes a local size and centre through the position and
 * scale of the volume's object. The overloads that take renderers or corners first build a Bounds
 * and then go through the one that takes it.
 */
#include "utils/engine/geometry/bounds.h"

#include <cfloat>

#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "utils/engine/geometry/volumes.h"

namespace QevEngineExtensions {

Bounds CalculateBounds(std::span<const Ref<Renderer>> renderers) {
    if (renderers.empty()) return {};
    // Starting inside out lets the first renderer replace both corners, which is why an empty list
    // has to leave earlier.
    Vec3 low(FLT_MAX);
    Vec3 high(-FLT_MAX);
    for (const Ref<Renderer>& renderer : renderers) {
        const Rect area = renderer->WorldBounds();
        const float z = renderer->Owner().Position().z;
        low = glm::min(low, ToVec3(area.Min(), z));
        high = glm::max(high, ToVec3(area.Max(), z));
    }
    return Algorithm::MinMaxBounds(low, high);
}

Bounds CalculateBounds(const SceneObject& go) {
    return go.IsActiveSelf() ? CalculateBounds(go.GetComponentsInChildren<Renderer>()) : Bounds{};
}

void Cover(BoxVolume& box, const Bounds& bounds) {
    Vec3 scale = box.Owner().WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis scaled to zero counts as 1, since the divisions below would otherwise be by
        // zero.
        if (Approximately(scale[axis], 0)) scale[axis] = 1;
    }
    box.SetSize(bounds.size / scale);
    // With the object at x = 10 and scale 2, bounds centred on 14 and 6 wide give a local centre
    // of 2 and a size of 3.
    box.SetCenter((bounds.center - box.Owner().Position()) / scale);
}

void Cover(BoxVolume& box, std::span<const Ref<Renderer>> renderers) { Cover(box, CalculateBounds(renderers)); }

void Cover(BoxVolume& box, Vec3 min, Vec3 max) { Cover(box, Algorithm::MinMaxBounds(min, max)); }

}  // namespace QevEngineExtensions

void Algorithm::BakeScale(SceneObject& t) {
    const Vec3 scale = t.LocalScale();
    // Only direct children change, as deeper ones inherit through them: under a scale of 2, a
    // child at 3 with scale 1 goes to 6 with scale 2.
    for (const Ref<SceneObject>& child : t.Children()) {
        child->SetLocalScale(scale * child->LocalScale());
        child->SetLocalPosition(scale * child->LocalPosition());
    }
    for (const Ref<BoxVolume>& box : t.GetComponents<BoxVolume>()) {
        box->SetSize(scale * box->Size());
        box->SetCenter(scale * box->Center());
    }
    for (const Ref<BoxCollider>& box : t.GetComponents<BoxCollider>()) {
        box->SetSize(ToVec2(scale) * box->Size());
        box->SetOffset(ToVec2(scale) * box->Offset());
    }
    t.SetLocalScale({1, 1, 1});
}
