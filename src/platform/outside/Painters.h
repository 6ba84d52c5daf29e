// Paints and measures pictures from outside in processes of their own, a few at a time. Each painter is limited in
// memory and CPU time, inherits none of the game's files, and is killed once its painting is given up, so nothing a
// picture does takes the game's memory or its cores, and a picture that is given up stops costing anything.
#pragma once

#include "platform/display/Pixels.h"
#include "platform/outside/Painting.h"
#include "platform/outside/Request.h"

#include <string_view>

namespace wok::outside {

/// The window of `picture` (a PNG or SVG) stretched over `width` × `height` pixels. Throws AssetError that says why
/// the picture was given up.
Pixels paint(std::string_view picture, double width, double height, const painter::Window& window, Painting& painting);
/// The viewBox of an SVG's root, as the painter reads it. Throws AssetError.
painter::Box measure(std::string_view svg, Painting& painting);

} // namespace wok::outside
