/*
 * Runs Dear ImGui in two steps: RunPanels feeds it input and lets components build their panels,
 * and Draw later turns the finished draw data into quads of the sprite batch. Input comes from SDL
 * once a window has been seen, otherwise from the game's own pointer. ImGui counts y from the top
 * and the game from the bottom, so positions are turned over on the way in and out.
 */
#include "engine/graphics/developer_gui.h"

#include <SDL_events.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"

namespace {

// Large, because panels scale their text with the screen.
constexpr float FontPixels = 26;

// True claims the event for the panels. Releases are passed to ImGui but never claimed, so the
// game does not miss the end of a press it saw begin. The context is checked because the
// destructor destroys it without taking the filter back.
bool OfferEvent(const SDL_Event& event) {
    if (!ImGui::GetCurrentContext()) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const bool isTyping = event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT;
    const bool isPointing = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEWHEEL;
    return (isTyping && ImGui::GetIO().WantTextInput) || (isPointing && ImGui::GetIO().WantCaptureMouse);
}

void FollowInjectedMouse(ImGuiIO& io) {
    const Pointer pointer = Input::PrimaryPointer();
    io.DisplaySize = ImVec2(Screen::Width(), Screen::Height());
    // ImGui needs a time step above zero, which a frame without elapsed time would not give.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 0.001f);
    io.MousePos = ImVec2(pointer.position.x, Screen::Height() - pointer.position.y);
    io.MouseDown[0] = pointer.held;
    io.MouseWheel = Input::Wheel().y;
}

std::shared_ptr<const Texture> FontTexture() {
    unsigned char* coverage = nullptr;
    auto font = std::make_shared<Texture>();
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &font->width, &font->height);
    // The factor copies the coverage into all four bytes: 0x80 becomes 0x80808080, which is white
    // with its alpha already multiplied in.
    for (int i = 0; i < font->width * font->height; ++i) font->pixels.push_back(coverage[i] * 0x01010101u);
    return font;
}

}  // namespace

DeveloperGui::DeveloperGui() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window positions to a file.
    io.IniFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImFontConfig font;
    font.SizePixels = FontPixels;
    font.OversampleH = 1;
    io.Fonts->AddFontDefault(&font);
    io.Fonts->Build();
}

DeveloperGui::~DeveloperGui() {
    // The SDL backend keeps its data in the context, so it has to go first.
    if (_readsWindow) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void DeveloperGui::RunPanels(SDL_Window* window) {
    if (window && !_readsWindow) {
        _readsWindow = ImGui_ImplSDL2_InitForOpenGL(window, nullptr);
        Input::AddEventFilter(OfferEvent);
    }
    if (_readsWindow) {
        ImGui_ImplSDL2_NewFrame();
    } else {
        FollowInjectedMouse(ImGui::GetIO());
    }
    ImGui::NewFrame();
    // Panels may call ImGui only between NewFrame and Render.
    Static<Lifecycle>().RunGui();
    // A panel that threw has left its windows open.
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    ImGui::Render();
}

void DeveloperGui::Draw(SpriteBatch& batch) {
    const ImDrawData* panels = ImGui::GetDrawData();
    // There is no draw data until Render has run for the first time.
    if (!panels || panels->TotalVtxCount == 0) return;
    if (!_font) _font = FontTexture();

    const float height = Screen::Height();
    for (const ImDrawList* list : std::span(panels->CmdLists, panels->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // ImGui gives left, top, right and bottom. On a screen 1000 high, a clip from 100 to
            // 300 below the top becomes 700 to 900 above the bottom.
            batch.SetClip(Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y}));
            const auto corner = [&](unsigned index) {
                const ImDrawVert& vertex = list->VtxBuffer[list->IdxBuffer[command.IdxOffset + index]];
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                return SpriteBatch::Vertex{{vertex.pos.x, height - vertex.pos.y},
                                           {vertex.uv.x, 1 - vertex.uv.y},
                                           {color.x, color.y, color.z, color.w}};
            };
            for (unsigned i = 0; i < command.ElemCount; i += 3) {
                // The batch takes four corners, so a triangle repeats its last one and the other
                // half of the quad has no area.
                batch.Draw(_font, {corner(i), corner(i + 1), corner(i + 2), corner(i + 2)});
            }
        }
    }
    batch.ResetState();
}
