#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/gl/damage.h"

struct SDL_Window;
struct Texture;

// An SDL window with a current OpenGL ES 3 context. Headless, it needs no display and draws into a buffer of its own.
// Throws a FatalError when there is no display or no such context. The game draws on a buffer of its own, which keeps
// its picture from frame to frame, and a present shows that buffer.
class Window {
public:
    Window(Vec2Int size, bool fullscreen, bool headless);
    Window(const Window&) = delete;

    SDL_Window* Handle() const { return _window.get(); }
    // As the window system has it now.
    Vec2Int Size() const;
    void Resize(Vec2Int size);
    bool IsMinimized() const;
    int RefreshRate() const;
    void SetVSync(bool on);

    // Makes the kept buffer this size, if it is not: whether it did, and so lost its picture.
    bool KeepPicture(Vec2Int size);
    // Shows the kept buffer: only the parts that changed since it was last shown, where the window can take a part of
    // a picture (a software rasteriser under X), or all of it when none are given.
    void Present(const std::vector<PixelRect>& changed = {});
    // What the kept buffer holds.
    Texture ReadPixels(Vec2Int size) const;

private:
    struct Video {
        explicit Video(bool headless);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _headless;
    Vec2Int _bufferSize;
    Vec2Int _keptSize{0, 0};
    unsigned _framebuffer = 0, _colors = 0;

    // Copies a part of the window's back buffer to the screen without a swap, so that the back buffer keeps the
    // picture and only what changed need be copied into it.
    struct PartCopy {
        void* (*display)();
        unsigned long (*drawable)();
        void (*copy)(void* display, unsigned long drawable, int x, int y, int width, int height);
    };
    std::optional<PartCopy> _partCopy;
    bool _backBufferWhole = false;
};
