// What reaches a real window on an X server, read back from the X server itself rather than from the back buffer.
// Runs under Xvfb: see CMakeLists.txt.
#include "platform/window/Window.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace wok::test {
namespace {

/// What the X server shows in the window.
Pixels windowShows(Display* display, ::Window window, PixelSize size) {
    const auto release = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(release)> image(
        XGetImage(display, window, 0, 0, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height),
                  AllPlanes, ZPixmap),
        release);
    Pixels pixels(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            pixels.data[static_cast<std::size_t>(y) * size.width + x] =
                0xFF000000 | static_cast<std::uint32_t>(XGetPixel(image.get(), x, y));
        }
    }
    return pixels;
}

SDL_SysWMinfo systemOf(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    SDL_GetWindowWMInfo(window, &system);
    return system;
}

/// Through the renderer of this machine, which draws on the CPU, or as on a graphics card.
class XWindow : public testing::TestWithParam<Presenting> {};

TEST_P(XWindow, ShowsWhatWasPaintedThroughADishAsTheWindowGrowsAndShrinks) {
    constexpr PixelSize kScreen{640, 400};
    constexpr PixelSize kGrown{800, 500};
    constexpr PixelSize kShrunk{560, 350};
    const bool changesOnly = GetParam() == Presenting::byRenderer;
    Window window({.size = kScreen, .presenting = GetParam()});
    SDL_Window* const shown = SDL_GL_GetCurrentWindow();
    const auto [display, xWindow] = systemOf(shown).info.x11;
    Rig rig({.width = kScreen.width, .height = kScreen.height, .orders = {2}});
    rig.launch();
    // The stage follows the window as SDL last heard of it.
    const auto follow = [&] {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        stage().resize(window.size().width, window.size().height);
    };
    int presented = 0;
    int partly = 0;
    std::string firstFault;
    rig.afterFrame = [&] {
        const double painted = window.draw();
        if (painted == 0) return;
        window.present();
        ++presented;
        const PixelSize size = window.size();
        partly += painted < size.width * size.height;
        if (firstFault.empty() && (presented < 200 || presented > 210)) {
            const Pixels drawn = window.readPixels(size);
            const Pixels reached = windowShows(display, xWindow, size);
            int differing = 0;
            for (std::size_t i = 0; i < drawn.data.size(); ++i) differing += reached.data[i] != drawn.data[i];
            if (differing > 0) {
                firstFault = std::to_string(differing) + " pixels differ in " + Player::place() + " at " +
                             std::to_string(nowMs()) + " ms, " + std::to_string(size.width) + " wide";
            }
        }
        // The window grows; then, before the game has heard of it, it shrinks again, so that the copies are sized
        // for a larger window than the back buffer. Later it shrinks as the game hears.
        if (presented == 200) {
            SDL_SetWindowSize(shown, kGrown.width, kGrown.height);
            follow();
            XResizeWindow(display, xWindow, kScreen.width, kScreen.height);
            XSync(display, False);
        }
        if (presented == 210) follow();
        if (presented == 400) {
            SDL_SetWindowSize(shown, kShrunk.width, kShrunk.height);
            follow();
        }
    };
    Player(rig).playVisit();
    EXPECT_EQ(firstFault, "");
    EXPECT_EQ(rig.countTraced(changesOnly ? "draws them on the CPU, and only what changed is sent to the display"
                                          : "each frame is swapped whole in step with the display"),
              1);
    // Most frames are sent in part.
    if (changesOnly) {
        EXPECT_GT(partly, presented / 2) << presented;
    }
}

INSTANTIATE_TEST_SUITE_P(XWindow, XWindow, testing::Values(Presenting::byRenderer, Presenting::wholeFrames),
                         [](const auto& info) {
                             return info.param == Presenting::byRenderer ? "ChangesCopied" : "WholeFramesSwapped";
                         });

} // namespace
} // namespace wok::test
