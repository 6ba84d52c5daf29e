// Reads the pictures that come from outside, and refuses those that a few bytes make huge or slow to draw.
#pragma once

#include "platform/display/Artwork.h"

#include <stop_token>

namespace wok::outside {

/// A PNG, or an SVG of plain shapes. Its bounds are the PNG's size, or the SVG's viewBox as its painter reads it,
/// shrunk or grown to a longer side of 1 to 4096 units. It is painted apart from the game, only ever at the size that
/// it is shown, and until then takes no touch. Throws AssetError for any other, and if `stop` is requested while an
/// SVG is measured.
Art picture(const std::string& name, std::string bytes, const std::stop_token& stop = {});

} // namespace wok::outside
