/*
 * Keeps a stack of earlier values for three drawing states: the tint of the ImGui style, the gizmo
 * colour, and whether ImGui controls are enabled. New saves the value in force and applies its
 * own, and Revert pops the last saved value and applies that. The stacks are shared by all
 * callers, so each New needs its own Revert, in reverse order.
 */
#include "utils/debug/drawing_states.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <vector>

#include "engine/core/statics.h"
#include "engine/graphics/debug_draw.h"

namespace {

struct GuiColors {
    std::vector<Color> _colors;
    Color current = Color::White;
};
struct GizmoColors {
    std::vector<Color> _colors;
};
struct GuiEnables {
    std::vector<bool> _enables;
};

template <class T>
T PopOr(std::vector<T>& stack, T fallback) {
    if (stack.empty()) return fallback;
    const T top = stack.back();
    stack.pop_back();
    return top;
}

void SetGuiTint(Color tint) {
    // Stored even without an ImGui context, so that nested calls still save and restore the right
    // tint.
    Static<GuiColors>().current = tint;
    if (!ImGui::GetCurrentContext()) return;
    // Multiplies a freshly built style, not the live one, so tints replace each other instead of
    // piling up: 0.8 under a tint of 0.5 gives 0.4 however often it is set. Colours written to the
    // live style by other code are overwritten.
    const ImGuiStyle plain;
    for (int i = 0; i < ImGuiCol_COUNT; ++i) {
        const ImVec4 base = plain.Colors[i];
        ImGui::GetStyle().Colors[i] = ImVec4(base.x * tint.r, base.y * tint.g, base.z * tint.b, base.w * tint.a);
    }
}

bool IsGuiEnabled() { return !(ImGui::GetCurrentContext()->CurrentItemFlags & ImGuiItemFlags_Disabled); }

void SetGuiEnabled(bool enabled) {
    // ImGui needs BeginDisabled and EndDisabled in pairs, so they are called only when the state
    // changes.
    if (enabled == IsGuiEnabled()) return;
    if (enabled) {
        ImGui::EndDisabled();
    } else {
        ImGui::BeginDisabled();
    }
}

}  // namespace

void GuiColorManager::New(Color color) {
    GuiColors& state = Static<GuiColors>();
    state._colors.push_back(state.current);
    SetGuiTint(color);
}

void GuiColorManager::Revert() { SetGuiTint(PopOr(Static<GuiColors>()._colors, Color::White)); }

void GizmosColorManager::New(Color color) {
    Static<GizmoColors>()._colors.push_back(DebugDraw::GizmoColor());
    DebugDraw::SetGizmoColor(color);
}

void GizmosColorManager::Revert() { DebugDraw::SetGizmoColor(PopOr(Static<GizmoColors>()._colors, Color::White)); }

void GUIEnabledManager::New(bool enabled) {
    if (!ImGui::GetCurrentContext()) return;
    Static<GuiEnables>()._enables.push_back(IsGuiEnabled());
    SetGuiEnabled(enabled);
}

void GUIEnabledManager::Revert() {
    if (ImGui::GetCurrentContext()) SetGuiEnabled(PopOr(Static<GuiEnables>()._enables, IsGuiEnabled()));
}
