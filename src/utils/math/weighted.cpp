#include "utils/math/weighted.h"

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"

REGISTER_TYPE(WeightedColor) {
    FIELD(_weight);
    FIELD(_t);
}

REGISTER_TYPE(WeightedSceneObject) {
    FIELD(_weight);
    FIELD(_t);
}

Color WeightedColor::Random(std::span<const WeightedColor> list) {
    const int id = RandomID(list);
    return id < 0 ? Color::White : list[id].Value();
}
