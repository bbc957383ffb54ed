/*
 * Draws random world positions from rings, rectangles and weighted groups of them. A shape picks
 * two offsets and PointAt carries them into the world by the owner's rotation and position, but
 * not its scale. A ring therefore keeps its radii whatever the scale, while a rectangle multiplies
 * the scale in through WorldSize. A collection rolls for one of its areas and lets that one draw.
 */
#include "utils/engine/layout/areas.h"

#include "engine/reflection/describe.h"
#include "utils/engine/geometry/ray.h"
#include "utils/math/weighted.h"

REGISTER_TYPE(AreaCircumference) {
    FIELD(_min);
    FIELD(_max);
}

REGISTER_TYPE(AreaRectangle) { FIELD(_size); }

REGISTER_TYPE(AreaCollection) { FIELD(_areas); }

Vec3 AreaManager::PointAt(float right, float forward) const {
    return Owner().Position() + Owner().Rotation() * Vec3(right, 0, forward);
}

Vec3 AreaCircumference::RandomPosition() const {
    const float angle = 2 * Pi * QevRandom::Value();
    const float radius = QevRandom::FloatInterval(_min, _max);
    return PointAt(std::sin(angle) * radius, std::cos(angle) * radius);
}

Vec3 AreaRectangle::RandomPosition() const {
    const float forward = QevRandom::FloatInterval(-0.5f, 0.5f);
    const float right = QevRandom::FloatInterval(-0.5f, 0.5f);
    return PointAt(WorldSize().x * right, WorldSize().y * forward);
}

Vec2 AreaRectangle::WorldSize() const { return _size * QevEngineExtensions::IgnoreY(Owner().WorldScale()); }

float AreaCollection::Area() const {
    float total = 0;
    for (const auto& area : _areas) total += area->Area();
    return total;
}

Vec3 AreaCollection::RandomPosition() const {
    const auto sizes = _areas | std::views::transform([](const auto& area) { return area->Area(); });
    // The roll falls between zero and the summed areas, so of two areas sized 1 and 3 the second
    // is taken about three times in four.
    const int index = IndexOfRoll(sizes, Area() * QevRandom::Value());
    return index < 0 ? Vec3(0) : _areas[index]->RandomPosition();
}

bool AreaCollection::IsInsideProjection(Vec3 position) const {
    return std::ranges::any_of(_areas, [position](const auto& area) { return area->IsInsideProjection(position); });
}
