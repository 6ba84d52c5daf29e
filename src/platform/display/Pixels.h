// A picture in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace wok {

/// 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb kWhite = 0xFFFFFF;

/// Multiplies two colours channel by channel.
Rgb multiply(Rgb a, Rgb b);

struct Pixels {
    Pixels() = default;
    /// Transparent.
    Pixels(int w, int h) : width(w), height(h), data(static_cast<std::size_t>(w) * h) {}

    int width = 0;
    int height = 0;
    /// Rows from the top, each pixel 0xAARRGGBB with premultiplied alpha.
    std::vector<std::uint32_t> data;

    std::uint32_t at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
    /// Three box passes, each `size` pixels wide.
    void blur(int size);
    void tint(Rgb color);
    bool savePng(const std::filesystem::path& file) const;
};

} // namespace wok
