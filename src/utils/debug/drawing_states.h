#pragma once

#include "engine/core/math.h"

// Change a drawing state for a stretch of code. Calls nest: each Revert undoes the latest New that is still in force.

// Tints the controls and the text of a developer panel. With nothing to undo, Revert sets white.
namespace GuiColorManager {
void New(Color color);
void Revert();
}  // namespace GuiColorManager

// The colour of debug shapes that have none of their own. With nothing to undo, Revert sets white.
namespace GizmosColorManager {
void New(Color color);
void Revert();
}  // namespace GizmosColorManager

// Greys out the controls of a developer panel. Use it inside OnGui. With nothing to undo, Revert does nothing.
namespace GUIEnabledManager {
void New(bool enabled);
void Revert();
}  // namespace GUIEnabledManager
