/*
 * Resizes the screen and checks how layouts follow its shape: spacing, scale and cell size slide
 * with the aspect ratio, while a grid's column count comes from a table of ratios.
 */
#include "engine/graphics/screen.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "support/engine_test.h"

namespace {

using AspectRatio = EngineTest;

TEST_F(AspectRatio, FollowersSlideBetweenTheirExtremesAndStopThere) {
    Screen::SetSize({1440, 720});
    Step();
    const auto row = Build(R"({"rect": {}, "components": {
        "RowLayout": {},
        "SimpleAspectRatioLinearLayoutGroup": {"LayoutGroup": ".", "MinMaxSpacing": {"Min": 10, "Max": 20}},
        "SimpleAspectRatioScaler": {"UseDifferentScales": true, "MinMaxVector2": [1, 3, 2, 3]}}})");
    const auto grid = Build(R"({"rect": {}, "components": {
        "GridLayout": {},
        "SimpleAspectRatioGridCellResizer": {"GridLayoutGroup": ".", "MinMaxSize": {"Min": 100, "Max": 200}}}})");
    EXPECT_NEAR(row->GetComponent<RowLayout>()->Spacing(), 18, 1e-3f) << "at once";

    // The share runs from 0 at 4:3 to 1 at 1560:720: 16:9 gives (1.778 - 1.333) / (2.167 - 1.333)
    // = 0.533. The narrower 1280 x 1024 and the wider 2400 x 720 stop at the ends.
    const std::pair<Vec2Int, float> shapes[] = {{{1024, 768}, 0}, {{1560, 720}, 1}, {{1280, 1024}, 0}, {{1280, 720}, 0.5333f}, {{2400, 720}, 1}};
    for (const auto& [size, share] : shapes) {
        Screen::SetSize(size);
        Step();
        EXPECT_NEAR(row->GetComponent<RowLayout>()->Spacing(), 10 + 10 * share, 0.01f) << size.x;
        // MinMaxVector2 holds the smallest scale (1, 3) and then the largest (2, 3), so y stays at
        // 3.
        EXPECT_NEAR(Distance(row->LocalScale(), Vec3(1 + share, 3, 1)), 0, 0.01f) << size.x;
        EXPECT_NEAR(grid->GetComponent<GridLayout>()->CellSize().y, 100 + 100 * share, 0.01f) << size.x;
    }
}

TEST_F(AspectRatio, AGridTakesItsColumnsFromTheTableOrStaysAsDesigned) {
    // A cell is 100 wide, so the widths mean 5, 4 and 2 columns; 1280 x 800 is not in the table
    // and keeps the 2 of the design.
    const std::pair<Vec2Int, float> shapes[] = {{{1280, 720}, 500}, {{1024, 768}, 400}, {{1280, 800}, 200}};
    for (const auto& [size, width] : shapes) {
        Screen::SetSize(size);
        const auto screen = Build(R"({"template": "ui/screen", "children": [
            {"rect": {"fit": "both"}, "components": {"GridLayout": {"columns": 2}, "GridLayoutAspectController": {"_gridLayoutGroup": "."}},
             "children": [{"rect": {}}, {"rect": {}}, {"rect": {}}, {"rect": {}}, {"rect": {}}, {"rect": {}}]}]})");
        Step();
        EXPECT_EQ(RectTransform::Of(*screen->Child(0))->Size().x, width) << size.y;
    }
}

}  // namespace
