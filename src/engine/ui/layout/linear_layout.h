#pragma once

#include "engine/ui/layout/layout_group.h"

// Children in one line. Each keeps its own size, except that those whose rectangle says "grow" share what is left over
// and that "stretch" makes all of them as thick as the line.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(TypeInfo<LinearLayout>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        MarkStale();
    }
    // The last child comes first.
    bool IsReversed() const { return _reverse; }
    void SetReversed(bool reversed) {
        _reverse = reversed;
        MarkStale();
    }

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    float Measure(Items items, int axis, Vec2 inner) const override;
    void Arrange(Items items, int axis, Vec2 inner) const override;
    void ArrangeAcross(Items items, int axis, float room) const;

    int _axis;
    float _spacing = 0;
    bool _reverse = false;
    bool _stretch = false;
};

// From left to right.
class RowLayout : public LinearLayout {
public:
    static void Describe(TypeInfo<RowLayout>& type);
    RowLayout() : LinearLayout(0) {}
};

// From top to bottom.
class ColumnLayout : public LinearLayout {
public:
    static void Describe(TypeInfo<ColumnLayout>& type);
    ColumnLayout() : LinearLayout(1) {}
};
