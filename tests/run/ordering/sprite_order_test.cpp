/*
 * Checks that sprites lower on the screen get a higher sorting order, at 100 steps per unit of
 * height: moving ones follow their position, scenery is set once.
 */
#include "engine/graphics/sprite_renderer.h"
#include "run/ordering/orderable_sorting_group_entity.h"
#include "run/ordering/orderable_sprite_entity.h"
#include "support/engine_test.h"

namespace {

using SpriteOrder = EngineTest;

TEST_F(SpriteOrder, MovingSpritesAreOrderedByHeightEveryFrame) {
    Build(R"({"components": {"SpriteOrderSystem": {}}})");
    const auto walker = Build(R"({"components": {"SpriteRenderer": {}, "OrderableSpriteEntity": {
        "_orderableSpriteRenderers": [{"SpriteRenderer": ".", "TransformReference": ".", "PositionOffset": 1}]}}})");
    // The offset is added after scaling: -100 x 0.123 + 1 = -11.3 gives -11, and 12.3 + 1 = 13.3
    // gives 13.
    for (const auto& [height, order] : {std::pair(0.123f, -11), std::pair(-0.123f, 13)}) {
        walker->SetPosition(Vec2(0, height));
        Step(1);
        EXPECT_EQ(walker->GetComponent<SpriteRenderer>()->SortingOrder(), order);
    }
    Destroy(walker);
    Step(2);
}

TEST_F(SpriteOrder, SceneryIsOrderedOnce) {
    const auto boulder = Build(R"({"template": "props/planet/boulder", "position": [0, -2]})");
    Step(1);
    EXPECT_EQ(boulder->GetComponent<SortingGroup>()->SortingOrder(), 200);
    // The ordering component is gone after the first frame, but the order it set stays.
    EXPECT_FALSE(boulder->GetComponent<OrderableSortingGroupEntity>());
}

}  // namespace
