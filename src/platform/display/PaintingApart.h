// Paints pictures from outside in processes of their own, a few at a time. Each painter is limited in memory and CPU
// time and killed at the picture's deadline, so nothing a picture does takes the game's memory or its cores, and a
// picture that is given up stops costing anything.
#pragma once

#include "platform/display/Pixels.h"
#include "platform/painter/Request.h"

#include <atomic>
#include <chrono>
#include <string_view>

namespace wok::apart {

using Clock = std::chrono::steady_clock;

/// How many paint at once.
inline constexpr int kMostPainters = 3;
/// From when a picture is asked for until it is given up.
inline constexpr std::chrono::milliseconds kMostPainting{2000};

/// What is painted apart on this thread while it lasts is given up at `deadline`, or once `abandoned` is set. Without
/// one, a picture has `kMostPainting` from when its painting begins.
class Limit {
public:
    Limit(Clock::time_point deadline, const std::atomic<bool>& abandoned);
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;
    ~Limit();
};

/// The window of `picture` (a PNG or SVG) stretched over `width` × `height` pixels. Throws AssetError that says why
/// the picture was given up.
Pixels paint(std::string_view picture, double width, double height, const painter::Window& window);

} // namespace wok::apart
