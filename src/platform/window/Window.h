// The game's window: it feeds the running runtime with input and time, and draws its stage.
#pragma once

#include "platform/display/Pixels.h"
#include "platform/system/Arguments.h"
#include "platform/system/Device.h"

#include <memory>

namespace wok {

/// How frames reach the window: by what suits the renderer, or as the player's settings force.
enum class Presenting {
    byRenderer,
    /// Only the rectangles that changed, which costs least where the CPU draws.
    changesOnly,
    /// Every frame whole, in step with the display, which does not tear.
    wholeFrames
};

struct WindowOptions {
    std::string title;
    PixelSize size{1280, 720};
    bool fullscreen = false;
    /// Draws real frames without a display, for tests and measurements.
    bool offscreen = false;
    /// Paints each frame whole, for a driver that does not keep the pixels that it says it keeps.
    bool paintWhole = false;
    Presenting presenting = Presenting::byRenderer;
};

/// A plain message box for a fault that ends the program; nothing where there is no display.
void showFaultBox(const std::string& title, const std::string& message);

class Window {
public:
    /// Throws std::runtime_error where there is no display or no GL.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// In pixels, which on a HiDPI screen are more than the size asked for.
    PixelSize size() const;
    Device device() const;
    void setIcon(const Pixels& icon);

    /// Plays until the window is closed, the process is told to end or the game quits.
    void run();

    /// Draws the stage into the back buffer where it has changed; gives the pixels painted, 0 if it looks as it did.
    double draw();
    /// Brings what was drawn to the window.
    void present();
    /// Whether pictures are still being got ready in the background.
    bool isPreparing() const;
    /// The top left part of what was drawn; waits for the drawing to finish.
    Pixels readPixels(PixelSize part) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace wok
