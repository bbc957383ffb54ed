#pragma once

// Opens the clear window over the whole screen in which a cheat panel draws, at the given font scale, with the
// "CHEATS!" button at its right edge that shows or hides the panel. `top` and `size` place that button, as fractions
// of the screen's height. End the window with ImGui::End().
void BeginCheatPanel(const char* name, float fontScale, float top, float size, bool& shown);
