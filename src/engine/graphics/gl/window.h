#pragma once

#include <memory>

#include "engine/core/math.h"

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
    void Present();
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
};
