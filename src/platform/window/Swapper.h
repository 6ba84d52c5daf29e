// Brings each painted frame to the window. Without a graphics card, where every pixel sent costs the CPU, it sends only
// the rectangles that changed: through GLX by copying them out of the back buffer, which is then never swapped and so
// keeps its pixels; through EGL by a swap that names them. On a graphics card it swaps every frame in step with the
// display, so that nothing tears. It tells whether what is painted stays on the screen, so that a frame need paint
// only what changed: SDL's offscreen driver draws into a single buffer that is never swapped, and EGL is asked to keep
// it.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/window/Sdl.h"
#include "platform/window/Window.h"

#include <EGL/egl.h>

#include <span>
#include <string>
#include <vector>

struct _XDisplay;

namespace wok {

class Swapper {
public:
    Swapper(SDL_Renderer& renderer, SDL_Window& window, bool offscreen, Presenting way);

    bool keepsPixels() const { return keepsPixels_; }
    /// One line for the trace: which renderer draws, and how its frames reach the window.
    const std::string& description() const { return description_; }

    /// Before a frame is painted: makes the back buffer follow the size of the drawable. False where what it held is
    /// lost, so that the frame must be painted whole.
    bool follow(SDL_Point drawable);
    /// Brings the frame to the window; `changed` are in the drawable's pixels.
    void present(std::span<const Rect> changed, SDL_Point drawable);

private:
    using WithDamage = EGLBoolean (*)(EGLDisplay, EGLSurface, const EGLint*, EGLint);
    using CopySubBuffer = void (*)(_XDisplay*, unsigned long, int, int, int, int);

    void copy(std::span<const Rect> changed, SDL_Point drawable);

    SDL_Renderer& renderer_;
    bool keepsPixels_ = false;
    std::string description_;
    WithDamage withDamage_ = nullptr;
    std::vector<EGLint> rectangles_;
    CopySubBuffer copy_ = nullptr;
    _XDisplay* display_ = nullptr;
    unsigned long drawable_ = 0;
    /// Whether frames reach the window through GLX.
    bool glx_ = false;
    /// The size of the back buffer where it is known: Mesa sizes it again to the window only after a swap.
    SDL_Point buffer_{};
};

} // namespace wok
