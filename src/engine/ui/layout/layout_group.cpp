/*
 * Holds what layouts have in common: padding, alignment and the placing of a child. An enabled
 * group enters itself in its rectangle's _layout, through which LayoutPass finds it, and each
 * change marks the canvas stale.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_codecs.h"

REGISTER_TYPE(LayoutGroup) {
    FIELD_AS("padding", _padding);
    FIELD_AS("align", _align);
}

void LayoutGroup::SetPadding(Insets padding) {
    _padding = padding;
    MarkStale();
}

void LayoutGroup::SetAlignment(Alignment alignment) {
    _align = alignment;
    MarkStale();
}

void LayoutGroup::MarkStale() const { Canvas::MarkLayoutStale(Owner()); }

float LayoutGroup::SizeOf(const RectTransform& item, int axis) {
    return item._drivenSize[axis].value_or(item._size[axis]);
}

// An alignment of 1 along y means the top, so no spare room goes before the items there.
float LayoutGroup::Lead(float spare, int axis) const { return spare * (axis == 0 ? _align.at.x : 1 - _align.at.y); }

void LayoutGroup::Put(RectTransform& item, int axis, float start, float size) const {
    item.FixDefaults();
    item._drivenSize[axis] = size;
    const Vec2 pivot = item.Pivot();
    // The slot is the pivot's place, counted from the left or down from the top. Padding 10, start
    // 20, size 100 and pivot 0.5 give 80 along x and -80 along y.
    const float slot =
        axis == 0 ? _padding.low.x + start + size * pivot.x : -(_padding.high.y + start + size * (1 - pivot.y));
    // The size is already written by now; only the move is skipped.
    if (item._slot[axis] == slot) return;

    item._slot[axis] = slot;
    item._anchors->min[axis] = item._anchors->max[axis] = axis == 0 ? 0 : 1;
    item._at[axis] = slot;
    item._placed[axis] = item.Owner().LocalPosition()[axis];
}

void LayoutGroup::OnCreate() { RectTransform::Of(Owner()); }

void LayoutGroup::OnEnable() {
    RectTransform::Of(Owner())->_layout = this;
    MarkStale();
}

void LayoutGroup::OnDisable() {
    if (RectTransform* rect = RectTransform::Find(Owner())) rect->_layout = nullptr;
    MarkStale();
}
