#pragma once

#include "engine/ui/layout/layout_group.h"

// Children in cells of one size, row by row from the top left. A row holds as many as fit, unless "columns" or "rows"
// fixes a count.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeInfo<GridLayout>& type);

    Vec2 CellSize() const { return _cell; }
    void SetCellSize(Vec2 size) {
        _cell = size;
        MarkStale();
    }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) {
        _spacing = spacing;
        MarkStale();
    }
    // The number of rows if that is what the grid fixes, else of columns.
    void SetConstraintCount(int count) {
        (_rows > 0 ? _rows : _columns) = count;
        MarkStale();
    }

private:
    float Measure(Items items, int axis, Vec2 inner) const override;
    void Arrange(Items items, int axis, Vec2 inner) const override;
    int ColumnsFor(int count, float width) const;

    Vec2 _cell{100, 100};
    Vec2 _spacing{0, 0};
    int _columns = 0;
    int _rows = 0;
};
