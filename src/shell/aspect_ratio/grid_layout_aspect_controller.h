#pragma once

#include <vector>

#include "engine/scene/component.h"

class GridLayout;

// Picks a grid's fixed number of columns or rows from a table of screen shapes, once, when it starts. On a screen that
// is not in the table the grid stays as designed.
class GridLayoutAspectController : public Component {
public:
    static void Describe(TypeInfo<GridLayoutAspectController>& type);

    static bool CompareFloats(float a, float b, float precision) { return std::abs(a - b) <= precision; }

private:
    void OnStart() override;

    std::vector<float> _aspectRatios{16.f / 9, 4.f / 3};
    std::vector<int> _constraintSizePerAspectRatio{5, 4};
    Ref<GridLayout> _gridLayoutGroup;
};
