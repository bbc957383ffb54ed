/*
 * Checks geometry helpers for rectangles, lines, rays, capsules and screen projection against
 * small cases with round answers, many of them 3-4-5 triangles. Pure arithmetic uses plain tests,
 * while random points, volumes and cameras need the engine fixture. The functions that take hit
 * write the nearest or crossing point into it, so the tests check the returned value and then that
 * variable.
 */
#include <glm/mat4x4.hpp>

#include "engine/graphics/camera.h"
#include "support/engine_test.h"
#include "utils/engine/geometry/physics_2d_utils.h"
#include "utils/engine/geometry/rect_operations.h"
#include "utils/engine/geometry/volumes.h"

namespace {

using namespace QevEngineExtensions;
using namespace Qev::Physics2DUtils;
using Geometry = EngineTest;

TEST(Rectangles, AreSlicedIntoLinesAndColumns) {
    const Rect whole{0, 0, 100, 100};
    EXPECT_EQ(HorizontalSlice(whole, 1, 2), (Rect{0, 50, 100, 49}));
    // Column 1 of 4 starts at 25. Two columns are 50 wide, and 2 is taken off the far end.
    EXPECT_EQ(VerticalSlice(whole, 1, 4, 2, 4), (Rect{25, 0, 48, 100}));

    Rect rest = whole;
    // Each call cuts its strip and the gap out of rest, so the order matters. Lines also get half
    // the gap, 20 + 5 = 25 high, while columns keep their bare width. What remains starts at 20 +
    // 10 = 30 on both axes.
    EXPECT_EQ(GetLineTop(rest, 20, 10), (Rect{0, 0, 100, 25}));
    EXPECT_EQ(GetLineBottom(rest, 10, 10), (Rect{0, 85, 100, 15}));
    EXPECT_EQ(GetColumnLeft(rest, 20, 10), (Rect{0, 30, 20, 50}));
    EXPECT_EQ(GetColumnRight(rest, 10, 10), (Rect{90, 30, 10, 50}));
    EXPECT_EQ(rest, (Rect{30, 30, 50, 50}));
    // Growth is relative and keeps the centre at 55: the width doubles to 100 and the height
    // halves to 25.
    Algorithm::InflateRelative(rest, 1, -0.5f);
    EXPECT_EQ(rest, (Rect{5, 42.5f, 100, 25}));
}

TEST(Rectangles, IntersectWhenTheyTouch) {
    const Rect square{0, 0, 10, 10};
    EXPECT_EQ(Intersection(square, {10, 2, 5, 5}), (Rect{10, 2, 0, 5}));
    // Rectangles that lie apart give an empty one at the first rectangle's corner.
    EXPECT_EQ(Intersection({1, 2, 3, 3}, {20, 20, 1, 1}), (Rect{1, 2, 0, 0}));
    EXPECT_EQ(CalculateIntersectionArea(square, {8, 7, 5, 5}), 6);
    EXPECT_EQ(CalculateIntersectionArea(square, {2, 20, 2, 2}), 0);
}

TEST_F(Geometry, RandomPointsSpreadEvenlyRoundAnException) {
    const Rect square{10, 10, 10, 10};
    // The first hole is centred on x = 15 and the second lies outside the square, so in both cases
    // half of the points belong on the left. The margin of 90 is about four standard deviations
    // for 2000 draws.
    for (const Rect& hole : {Rect{12, 13, 6, 4}, Rect{12, 40, 2, 2}}) {
        int inLeftHalf = 0;
        for (int i = 0; i < 2000; ++i) {
            const Vec2 point = RandomPoint(square, hole);
            ASSERT_TRUE(Inflated(square, 0.001f).Contains(point) && !Shrink(hole, 0.001f).Contains(point));
            inLeftHalf += point.x < 15;
        }
        EXPECT_NEAR(inLeftHalf, 1000, 90);
    }
    // With no room left outside the hole, the result is the zero vector.
    EXPECT_EQ(RandomPoint(square, Inflated(square, 1)), Vec2(0, 0));
}

TEST(Lines, GiveTheirNearestPoint) {
    Vec2 hit;
    for (const auto& [point, nearest] : {std::pair{Vec2(-3, 4), Vec2(0, 0)}, {{1, 5}, {1, 0}}, {{5, 4}, {2, 0}}}) {
        EXPECT_EQ(DistanceToPoint(point, {0, 0}, {2, 0}, hit), 5);
        EXPECT_EQ(hit, nearest);
    }
    // A ray runs on past the length of its direction. With a limit of 2 it ends at (3, 1), so the
    // limit is in units and not in multiples of the direction; a line also extends backwards.
    EXPECT_EQ(DistanceToPoint({101, 4}, Ray2D({1, 1}, {7, 0}), hit), 3);
    EXPECT_EQ(hit, Vec2(101, 1));
    EXPECT_EQ(DistanceToPoint({7, 4}, Ray2D({1, 1}, {7, 0}), hit, 2), 5);
    EXPECT_EQ(DistanceToLine({-9, 4}, Ray2D({1, 1}, {7, 0}), hit), 3);
    EXPECT_EQ(DistanceToLine({4, 5}, {1, 1}, {1, 1}, hit), 5) << "a line of no length";
    EXPECT_EQ(Algorithm::DistancePointLine({3, 4, 9}, {0, 0, 0}, {0, 0, 10}), 5);
    EXPECT_EQ(Algorithm::DistanceToRay({0, 0, 0}, {0, 0, 2}, {3, 4, -9}), 5);
}

TEST(Lines, CrossAndTurn) {
    Vec2 hit;
    // The crossing lies beyond the given points, so they define endless lines. For parallel lines
    // hit receives the first point.
    EXPECT_TRUE(Intersects({1, 1}, {2, 2}, {5, 0}, {5, 1}, hit));
    EXPECT_EQ(hit, Vec2(5, 5));
    EXPECT_FALSE(Intersects({1, 1}, {2, 2}, {0, 1}, {1, 2}, hit));
    EXPECT_EQ(hit, Vec2(1, 1));
    EXPECT_FALSE(AreParellel({0, 0}, {1, 1}, {1, 1}, {0, 0}));
    EXPECT_TRUE(CCW({0, 0}, {1, 0}, {0, 1}));
    EXPECT_FLOAT_EQ(Angle({2, 1}, {1, 1}, {1, 5}), Pi / 2);
    // Both points lie in the same direction, where a cosine rounded past 1 would make acos return
    // NaN.
    EXPECT_NEAR(Angle({0.1f, 0.3f}, {0, 0}, {0.3f, 0.9f}), 0, 0.001f);
}

TEST_F(Geometry, RaysReachHeightsAndStray) {
    using namespace RayExtensions;
    const Ray falling({0, 4, 0}, {3, -4, 0});
    EXPECT_LT(Distance(GetWithYonlyFoward(falling, 0, 10), Vec3(3, 0, 0)), 1e-5f);
    // Height 8 lies behind the falling ray, so the result is 10 units forward at the height of the
    // origin.
    EXPECT_LT(Distance(GetWithYonlyFoward(falling, 8, 10), Vec3(10, 4, 0)), 1e-5f);
    EXPECT_EQ(GetWithZ(falling, 1), falling.origin);
    for (const Ray& ray : {falling, Ray({}, {0, 1, 0})}) EXPECT_LT(Distance(RandomDeviation(ray, 0).direction, ray.direction), 1e-5f);

    Vec3 widest(0);
    for (int i = 0; i < 1000; ++i) widest = glm::max(widest, glm::abs(RandomDeviation(Ray({}, {1, 0, 0}), 20).direction));
    // A deviation of 20 is spread to both sides, so the widest of 1000 draws comes close to 10
    // degrees. Upward deviation stays clearly smaller.
    EXPECT_NEAR(std::asin(widest.z) * RadToDeg, 9.8f, 0.5f);
    EXPECT_LT(widest.y, widest.z * 0.7f);
}

TEST_F(Geometry, ACapsuleGivesItsClosestPoint) {
    const auto object = Build(R"({"position": [10, 0], "components": {"CapsuleVolume": {"_radius": 1, "_height": 6}}})");
    const CapsuleVolume& capsule = *object->GetComponent<CapsuleVolume>();
    EXPECT_EQ(ColliderExtensions::SafeClosestPoint(capsule, {10.5f, 2, 0}), Vec3(10.5f, 2, 0));
    EXPECT_EQ(ColliderExtensions::SafeClosestPoint(capsule, {10, 10, 0}), Vec3(10, 3, 0));
    // The radius becomes 4, wider than half the height of 6, so the top lies at 4 instead of 3.
    object->SetLocalScale({4, 1, 1});
    EXPECT_EQ(ColliderExtensions::SafeClosestPoint(capsule, {10, 8, 0}), Vec3(10, 4, 0)) << "wider than tall";
}

TEST_F(Geometry, RadiiAreMeasuredInPixels) {
    const auto camera = Build(R"({"components": {"Camera": {}}})")->GetComponent<Camera>();
    camera->SetOrthographicSize(5);
    // Size 5 shows 10 units on a screen 720 pixels high: 72 pixels per unit, 144 for a radius of
    // 2.
    EXPECT_NEAR(GetProjectedRadiusAverageSize(*camera, {3, 1, 0}, 2), 144, 0.01f);
    // The matrix doubles w too, so the division by w cancels the scale: x = 0.5 lands at three
    // quarters of 1280, and y = -1 at the bottom.
    EXPECT_EQ(Qev::Physics2DUtils::Test(*camera, glm::mat4(2), {0.5f, -1, 0}), Vec2(960, 0));
}

}  // namespace
