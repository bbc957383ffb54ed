/*
 * Places children one after another along `_axis`. Measure adds up sizes along the line and takes
 * the largest across it. Arrange shares out the room along the line and leaves the other axis to
 * ArrangeAcross. Row and column differ just in the axis they pass up.
 */
#include "engine/ui/layout/linear_layout.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(LinearLayout) {
    BASE(LayoutGroup);
    FIELD_AS("spacing", _spacing);
    FIELD_AS("reverse", _reverse);
    FIELD_AS("stretch", _stretch);
}

REGISTER_TYPE(RowLayout) { BASE(LinearLayout); }

REGISTER_TYPE(ColumnLayout) { BASE(LinearLayout); }

float LinearLayout::Measure(Items items, int axis, Vec2) const {
    float total = 0;
    for (const RectTransform* item : items)
        total = axis == _axis ? total + SizeOf(*item, axis) : std::max(total, SizeOf(*item, axis));
    // The check for no items also keeps the unsigned `size() - 1` from wrapping round.
    return axis == _axis && !items.empty() ? total + _spacing * (items.size() - 1) : total;
}

void LinearLayout::Arrange(Items items, int axis, Vec2 inner) const {
    if (axis != _axis) return ArrangeAcross(items, axis, inner[axis]);

    // With 270 to fill, spacing 10, one item of 50 and two that grow by 1 and 3, 200 is spare and
    // those two get 50 and 150.
    float spare = inner[axis] - _spacing * (items.size() - 1);
    float growth = 0;
    for (const RectTransform* item : items) {
        growth += GrowthOf(*item);
        if (GrowthOf(*item) <= 0) spare -= SizeOf(*item, axis);
    }

    // Growing items use up the spare room, so Lead has a say just where nothing grows or nothing
    // is left over.
    float start = growth > 0 && spare > 0 ? 0 : Lead(spare, axis);
    for (size_t i = 0; i < items.size(); ++i) {
        RectTransform& item = *items[_reverse ? items.size() - 1 - i : i];
        const float size = GrowthOf(item) > 0 ? std::max(spare, 0.f) * GrowthOf(item) / growth : SizeOf(item, axis);
        Put(item, axis, start, size);
        start += size + _spacing;
    }
}

void LinearLayout::ArrangeAcross(Items items, int axis, float room) const {
    for (RectTransform* item : items) {
        float size = SizeOf(*item, axis);
        // A text that has no width of its own wraps at the column's edge.
        if (_stretch || (axis == 0 && size > room && room > 0 && !HasOwnSize(*item, axis))) size = room;
        Put(*item, axis, Lead(room - size, axis), size);
    }
}
