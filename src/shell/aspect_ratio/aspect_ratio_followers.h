#pragma once

#include "engine/scene/component.h"
#include "progress/helpers/min_max.h"

class GridLayout;
class LinearLayout;

// The base of what slides between two designed extremes with the shape of the screen: `Min` at 4:3, `Max` at 13:6. A
// pair of vectors is written [min x, min y, max x, max y].
class AspectRatioFollower : public Component {
public:
    virtual void Refresh(float ratio) = 0;

private:
    void OnCreate() override;
};

// Scales its object.
class SimpleAspectRatioScaler : public AspectRatioFollower {
public:
    static void Describe(TypeInfo<SimpleAspectRatioScaler>& type);
    void Refresh(float ratio) override;

private:
    ::MinMax MinMax{1, 1};
    bool UseDifferentScales = false;
    Vec4 MinMaxVector2{1, 1, 1, 1};
};

// Sizes and spaces the cells of a grid.
class SimpleAspectRatioGridCellResizer : public AspectRatioFollower {
public:
    static void Describe(TypeInfo<SimpleAspectRatioGridCellResizer>& type);
    void Refresh(float ratio) override;

private:
    Ref<GridLayout> GridLayoutGroup;
    MinMax MinMaxSize;
    MinMax MinMaxSpacing;
    bool UseNonSquaredProportion = false;
    Vec4 NonSquaredMinMaxSize{0, 0, 0, 0};
    Vec4 NonSquaredMinMaxSpacing{0, 0, 0, 0};
};

// Spaces a row or a column.
class SimpleAspectRatioLinearLayoutGroup : public AspectRatioFollower {
public:
    static void Describe(TypeInfo<SimpleAspectRatioLinearLayoutGroup>& type);
    void Refresh(float ratio) override;

private:
    Ref<LinearLayout> LayoutGroup;
    MinMax MinMaxSpacing;
};
