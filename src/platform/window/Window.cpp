#include "platform/window/Window.h"

#include "platform/Runtime.h"
#include "platform/system/HushedStderr.h"
#include "platform/system/Summons.h"
#include "platform/window/GpuPainter.h"
#include "platform/window/Input.h"
#include "platform/window/Swapper.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xutil.h>

namespace wok {

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// When drawing falls behind, logic catches up by this many frames at once; time beyond that is dropped.
constexpr int kMostCatchUpFrames = 30;
constexpr Milliseconds kHiddenNap{100};

std::runtime_error sdlFault(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

struct Video {
    explicit Video(bool offscreen) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
            // Nothing polls for the event that Ctrl-C would become.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        const HushedStderr hushed;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlFault("no display");
        // With no display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no display to open a window on");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Where a window of this size is put on the first display: where it asks for the full screen, on all of it, because
/// without a window manager nobody carries out that wish; else centred, and no larger than the usable part.
SDL_Rect placeOf(const WindowOptions& options) {
    SDL_Rect usable{0, 0, options.size.width, options.size.height};
    if (options.offscreen) return usable;
    if (options.fullscreen) {
        SDL_GetDisplayBounds(0, &usable);
        return usable;
    }
    SDL_GetDisplayUsableBounds(0, &usable);
    const int width = std::min(options.size.width, usable.w);
    const int height = std::min(options.size.height, usable.h);
    return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

/// Shrinks and moves the window until its frame too is within the usable part of the display. False while the frame
/// is not known: a window manager adds it only after the window is shown, and without one there is none.
bool keepFrameOnScreen(SDL_Window& window) {
    SDL_Rect usable;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(&window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0 ||
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(&window), &usable) != 0)
        return false;
    SDL_Rect place;
    SDL_GetWindowPosition(&window, &place.x, &place.y);
    SDL_GetWindowSize(&window, &place.w, &place.h);
    const int width = std::min(place.w, usable.w - left - right);
    const int height = std::min(place.h, usable.h - top - bottom);
    const int x = std::clamp(place.x, usable.x + left, usable.x + usable.w - right - width);
    const int y = std::clamp(place.y, usable.y + top, usable.y + usable.h - bottom - height);
    if (width != place.w || height != place.h) SDL_SetWindowSize(&window, width, height);
    if (x != place.x || y != place.y) SDL_SetWindowPosition(&window, x, y);
    return true;
}

SDL_Window* openWindow(const WindowOptions& options) {
    // Without a depth buffer, Mesa's CPU driver also skips what an opaque quad goes on to cover.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const SDL_Rect place = placeOf(options);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window && std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
        !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        // An X display without GLX may still draw through EGL, which SDL chooses as it starts.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlFault("no display");
        window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    }
    if (!window) throw sdlFault("cannot open a window");
    // SDL writes the title's UTF-8 into the old property too, where it is read as Latin-1.
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11) {
        Xutf8SetWMProperties(system.info.x11.display, system.info.x11.window, options.title.c_str(),
                             options.title.c_str(), nullptr, 0, nullptr, nullptr, nullptr);
    }
    return window;
}

SDL_Renderer* openRenderer(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw sdlFault("cannot draw with OpenGL");
    return renderer;
}

/// Whether what the window showed may be lost, so that the next frame is painted whole. The pointer that comes or goes
/// and the focus lose nothing.
bool losesPixels(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED: return true;
    default: return false;
    }
}

GpuPainter::Way wayOfPainting(const WindowOptions& options, const Swapper& swapper) {
    if (options.paintWhole) return GpuPainter::Way::whole;
    return swapper.keepsPixels() ? GpuPainter::Way::ontoAKeptScreen : GpuPainter::Way::intoAKeptFrame;
}

std::string_view describe(GpuPainter::Way way) {
    switch (way) {
    case GpuPainter::Way::ontoAKeptScreen: return "frames are painted where they change, onto a kept screen";
    case GpuPainter::Way::intoAKeptFrame: return "frames are painted where they change, into a kept frame";
    case GpuPainter::Way::whole: break;
    }
    return "frames are painted whole";
}

} // namespace

void showFaultBox(const std::string& title, const std::string& message) {
    const HushedStderr hushed;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

struct Window::Parts {
    explicit Parts(const WindowOptions& options)
        : video(options.offscreen), window(openWindow(options)), renderer(openRenderer(*window)),
          swapper(*renderer, *window, options.offscreen, options.presenting),
          painter(*renderer, textures, wayOfPainting(options, swapper)),
          framed(options.fullscreen || options.offscreen) {}

    void handle(const SDL_Event& e, PixelSize pixels);
    SDL_Point drawable() const {
        SDL_Point size{};
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    Video video;
    std::unique_ptr<SDL_Window, Releaser<SDL_DestroyWindow>> window;
    std::unique_ptr<SDL_Renderer, Releaser<SDL_DestroyRenderer>> renderer;
    TextureCache textures{*renderer};
    Swapper swapper;
    GpuPainter painter;
    Input input;
    /// Whether the window's frame is known to be on screen, or it has none.
    bool framed;
    bool toldTheWay = false;
};

Window::Window(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {}

Window::~Window() = default;

PixelSize Window::size() const {
    const SDL_Point drawable = parts_->drawable();
    return {drawable.x, drawable.y};
}

Device Window::device() const {
    Device device{.os = SDL_GetPlatform(), .language = systemLanguage()};
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        device.hasTouch |= SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT;
    }
    float dpi = 0;
    if (device.hasTouch && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) device.dpi = dpi;
    return device;
}

void Window::setIcon(const Pixels& icon) {
    const std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.data.data()), icon.width, icon.height, 32,
                                           icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(parts_->window.get(), surface.get());
}

double Window::draw() {
    if (!std::exchange(parts_->toldTheWay, true)) {
        trace(std::string(describe(parts_->painter.way())) + "; " + parts_->swapper.description());
    }
    if (!parts_->swapper.follow(parts_->drawable())) parts_->painter.forget();
    DrawList list = flatten(stage(), {}, stage().area());
    const bool sharper = parts_->textures.update(stage(), list);
    const double painted = parts_->painter.paint(std::move(list), sharper);
    if (painted > 0) parts_->painter.show();
    return painted;
}

void Window::present() { parts_->swapper.present(parts_->painter.changed(), parts_->drawable()); }

bool Window::isPreparing() const { return parts_->textures.isRasterising(); }

Pixels Window::readPixels(PixelSize part) const {
    Pixels pixels(part.width, part.height);
    const SDL_Rect area{0, 0, part.width, part.height};
    SDL_RenderReadPixels(parts_->renderer.get(), &area, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), part.width * 4);
    return pixels;
}

void Window::Parts::handle(const SDL_Event& e, PixelSize pixels) {
    if (e.type == SDL_QUIT) runtime().quit();
    if (e.type == SDL_WINDOWEVENT) {
        if (losesPixels(e.window)) painter.forget();
        framed = framed || keepFrameOnScreen(*window);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) stage().setActive(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) stage().setActive(false);
    }
    int points = 1;
    SDL_GetWindowSize(window.get(), &points, nullptr);
    input.handle(e, stage(), 1.0 * pixels.width / points);
}

void Window::run() {
    const Milliseconds frame{Runtime::kFrameMs};
    if (draw()) present();
    trace("first picture shown");
    auto played = std::chrono::time_point_cast<Milliseconds>(Clock::now());
    while (!runtime().isQuitting()) {
        const bool hidden = SDL_GetWindowFlags(parts_->window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
        if (!hidden && draw()) present();
        std::this_thread::sleep_until(played + (hidden ? kHiddenNap : frame));

        for (SDL_Event e; SDL_PollEvent(&e);) parts_->handle(e, size());
        // Another start of the game has called this one.
        if (summons::taken()) {
            if (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_MINIMIZED)
                SDL_RestoreWindow(parts_->window.get());
            SDL_RaiseWindow(parts_->window.get());
        }
        const PixelSize pixels = size();
        stage().resize(pixels.width, pixels.height);
        const auto now = std::chrono::time_point_cast<Milliseconds>(Clock::now());
        played = std::max(played, now - kMostCatchUpFrames * frame);
        for (; played + frame <= now; played += frame) runtime().step();
    }
}

} // namespace wok
