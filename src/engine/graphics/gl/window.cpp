/*
 * Opens an SDL window with an OpenGL ES 3 context and puts a kept framebuffer between the drawing
 * and the screen. The constructor leaves that framebuffer bound but without storage, so
 * KeepPicture has to give it a size before the first draw. Present copies it to the window's back
 * buffer and shows that, by a swap or by copying only the changed parts. KeepPicture and Present
 * rely on the bindings, so code that binds another framebuffer or renderbuffer must restore them.
 */
#include "engine/graphics/gl/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/graphics/texture.h"

namespace {

constexpr const char* Title = "Velmars";

template <class Function>
Function Find(const char* name) {
    // Null when the name is not found. A pointer alone does not prove support, since GLX may
    // return one for a name it does not implement; hence the look at the extension string as well.
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Reads SDL's last error, so it must directly follow the failed call. Thrown from the constructor,
// it still lets the members built so far clean up.
[[noreturn]] void Fail(const char* what) { throw FatalError(fmt::format("{}: {}", what, SDL_GetError())); }

}  // namespace

Window::Video::Video(bool headless) {
    // An override outranks the environment and the default hint set further down, so a headless
    // run stays on the offscreen driver.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would turn Ctrl+C into a quit event that nobody polls.
    if (headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would settle for a driver that shows nothing. Wayland, which needs a runtime folder,
    // complains aloud without one. SDL_VIDEODRIVER in the environment still overrules this.
    const char* drivers = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a display; start the game from a desktop");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Vec2Int size, bool fullscreen, bool headless)
    : _video(headless),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext),
      _headless(headless) {
    // SDL uses these when it creates the window and the context, so they are set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    // The headless window is only a token: the wanted size lives in _bufferSize, which Size() then
    // returns.
    const Vec2Int shown = headless ? Vec2Int(1, 1) : size;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window.reset(SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shown.x, shown.y, flags));
    if (!_window) Fail("cannot open an OpenGL ES 3 window");
    _context.reset(SDL_GL_CreateContext(Handle()));
    if (!_context) Fail("the graphics driver does not offer OpenGL ES 3");

    // Both stay bound, and go with the context.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &_colors);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colors);
    _framebuffer = framebuffer;
    _bufferSize = size;

    // Only where GLX drives the context, and only on a software rasteriser: a GPU's copy would not wait for the
    // screen's refresh, and a swap costs it next to nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    const auto renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
    if (headless || !driver || std::strcmp(driver, "x11") != 0 || !software) return;
    const auto context = Find<void* (*)()>("glXGetCurrentContext");
    const auto extensions = Find<const char* (*)(void*, int)>("glXQueryExtensionsString");
    const PartCopy part{Find<void* (*)()>("glXGetCurrentDisplay"), Find<unsigned long (*)()>("glXGetCurrentDrawable"),
                        Find<void (*)(void*, unsigned long, int, int, int, int)>("glXCopySubBufferMESA")};
    // Under X11 the context may come from EGL instead, and then glXGetCurrentContext gives null.
    // The pointers are tested before the calls through them.
    if (!context || !extensions || !part.display || !part.drawable || !part.copy || !context() || !part.display())
        return;
    const char* offered = extensions(part.display(), 0);
    if (offered && std::strstr(offered, "GLX_MESA_copy_sub_buffer")) _partCopy = part;
}

Vec2Int Window::Size() const {
    Vec2Int size = _bufferSize;
    if (!_headless) SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

void Window::Resize(Vec2Int size) {
    _bufferSize = size;
    if (!_headless) SDL_SetWindowSize(Handle(), size.x, size.y);
}

bool Window::KeepPicture(Vec2Int size) {
    if (size == _keptSize) return false;
    // New storage holds no picture yet, so the next present must copy all of it, not only the
    // changed parts.
    _backBufferWhole = false;
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colors);
    _keptSize = size;
    return true;
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED; }

// Gives 0 when SDL cannot tell.
int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Handle()), &mode) == 0 ? mode.refresh_rate : 0;
}

// A driver that refuses leaves the pace to the frame cap.
void Window::SetVSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void Window::Present(const std::vector<PixelRect>& changed) {
    if (_headless) return glFinish();
    // Only the draw side moves to the window; the read side stays on the kept framebuffer, which
    // the blits copy from.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor would clip the blits too. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    const PixelRect whole{0, 0, _keptSize.x, _keptSize.y};
    const auto copy = [&](const PixelRect& part) {
        glBlitFramebuffer(part.left, part.bottom, part.right, part.top, part.left, part.bottom, part.right, part.top,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    if (_partCopy) {
        // Parts are enough only when the back buffer already holds the rest of the picture.
        const std::vector<PixelRect> parts = changed.empty() || !_backBufferWhole ? std::vector{whole} : changed;
        for (const PixelRect& part : parts) copy(part);
        // It flushes what was drawn first.
        for (const PixelRect& part : parts)
            _partCopy->copy(_partCopy->display(), _partCopy->drawable(), part.left, part.bottom,
                            part.right - part.left, part.top - part.bottom);
        _backBufferWhole = true;
    } else {
        // A swap leaves the back buffer undefined, so the whole picture is copied each time.
        copy(whole);
        SDL_GL_SwapWindow(Handle());
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
}

Texture Window::ReadPixels(Vec2Int size) const {
    Texture picture{size.x, size.y, std::vector<uint32_t>(static_cast<size_t>(size.x) * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.data() + static_cast<size_t>(y) * size.x; };
    // GL gives the bottom row first, so rows trade places about the middle: of 5, row 0 with 4 and
    // 1 with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}
