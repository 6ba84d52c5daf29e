// Reads the pictures that come from outside, and refuses those that a few bytes make huge or slow to draw.
#pragma once

#include "platform/display/Artwork.h"

namespace wok {

/// A PNG, or an SVG of plain shapes: no filters, dashes, style sheets or embedded pictures. Its bounds are the PNG's
/// size, or the SVG's viewBox. It is painted apart from the game, only ever at the size that it is shown, and until
/// then takes no touch. Throws AssetError for any other.
Art readForeignPicture(const std::string& name, std::string bytes);

} // namespace wok
