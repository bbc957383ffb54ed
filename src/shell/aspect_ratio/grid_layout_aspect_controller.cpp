/*
 * Sets a grid's constraint count at start from the first listed ratio that matches the screen.
 */
#include "shell/aspect_ratio/grid_layout_aspect_controller.h"

#include "engine/graphics/screen.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(GridLayoutAspectController) {
    FIELD(_aspectRatios);
    FIELD(_constraintSizePerAspectRatio);
    FIELD(_gridLayoutGroup);
}

void GridLayoutAspectController::OnStart() {
    const Vec2 screen(Screen::Size());
    for (size_t i = 0; i < _aspectRatios.size(); ++i) {
        // The tolerance lets 1366x768, about 1.7786, pass as 16:9.
        if (!CompareFloats(screen.x / screen.y, _aspectRatios[i], 0.01f)) continue;
        // The two lists are parallel, so each ratio needs a count at the same index.
        _gridLayoutGroup->SetConstraintCount(_constraintSizePerAspectRatio.at(i));
        return;
    }
}
