/*
 * Opens an SDL window with an OpenGL ES 3.0 context, and can replace the window while keeping the
 * context. The video system is started once, before the first window, with the attributes that
 * windows and contexts are then created from. Drawing and reading pixels both go through Bind,
 * which makes this window's context current and selects its own framebuffer.
 */
#include "engine/device/internal/gl_window.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/device/internal/gpu_waits.h"

namespace nightlark {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    // SDL keeps only its latest error, so this has to be called right after the call that failed.
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Once for the process, and for good: Mesa loses memory each time its driver is unloaded.
void StartVideo(GlWindow::Mode mode) {
    // The first window's mode therefore picks the video driver for all later ones.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return;
    }
    if (mode == GlWindow::Mode::Offscreen) {
        // The override priority beats a driver named in the environment, which the plain hint for
        // x11 below does not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt or termination signal into a quit event. This way
        // the signal ends the process as usual.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be reached without these, and trying it prints an error of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display");
    }
    // Without a display SDL falls back to this driver, and the game would run unseen.
    if (mode != GlWindow::Mode::Offscreen &&
        std::string(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw std::runtime_error("There is no display to open a window on.");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        Fail("OpenGL ES 3.0 is not available");
    }
}

}  // namespace

GlWindow::GlWindow(std::string title, Vec2 size, Mode mode)
    : _title(std::move(title)), _mode(mode) {
    StartVideo(mode);
    Reopen(size);
    _context = SDL_GL_CreateContext(Handle());
    if (!_context) {
        Fail("OpenGL ES 3.0 is not available");
    }
}

GlWindow::~GlWindow() {
    // The context goes first, while the window it is current on still exists; the window member is
    // destroyed after this body.
    SDL_GL_DeleteContext(_context);
}

Vec2 GlWindow::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    // A size of 0 would make an empty viewport and bitmap, so each side is at least 1.
    return glm::max(size, 1);
}

void GlWindow::Reopen(Vec2 size) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (_mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow(_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.x), static_cast<int>(size.y), flags);
    // A failure throws before the old window is touched, so that one stays in use.
    if (!window) {
        Fail("Could not open a window with OpenGL ES 3.0");
    }
    // The context moves to the new window before the old one is destroyed below, so its textures
    // and buffers live on. The constructor's first call has no context to move yet.
    if (_context) {
        SDL_GL_MakeCurrent(window, _context);
    }
    _window.reset(window);
}

void GlWindow::Bind() const {
    SDL_GL_MakeCurrent(Handle(), _context);
    const glm::ivec2 size = Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

Bitmap GlWindow::ReadPixels() const {
    // For as long as this lives, the reads below are left out of GpuWaits.
    const DeviceWait wait;
    Bind();
    const glm::ivec2 size = Size();
    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(size.x * size.y * 4)};
    // GL counts rows from the bottom and the bitmap starts at the top, so at a height of 720 row 0
    // is read from y 719. Four bytes a pixel also fit GL's default row alignment without padding.
    for (int row = 0; row < size.y; ++row) {
        glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &bitmap.pixels[row * size.x * 4]);
    }
    // A screen is opaque, whatever blending has left in its fourth channel.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
        bitmap.pixels[alpha] = 255;
    }
    return bitmap;
}

}  // namespace nightlark
