/*
 * Keeps an object's position, rotation and scale relative to its parent, and works out its place
 * in the world from them. The local setters compare old and new values and call MarkMoved only on
 * a real change, while the world-space setters first convert into the parent's space. MarkMoved
 * flags the cached matrix as stale, tells the listening components and goes on to the children;
 * RefreshWorld rebuilds the matrix from the parent's and clears the flag.
 */
#include <glm/gtc/quaternion.hpp>

#include <bit>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(IsRoot() ? position : _parent->InverseTransformPoint(position));
}

void SceneObject::Translate(Vec3 offset) {
    if (offset == Vec3(0)) return;
    // Under parents that are neither turned nor scaled, which is where most moving things hang, the offset is the
    // same in the parent's space.
    const Affine* parent = IsRoot() ? nullptr : &_parent->ToWorld();
    if (!parent || (parent->x == Vec3(1, 0, 0) && parent->y == Vec3(0, 1, 0) && parent->z == Vec3(0, 0, 1))) {
        return SetLocalPosition(_position + offset);
    }
    SetPosition(Position() + offset);
}

Quat SceneObject::Rotation() const { return IsRoot() ? _rotation : _parent->Rotation() * _rotation; }

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate equals the inverse only for a unit quaternion, so rotations have to stay
    // normalized; Rotate does so after each turn.
    SetLocalRotation(IsRoot() ? rotation : glm::conjugate(_parent->Rotation()) * rotation);
}

void SceneObject::Rotate(Vec3 angles) { SetLocalRotation(glm::normalize(_rotation * FromEuler(angles))); }
Vec3 SceneObject::Right() const { return Rotation() * Vec3(1, 0, 0); }
Vec3 SceneObject::Up() const { return Rotation() * Vec3(0, 1, 0); }
Vec3 SceneObject::WorldScale() const { return IsRoot() ? _scale : _parent->WorldScale() * _scale; }

// Undoes the transforms from the root downwards, and at each level in the reverse of
// RefreshWorld's order: position, rotation, then scale. Under a root at x = 10 with scale 2 and no
// turn, world x = 14 becomes (14 - 10) / 2 = 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    Vec3 point = (IsRoot() ? world : _parent->InverseTransformPoint(world)) - _position;
    if (_rotation.w != 1) point = glm::conjugate(_rotation) * point;
    // An axis scaled to zero has no inverse; 0 keeps infinities and NaN out of the result.
    for (int axis = 0; axis < 3; ++axis) point[axis] = _scale[axis] == 0 ? 0 : point[axis] / _scale[axis];
    return point;
}

void SceneObject::RefreshWorld() const {
    const glm::mat3 turn = glm::mat3_cast(_rotation);
    const Affine local{turn[0] * _scale.x, turn[1] * _scale.y, turn[2] * _scale.z, _position};
    _world = IsRoot() ? local : _parent->ToWorld() * local;
    _worldIsStale = false;
}

void SceneObject::MarkMoved() {
    // Below a stale object everything is stale already.
    if (std::exchange(_worldIsStale, true)) return;
    // Bit i stands for component i, except that bit 31 stands for every component from 31 on: with
    // 40 components it covers 31 to 39. The mask is rebuilt as the hooks run.
    uint32_t listening = 0;
    for (uint32_t bits = _movedListeners; bits != 0; bits &= bits - 1) {
        const size_t bit = std::countr_zero(bits);
        const size_t end = bit == 31 ? _components.size() : std::min(bit + 1, _components.size());
        for (size_t i = bit; i < end; ++i) {
            Component& component = *_components[i];
            if (component._usedHooks & Component::MovedHook) component.OnTransformChanged();
            // Read again after the call, so that a component whose MovedHook was cleared during it
            // drops out of the mask.
            if (component._usedHooks & Component::MovedHook) listening |= 1u << std::min<size_t>(i, 31);
        }
    }
    _movedListeners = listening;
    for (const auto& child : _children) child->MarkMoved();
}
