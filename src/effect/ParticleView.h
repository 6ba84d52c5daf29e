// What the particles of one system look like: a plain circle or a clip from the library.
#pragma once

#include "platform/display/Pixels.h"

#include <string>
#include <variant>

namespace wok {

/// A drop or grain of seasoning: a filled circle.
struct TiaoWeiLiao {
    Rgb color = kWhite;
    double radius = 10;
    double alpha = 1;
};

struct ParticleView {
    /// A circle, or the name of a clip.
    std::variant<TiaoWeiLiao, std::string> shape;
    /// Each particle is softened over a width drawn from `blur` to `blur + blurRange`.
    double blur = 0;
    double blurRange = 0;
    /// Each particle shows any of the clip's frames, all equally likely.
    bool anyFrame = false;
    /// Drops that flow leave the spout thin and pointing along their way, and swell to their size as they fall; full
    /// size from the start, they would bury the spout in a lump. A circle that flows is drawn out into a streak.
    bool flows = false;
};

} // namespace wok
