/*
 * Lays a transparent window over the whole screen and flips `shown` when its button is pressed.
 */
#include "platform/developer/cheat_panel.h"

#include <imgui.h>

#include "engine/graphics/screen.h"

void BeginCheatPanel(const char* name, float fontScale, float top, float size, bool& shown) {
    const float width = Screen::Width(), height = Screen::Height();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({width, height});
    ImGui::Begin(name, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::SetWindowFontScale(fontScale);
    // Starts one button width from the right edge: on a screen 1500 wide, the button runs from
    // 1400 to 1500.
    ImGui::SetCursorPos({width - width / 15, top * height});
    if (ImGui::Button("CHEATS!", {width / 15, size * height})) shown = !shown;
}
