/*
 * Holds the window, the sprite batch, the draw list and the developer panels in one shared object,
 * and runs it from frame hooks: the window's size is taken over in the input phase, panels run
 * after the late updates, and the picture is painted and shown in the draw phase. Window, batch
 * and panels are made on first need. The Screen functions work through the same object, so a
 * capture is painted the same way as an ordinary frame.
 */
#include "engine/graphics/screen.h"

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/developer_gui.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/gl/window.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/graphics/texture.h"
#include "engine/scene/lifecycle.h"

namespace {

constexpr int UsualRefreshRate = 60;
constexpr float DebugLinePixels = 2;

// Owns the window and all that needs it, and puts a frame together.
class Display {
public:
    // The stored size may be 0, which Present looks for to skip the frame. Elsewhere it is held at
    // 1 or more, as Paint divides by it.
    Vec2Int Size() const { return glm::max(_size, 1); }
    bool VSync() const { return _vsync; }
    int DrawCalls() const { return _batch ? _batch->DrawCalls() : 0; }

    void SetSize(Vec2Int size) {
        _size = size;
        // Before the window opens the size is only kept; Open then creates the window with it.
        if (_window) _window->Resize(Size());
    }

    void SetVSync(bool on) {
        _vsync = on;
        if (_window) _window->SetVSync(on);
    }

    int RefreshRate() {
        const int rate = _headless ? 0 : Open().RefreshRate();
        return rate > 0 ? rate : UsualRefreshRate;
    }

    // The size changes only here, so layout, input and drawing agree on it for a whole frame.
    void FollowWindow() {
        if (!_headless) _size = Open().Size();
    }

    void RunPanels() {
        if (!_gui && !Static<Lifecycle>().HasGui()) return;
        // Made the first time that something has a panel, then kept and run from then on, even
        // when nothing has one any longer.
        if (!_gui) _gui.emplace();
        _gui->RunPanels(_headless ? nullptr : Open().Handle());
    }

    int FramesDrawn() const { return _framesDrawn; }
    void ShowAgain() { _mustShow = true; }

    // A frame that looks like the last is neither drawn nor shown again: the window still shows it.
    void Present() {
        // Open comes before Paint, which uses _window without asking whether it is there.
        // Returning here leaves _mustShow set, so the request waits for a frame that can be shown.
        if (_size.x <= 0 || _size.y <= 0 || Open().IsMinimized()) return;
        const bool drawn = Paint();
        if (std::exchange(_mustShow, false)) {
            // Shows the whole picture, where the other branch passes on only the batch's damage.
            _window->Present();
        } else if (drawn) {
            _window->Present(_batch->Damage());
        }
    }

    Texture Capture() {
        Open();
        Paint();
        return _window->ReadPixels(Size());
    }

private:
    Window& Open() {
        if (!_window) {
            _window.emplace(Size(), Application::Settings().fullscreen, _headless);
            _window->SetVSync(_vsync);
        }
        return *_window;
    }

    // Whether anything changed.
    bool Paint() {
        if (!_batch) _batch.emplace();
        SpriteBatch& batch = *_batch;
        if (_window->KeepPicture(Size())) batch.DrawAllNextTime();
        const Ref<Camera> camera = Camera::Main();
        _list.Gather(camera ? camera->VisibleArea() : Rect());
        batch.BeginFrame(Size().x, Size().y, camera ? camera->BackgroundColor() : Color::Black, Time::UnscaledNow());

        if (camera) {
            batch.SetView(camera->View());
            _list.DrawWorld(batch);
            if (camera->ScreenEffect()) batch.ApplyScreenEffect(*camera->ScreenEffect());
            // Twice the orthographic size over the height is one pixel in world units: size 5 on
            // 1000 pixels gives 0.01, so lines are 0.02 thick.
            DebugDraw::Draw(batch, DebugLinePixels * 2 * camera->OrthographicSize() / Size().y);
        }

        const Vec2 half = Vec2(Size()) / 2.f;
        // The axes are half-lengths about the centre: at 800 by 600 the origin is (400, 300), so
        // the view runs from 0 to 800 and from 0 to 600, one unit to a pixel.
        batch.SetView({.x = {half.x, 0, 0}, .y = {0, half.y, 0}, .origin = ToVec3(half)});
        _list.DrawOverlays(batch);
        if (_gui) _gui->Draw(batch);
        const bool drawn = batch.EndFrame();
        _framesDrawn += drawn;
        return drawn;
    }

    bool _headless = Application::Settings().headless;
    Vec2Int _size = Application::Settings().windowSize;
    bool _vsync = true;
    int _framesDrawn = 0;
    bool _mustShow = false;
    std::optional<Window> _window;  // Before those that must go first.
    std::optional<SpriteBatch> _batch;
    std::optional<DeveloperGui> _gui;
    DrawList _list;
};

const FrameHook followWindow(Phase::Input, -100, [] { Static<Display>().FollowWindow(); });
const FrameHook runPanels(Phase::AfterLateUpdate, 100, [] { Static<Display>().RunPanels(); });
const FrameHook present(Phase::Draw, 0, [] {
    Display& display = Static<Display>();
    display.Present();
    // How much of the game needed drawing, for whoever weighs what a window costs.
    if (Application::HasQuit() && !Application::Settings().headless)
        Log::Info("{} of {} frames drawn in {:.1f} s", display.FramesDrawn(), Time::Frame(), Time::UnscaledNow());
});

}  // namespace

Vec2Int Screen::Size() { return Static<Display>().Size(); }
void Screen::SetSize(Vec2Int size) { Static<Display>().SetSize(size); }
int Screen::RefreshRate() { return Static<Display>().RefreshRate(); }
bool Screen::VSync() { return Static<Display>().VSync(); }
void Screen::SetVSync(bool on) { Static<Display>().SetVSync(on); }
Texture Screen::Capture() { return Static<Display>().Capture(); }
void Screen::SaveScreenshot(const std::string& file) { Capture().SavePng(file); }
int Screen::DrawCalls() { return Static<Display>().DrawCalls(); }
int Screen::FramesDrawn() { return Static<Display>().FramesDrawn(); }
void Screen::ShowAgain() { Static<Display>().ShowAgain(); }
