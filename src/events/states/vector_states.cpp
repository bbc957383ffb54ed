#include "events/states/vector_states.h"

#include "engine/reflection/describe.h"

template <class V>
void StoredComponents<V>::Describe(TypeInfo<StoredComponents>& type) {
    FIELD(x);
    FIELD(y);
    if constexpr (V::length() > 2) FIELD(z);
    if constexpr (V::length() > 3) FIELD(w);
}

REGISTER_TYPE(Vector2State) { FIELD(_value); }
REGISTER_TYPE(Vector3State) { FIELD(_value); }
REGISTER_TYPE(QuaternionState) { FIELD(_value); }

bool Vector2State::Same(const Vec2& stored, const Vec2& value) const {
    return Approximately(stored.x, value.x) && Approximately(stored.y, value.y);
}

std::string Vector2State::ToString() const { return Format("V2S({0})", Value()); }

bool Vector3State::Same(const Vec3& stored, const Vec3& value) const {
    return Approximately(stored.x, value.x) && Approximately(stored.y, value.y) && Approximately(stored.z, value.z);
}

std::string Vector3State::ToString() const { return Format("V3S({0})", Value()); }

bool QuaternionState::Same(const Quat& stored, const Quat& value) const {
    return stored.x * value.x + stored.y * value.y + stored.z * value.z + stored.w * value.w > 0.999999f;
}

std::string QuaternionState::ToString() const {
    return Format("QS(({0:F5}, {1:F5}, {2:F5}, {3:F5}))", _value.x, _value.y, _value.z, _value.w);
}
