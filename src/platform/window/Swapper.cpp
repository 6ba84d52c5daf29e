#include "platform/window/Swapper.h"

#include <GL/glx.h>
#include <SDL2/SDL_syswm.h>

#include <array>
#include <utility>

namespace wok {

namespace {

constexpr unsigned kRendererName = 0x1F01; // GL_RENDERER

bool offers(const char* listed, std::string_view name) {
    const std::string extensions = " " + std::string(listed ? listed : "") + " ";
    return extensions.find(" " + std::string(name) + " ") != std::string::npos;
}

std::string rendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kRendererName) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "an unknown renderer";
}

/// Mesa's drivers that draw on the CPU.
bool isSoftware(std::string_view renderer) {
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe") ||
           renderer.find("swrast") != std::string_view::npos;
}

/// Set while the changed rectangles are copied, each of which Mesa finishes before it returns: a copy that the X
/// server refuses, as when the window grew since the back buffer was last sized, ends in this flag, not the program.
bool refused = false;

int noteRefusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

/// GL and X count rows from the bottom of the drawable, which is `height` high.
std::array<int, 4> fromBottom(const Rect& area, int height) {
    const Rect r = area.wholePixels();
    return {static_cast<int>(r.x), static_cast<int>(height - r.bottom()), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

} // namespace

Swapper::Swapper(SDL_Renderer& renderer, SDL_Window& window, bool offscreen, Presenting way) : renderer_(renderer) {
    if (offscreen) {
        keepsPixels_ = true;
        description_ = "drawn offscreen";
        return;
    }
    const std::string name = rendererName();
    const bool software = isSoftware(name);
    const bool changesOnly = way == Presenting::changesOnly || (way == Presenting::byRenderer && software);
    description_ = name + (software ? " draws them on the CPU" : " draws them");
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    const EGLDisplay egl = eglGetCurrentDisplay();
    if (egl != EGL_NO_DISPLAY) {
        const char* listed = eglQueryString(egl, EGL_EXTENSIONS);
        const char* function = offers(listed, "EGL_KHR_swap_buffers_with_damage")   ? "eglSwapBuffersWithDamageKHR"
                               : offers(listed, "EGL_EXT_swap_buffers_with_damage") ? "eglSwapBuffersWithDamageEXT"
                                                                                    : nullptr;
        if (function && way != Presenting::wholeFrames)
            withDamage_ = reinterpret_cast<WithDamage>(eglGetProcAddress(function));
        const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
        EGLint behaviour = 0;
        keepsPixels_ =
            surface != EGL_NO_SURFACE && eglSurfaceAttrib(egl, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
            eglQuerySurface(egl, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
        description_ += withDamage_ ? ", and each frame is swapped naming what changed" : ", and each frame is swapped";
        return;
    }
    glx_ = SDL_GetWindowWMInfo(&window, &system) && system.subsystem == SDL_SYSWM_X11;
    if (changesOnly && glx_ &&
        offers(glXQueryExtensionsString(system.info.x11.display, DefaultScreen(system.info.x11.display)),
               "GLX_MESA_copy_sub_buffer")) {
        copy_ = reinterpret_cast<CopySubBuffer>(
            glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
        display_ = system.info.x11.display;
        drawable_ = system.info.x11.window;
        keepsPixels_ = copy_ != nullptr;
    }
    description_ += copy_ ? ", and only what changed is sent to the display"
                          : ", and each frame is swapped whole in step with the display";
}

bool Swapper::follow(SDL_Point drawable) {
    if (!glx_ || (drawable.x == buffer_.x && drawable.y == buffer_.y)) return true;
    // Mesa's CPU driver sizes the back buffer to the window again only after a swap, and what it held is lost where
    // the size changed. Elsewhere this swap only shows the last frame once more.
    SDL_RenderPresent(&renderer_);
    buffer_ = drawable;
    return false;
}

void Swapper::present(std::span<const Rect> changed, SDL_Point drawable) {
    if (copy_) {
        copy(changed, drawable);
        return;
    }
    if (!withDamage_) {
        SDL_RenderPresent(&renderer_);
        return;
    }
    SDL_RenderFlush(&renderer_);
    rectangles_.clear();
    for (const Rect& area : changed) {
        const auto r = fromBottom(area, drawable.y);
        rectangles_.insert(rectangles_.end(), r.begin(), r.end());
    }
    if (!withDamage_(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), rectangles_.data(),
                     static_cast<EGLint>(changed.size())))
        SDL_RenderPresent(&renderer_);
}

void Swapper::copy(std::span<const Rect> changed, SDL_Point drawable) {
    SDL_RenderFlush(&renderer_);
    const auto before = XSetErrorHandler(noteRefusal);
    for (const Rect& area : changed) {
        const auto [x, y, width, height] = fromBottom(area, drawable.y);
        if (!refused) copy_(display_, drawable_, x, y, width, height);
    }
    XSetErrorHandler(before);
    // The back buffer is not of the window's size after all: the next frame sizes it again.
    if (std::exchange(refused, false)) buffer_ = {};
}

} // namespace wok
