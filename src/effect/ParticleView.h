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
    /// Drops that flow fall as one thin stream and splash apart where they land; at full size and spread from the
    /// start, they would bury the spout in a lump. A circle that flows is drawn out along its way.
    bool flows = false;
};

} // namespace wok
