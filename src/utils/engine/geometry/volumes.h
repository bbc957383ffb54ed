#pragma once

#include "engine/scene/component.h"

// Solid shapes in three dimensions, for measuring. Physics is flat, and nothing collides with them.

// A box in its object's local space.
class BoxVolume : public Component {
public:
    static void Describe(TypeInfo<BoxVolume>& type);

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }

private:
    Vec3 _size{1, 1, 1};
    Vec3 _center{0, 0, 0};
};

// The upright capsule of a character. Its height includes the two caps.
class CapsuleVolume : public Component {
public:
    static void Describe(TypeInfo<CapsuleVolume>& type);

    Vec3 Center() const { return _center; }
    float Radius() const { return _radius; }
    float Height() const { return _height; }

private:
    Vec3 _center{0, 0, 0};
    float _radius = 0.5f;
    float _height = 2;
};

namespace ColliderExtensions {

// The centres of the two caps and the radius, in the world. The capsule's own centre is added unscaled and unturned.
void GetCapsulePoints(const CapsuleVolume& target, Vec3& bot, Vec3& top, float& radius);
// The point of the capsule nearest to `point`, which is that point itself when it lies inside.
Vec3 SafeClosestPoint(const CapsuleVolume& target, Vec3 point);

}  // namespace ColliderExtensions
