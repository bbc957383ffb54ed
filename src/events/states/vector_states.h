#pragma once

#include "engine/core/math.h"
#include "events/states/value_state.h"
#include "utils/engine/geometry/ray.h"

// A vector or quaternion that is saved as an object of its components.
template <class V>
struct StoredComponents : V {
    static void Describe(TypeInfo<StoredComponents>& type);
};

// Vectors count as the same when each component is, within rounding error.

class Vector2State final : public BasicValueState<Vec2, StoredComponents<Vec2>> {
public:
    static void Describe(TypeInfo<Vector2State>& type);
    explicit Vector2State(Vec2 initialValue = Vec2(0)) : BasicValueState(initialValue) {}
    std::string ToString() const override;

private:
    bool Same(const Vec2& stored, const Vec2& value) const override;
};

class Vector3State final : public BasicValueState<Vec3, StoredComponents<Vec3>> {
public:
    static void Describe(TypeInfo<Vector3State>& type);
    explicit Vector3State(Vec3 initialValue = Vec3(0)) : BasicValueState(initialValue) {}
    std::string ToString() const override;

private:
    bool Same(const Vec3& stored, const Vec3& value) const override;
};

// A quaternion and its negation count as different, although they are the same rotation.
class QuaternionState final : public BasicValueState<Quat, StoredComponents<Quat>> {
public:
    static void Describe(TypeInfo<QuaternionState>& type);
    explicit QuaternionState(Quat initialValue = Quat(1, 0, 0, 0)) : BasicValueState(initialValue) {}
    std::string ToString() const override;

private:
    bool Same(const Quat& stored, const Quat& value) const override;
};

struct StoredRay : Ray {
    static void Describe(TypeInfo<StoredRay>& type);
    StoredRay(Ray ray = Ray(Vec3(0), Vec3(0))) : Ray(ray) {}
};

class RayState final : public BasicValueState<Ray, StoredRay> {
public:
    static void Describe(TypeInfo<RayState>& type);
    explicit RayState(Ray initialValue = StoredRay()) : BasicValueState(initialValue) {}
    std::string ToString() const override;

private:
    bool Same(const Ray& stored, const Ray& value) const override;
};
