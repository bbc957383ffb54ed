/*
 * Sizes and places equal cells. Measure and Arrange both take their column count from ColumnsFor,
 * so that the room asked for matches the cells laid out.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(GridLayout) {
    BASE(LayoutGroup);
    FIELD_AS("cell", _cell);
    FIELD_AS("spacing", _spacing);
    FIELD_AS("columns", _columns);
    FIELD_AS("rows", _rows);
}

float GridLayout::Measure(Items items, int axis, Vec2 inner) const {
    const int count = static_cast<int>(items.size());
    if (count == 0) return 0;
    const int columns = ColumnsFor(count, inner.x);
    // Rows are rounded up: 7 items in 3 columns need 3.
    const int cells = axis == 0 ? columns : (count + columns - 1) / columns;
    // There is one gap fewer than cells: 3 cells of 100 with a spacing of 10 take 320.
    return cells * (_cell[axis] + _spacing[axis]) - _spacing[axis];
}

void GridLayout::Arrange(Items items, int axis, Vec2 inner) const {
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsFor(count, inner.x);
    const float lead = Lead(inner[axis] - Measure(items, axis, inner), axis);
    for (int i = 0; i < count; ++i) {
        const int cell = axis == 0 ? i % columns : i / columns;
        Put(*items[i], axis, lead + cell * (_cell[axis] + _spacing[axis]), _cell[axis]);
    }
}

int GridLayout::ColumnsFor(int count, float width) const {
    constexpr float Slack = 0.01f;  // For a grid that was fitted to exactly its cells.
    // A fixed column count wins over a row count. Two rows for 7 items make 4 columns.
    const int columns = _columns > 0 ? _columns
                        : _rows > 0  ? (count + _rows - 1) / _rows
                                     : FloorToInt((width + _spacing.x + Slack) / (_cell.x + _spacing.x));
    // Even a grid that is too narrow keeps one column, which also prevents a division by zero.
    return Clamp(columns, 1, count);
}
