// What the game asks of a painter of pictures from outside. To be painted, the painter answers with the window's
// pixels, row by row, each 0xAARRGGBB with premultiplied alpha; to be measured, with the picture's `Box`.
#pragma once

#include <cmath>
#include <cstdint>

namespace wok::painter {

inline constexpr const char* kProgram = "picture-painter";

struct Window {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// The viewBox of an SVG's root, as the painter reads it.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct Request {
    static constexpr double kLargestWhole = 1 << 20;
    static constexpr std::int32_t kLargestWindow = 4096;
    static constexpr std::uint64_t kLargestPicture = 16 << 20;

    enum class Kind : std::uint32_t { paint, measure };

    Kind kind = Kind::paint;
    /// The size in pixels over which the picture is stretched; only `window` of it is painted.
    double width = 0;
    double height = 0;
    Window window;
    std::uint64_t pictureBytes = 0;

    bool isSane() const {
        const auto within = [](double value, double most) {
            return std::isfinite(value) && value > 0 && value <= most;
        };
        if (pictureBytes > kLargestPicture) return false;
        if (kind == Kind::measure) return true;
        return kind == Kind::paint && within(width, kLargestWhole) && within(height, kLargestWhole) &&
               within(window.width, kLargestWindow) && within(window.height, kLargestWindow);
    }
};

} // namespace wok::painter
