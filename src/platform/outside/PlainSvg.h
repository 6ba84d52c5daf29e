// Whether an SVG from outside is plain enough to paint: small, of plain shapes, and cheap to draw.
#pragma once

#include <string_view>

namespace wok::outside {

/// At most 256 KB in UTF-8, without a DOCTYPE, entities, filters, dashes that cost much, style sheets or embedded
/// pictures, and with few long outlines or texts.
bool isPlainSvg(std::string_view source);

} // namespace wok::outside
