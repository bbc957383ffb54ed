#pragma once

#include <memory>
#include <vector>

#include "enemies/ai/vision_ray_result.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

struct IngredientInventorySortData;
class IngredientValue;
class RuntimeWeapon;
class WeaponRecipe;

// Small functions that combat, the AI and the menus share. Vectors lie in the plane of play; angles are in degrees
// and turn counter-clockwise.
class ZephonHelpers {
public:
    static Vec2 GetDirection(Vec2 from, Vec2 to) { return to - from; }
    static Vec2 GetDirectionNormalized(Vec2 from, Vec2 to);
    static float GetDistance(Vec2 a, Vec2 b);
    // Drawn from a square, so diagonals come a little more often.
    static Vec2 GetRandomDirection(float size = 1);
    static Vec2 Rotate2DVector(Vec2 v, float angle);
    // The angle from p1 to p2 as seen from o, from 0 up to 360.
    static float Angle360(Vec2 p1, Vec2 p2, Vec2 o = {0, 0});

    // Whether nothing on the mask's layers lies between the two points.
    static VisionRayResult CanSeeTarget(Vec2 origin, Vec2 target, LayerMask mask, bool drawDebug = true);

    // A random point at `radius` from the centre, or zero when a wall is in the way. The second stays within `angle`
    // around the direction.
    static Vec2 FindValidPointOnArea(Vec2 center, float radius, LayerMask mask);
    static Vec2 FindValidPointOnDirectionalArea(Vec2 center, Vec2 direction, float angle, float radius, LayerMask mask);
    // A random point on either flank: at least half of `angleSpread` off the direction, and 4.5 radii out. Walls are
    // not tested.
    static Vec2 FindValidPointOnSiegingArea(Vec2 center, Vec2 direction, float angleArea, float angleSpread,
                                            float radius, LayerMask mask);

    // That fraction of the elements, in random order. The draw is not even: the last element practically always stays
    // last.
    template <class T>
    static std::vector<T> GetRandomListElements(std::vector<T> list, float percentage) {
        std::vector<T> result;
        for (int left = ShareOf(list.size(), percentage); left > 0; --left) {
            const auto drawn = list.begin() + DrawIndex(list.size());
            result.push_back(std::move(*drawn));
            list.erase(drawn);
        }
        return result;
    }

    // Each sorts in place, highest first, and gives the same list back.
    static std::vector<IngredientValue>& SortIngredientsByRarity(std::vector<IngredientValue>& ingredients);
    static std::vector<IngredientInventorySortData>& SortIngredientsForInventory(
        std::vector<IngredientInventorySortData>& ingredients);
    static std::vector<std::shared_ptr<RuntimeWeapon>>& SortWeaponsByScore(
        std::vector<std::shared_ptr<RuntimeWeapon>>& weapons);

    // Whether the player can pay for the recipe.
    static bool CanCraft(Ref<WeaponRecipe> recipe);

private:
    static int ShareOf(size_t count, float percentage);
    static int DrawIndex(size_t remaining);
};
