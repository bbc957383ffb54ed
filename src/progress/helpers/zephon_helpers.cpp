/*
 * Supplies the geometry, line-of-sight tests, sorting and random picks that other systems call as
 * static functions. Nothing here keeps state. The searches for a point build a candidate from a
 * random turn or direction, and two of them then pass it through CanSeeTarget.
 */
#include "progress/helpers/zephon_helpers.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/graphics/debug_draw.h"
#include "engine/physics/physics.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/ingredient_value.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/ingredient_inventory.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_recipe.h"

namespace {

// How far out a siege point lies, in radii.
constexpr float SIEGE_REACH = 4.5f;

// Zero stands for "no point", so a caller must test for it before moving anything there.
Vec2 IfVisibleFrom(Vec2 center, Vec2 point, LayerMask mask) {
    return ZephonHelpers::CanSeeTarget(center, point, mask).Result ? point : Vec2(0, 0);
}

}  // namespace

Vec2 ZephonHelpers::GetDirectionNormalized(Vec2 from, Vec2 to) { return Normalized(to - from); }

float ZephonHelpers::GetDistance(Vec2 a, Vec2 b) { return Distance(a, b); }

Vec2 ZephonHelpers::GetRandomDirection(float size) {
    const float x = Random::Range(-1.f, 1.f);
    const float y = Random::Range(-1.f, 1.f);
    return Normalized(Vec2(x, y)) * size;
}

Vec2 ZephonHelpers::Rotate2DVector(Vec2 v, float angle) { return Rotated(v, angle); }

float ZephonHelpers::Angle360(Vec2 p1, Vec2 p2, Vec2 o) {
    const Vec2 from = Normalized(p1 - o);
    const Vec2 to = Normalized(p2 - o);
    // A point that coincides with o has no direction, and the angle is then 0.
    if (SqrLength(from) == 0 || SqrLength(to) == 0) return 0;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(Clamp(Dot(from, to), -1, 1)) * RadToDeg;
    // The cross product tells the side: p1 (1, 0) and p2 (0, -1) give 90 degrees and a cross of
    // -1, hence 270. The fmod turns a full 360 into 0.
    return Cross(from, to) < 0 ? std::fmod(360 - angle, 360.f) : angle;
}

VisionRayResult ZephonHelpers::CanSeeTarget(Vec2 origin, Vec2 target, LayerMask mask, bool drawDebug) {
    // The ray ends at the target, so a wall behind it does not count.
    const CastHit hit = Physics::RayCast(origin, target - origin, Distance(origin, target), mask);
    if (drawDebug) {
        DebugDraw::Line(ToVec3(origin), ToVec3(origin + GetDirectionNormalized(origin, target)), Color::Magenta);
        if (hit) DebugDraw::Line(ToVec3(origin), ToVec3(hit.point), Color::Red);
    }
    return hit ? VisionRayResult{false, hit.point} : VisionRayResult{true, {0, 0}};
}

Vec2 ZephonHelpers::FindValidPointOnArea(Vec2 center, float radius, LayerMask mask) {
    return IfVisibleFrom(center, center + GetRandomDirection(radius), mask);
}

Vec2 ZephonHelpers::FindValidPointOnDirectionalArea(Vec2 center, Vec2 direction, float angle, float radius,
                                                    LayerMask mask) {
    // An angle of 60 turns the direction by -30 to 30 degrees.
    const float turn = Random::Range(-angle / 2, angle / 2);
    return IfVisibleFrom(center, center + Normalized(Rotated(direction, turn)) * radius, mask);
}

Vec2 ZephonHelpers::FindValidPointOnSiegingArea(Vec2 center, Vec2 direction, float angleArea, float angleSpread,
                                                float radius, LayerMask) {
    const float turn = Random::Range(-angleArea / 2, angleArea / 2);
    // Half the spread is added on the side the turn already leans to. With an area of 60 and a
    // spread of 40, a turn of 10 becomes 30 and one of -30 becomes -50; a radius of 2 puts the
    // point 9 away.
    return center + Normalized(Rotated(direction, turn + Sign(turn) * angleSpread / 2)) * radius * SIEGE_REACH;
}

std::vector<IngredientValue>& ZephonHelpers::SortIngredientsByRarity(std::vector<IngredientValue>& ingredients) {
    // Rarity decides first and the ingredient type breaks ties; lines equal in both keep their
    // order.
    std::ranges::stable_sort(ingredients, std::greater(), [](const IngredientValue& value) {
        return std::pair(value.Ingredient()->Rarity(), value.Ingredient()->IngredientType());
    });
    return ingredients;
}

std::vector<IngredientInventorySortData>& ZephonHelpers::SortIngredientsForInventory(
    std::vector<IngredientInventorySortData>& ingredients) {
    std::ranges::stable_sort(ingredients, std::greater(), &IngredientInventorySortData::Score);
    return ingredients;
}

std::vector<std::shared_ptr<RuntimeWeapon>>& ZephonHelpers::SortWeaponsByScore(
    std::vector<std::shared_ptr<RuntimeWeapon>>& weapons) {
    std::ranges::stable_sort(weapons, std::greater(), &RuntimeWeapon::SortScore);
    return weapons;
}

bool ZephonHelpers::CanCraft(Ref<WeaponRecipe> recipe) { return GlobalStatsManager::CanBeCrafted(recipe); }

int ZephonHelpers::ShareOf(size_t count, float percentage) {
    // The clamp keeps GetRandomListElements from drawing more elements than the list has.
    return ToInt(Clamp01(percentage) * static_cast<float>(count));
}

// Needs at least one element, since 0 - 1 would wrap around. Scaling by one less than the size
// keeps the index inside the list.
int ZephonHelpers::DrawIndex(size_t remaining) { return ToInt(Random::Value() * static_cast<float>(remaining - 1)); }
