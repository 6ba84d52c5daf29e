// Divides a picture into rectangles that need blending and rectangles that do not, and leaves out what is clear.
// Without a graphics card, a frame costs what the pixels that it fills cost.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Pixels.h"

namespace wok {

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

/// In texture coordinates, from 0 to 1. No two rectangles overlap.
struct Patches {
    std::vector<Rect> opaque;
    std::vector<Rect> translucent;
};

Patches patchesOf(const Pixels& pixels);

} // namespace wok
