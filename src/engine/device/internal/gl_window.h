// An SDL window with a GL ES 3.0 context, on the screen or off it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/bitmap.h"
#include "engine/base/math.h"

namespace nightlark {

class GlWindow {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Throws `std::runtime_error` with one line when there is no display or no GL.
    GlWindow(std::string title, Vec2 size, Mode mode);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return _window.get(); }
    /// In pixels.
    Vec2 Size() const;
    /// Replaces the window and keeps the context, since an offscreen surface cannot change its
    /// size.
    void Reopen(Vec2 size);

    /// Makes the context current, with the window as its target.
    void Bind() const;
    Bitmap ReadPixels() const;

private:
    std::string _title;
    Mode _mode;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    SDL_GLContext _context = nullptr;
};

}  // namespace nightlark
