// Cuts a picture up for the screen. Without a graphics card a texture takes as long to make as it is large, so a large
// picture becomes several; and a frame costs what the pixels that it fills cost, so each is divided into patches that
// need blending and patches that do not, with what is clear left out.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Pixels.h"

namespace wok {

/// Some whole rows of a picture. Its rectangles are in the picture's pixels.
struct Strip {
    /// What its texture holds: `shown`, and the rows above and below that filtering reaches into.
    Rect held;
    Rect shown;
    /// Parts of `shown`; no two overlap.
    std::vector<Rect> opaque;
    std::vector<Rect> translucent;
};

std::vector<Strip> stripsOf(const Pixels& pixels);

} // namespace wok
