// The size that a PNG file claims, read from its header without decoding it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace wok {

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// Nothing if the bytes do not begin as a PNG, or claim a side of 0 or over `largestSide`: a small file may claim a
/// huge picture.
inline std::optional<PngSize> pngSizeOf(std::string_view png, std::uint32_t largestSide = 4096) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t kSizeOffset = 16;
    if (!png.starts_with(kSignature) || png.size() < kSizeOffset + 8 || png.substr(12, 4) != "IHDR") return {};
    const auto side = [png](std::size_t at) {
        std::uint32_t value = 0;
        for (const char byte : png.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    const PngSize size{side(kSizeOffset), side(kSizeOffset + 4)};
    if (size.width == 0 || size.height == 0 || size.width > largestSide || size.height > largestSide) return {};
    return size;
}

} // namespace wok
