#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class BoxVolume;
class Renderer;
class SceneObject;

// An upright box in the world.
struct Bounds {
    Vec3 Min() const { return center - size / 2.f; }
    Vec3 Max() const { return center + size / 2.f; }

    Vec3 center{0, 0, 0};
    Vec3 size{0, 0, 0};
};

namespace QevEngineExtensions {

// The smallest box round the renderers, each flat at its object's z; all zero when there are none.
Bounds CalculateBounds(std::span<const Ref<Renderer>> renderers);
// The same for an object and its active descendants.
Bounds CalculateBounds(const SceneObject& go);

// Fits the box to these bounds, as if its object were not turned.
void Cover(BoxVolume& box, const Bounds& bounds);
void Cover(BoxVolume& box, std::span<const Ref<Renderer>> renderers);
void Cover(BoxVolume& box, Vec3 min, Vec3 max);

}  // namespace QevEngineExtensions

namespace Algorithm {

inline Bounds MinMaxBounds(Vec3 min, Vec3 max) { return {min + (max - min) / 2.f, max - min}; }
// Moves the object's local scale into its children and its boxes, so that its own becomes 1 and they stay in place.
void BakeScale(SceneObject& t);

}  // namespace Algorithm

namespace Qev::Utils::Engine::Algorithm {
using ::Algorithm::BakeScale;
using ::Algorithm::MinMaxBounds;
}  // namespace Qev::Utils::Engine::Algorithm
