/*
 * Defines how vector, quaternion and ray states are saved, compared and printed. The Same
 * overrides decide whether a set value counts as a change: one judged the same is neither stored
 * nor announced by the base class's Setter. Saving goes through records that list the components
 * by name.
 */
#include "events/states/vector_states.h"

#include "engine/reflection/describe.h"

template <class V>
void StoredComponents<V>::Describe(TypeInfo<StoredComponents>& type) {
    FIELD(x);
    FIELD(y);
    // Decided at compile time, so a type without z or w never has to name them.
    if constexpr (V::length() > 2) FIELD(z);
    if constexpr (V::length() > 3) FIELD(w);
}

REGISTER_TYPE(Vector2State) { FIELD(_value); }
REGISTER_TYPE(Vector3State) { FIELD(_value); }
REGISTER_TYPE(QuaternionState) { FIELD(_value); }
REGISTER_TYPE(RayState) { FIELD(_value); }

REGISTER_TYPE(StoredRay) {
    FIELD(origin);
    FIELD(direction);
}

namespace {

bool SameComponents(Vec3 a, Vec3 b) { return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z); }

}  // namespace

bool Vector2State::Same(const Vec2& stored, const Vec2& value) const { return SameComponents(ToVec3(stored), ToVec3(value)); }

std::string Vector2State::ToString() const { return Format("V2S({0})", Value()); }

bool Vector3State::Same(const Vec3& stored, const Vec3& value) const { return SameComponents(stored, value); }

std::string Vector3State::ToString() const { return Format("V3S({0})", Value()); }

bool QuaternionState::Same(const Quat& stored, const Quat& value) const {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // so this threshold lets turns of less than about 0.16 degrees pass as the same.
    return stored.x * value.x + stored.y * value.y + stored.z * value.z + stored.w * value.w > 0.999999f;
}

std::string QuaternionState::ToString() const {
    return Format("QS(({0:F5}, {1:F5}, {2:F5}, {3:F5}))", _value.x, _value.y, _value.z, _value.w);
}

bool RayState::Same(const Ray& stored, const Ray& value) const {
    return SameComponents(stored.origin, value.origin) && SameComponents(stored.direction, value.direction);
}

std::string RayState::ToString() const { return Format("V2S(Origin: {0}, Dir: {1})", _value.origin, _value.direction); }
