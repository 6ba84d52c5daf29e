/*
 * Blurs, tints and saves pictures of packed 32-bit pixels. The blur repeats a pass along one axis
 * that also swaps the axes, an even number of times, so the picture ends the right way round.
 */
#include "platform/display/Pixels.h"

#include "platform/display/Cairo.h"

#include <array>

namespace wok {

namespace {

/// Box-blurs the rows and writes them as columns, so that two calls blur both axes.
Pixels blurAndTranspose(const Pixels& in, int reach) {
    Pixels out(in.height, in.width);
    const auto window = static_cast<std::uint32_t>(2 * reach + 1);
    for (int y = 0; y < in.height; ++y) {
        std::array<std::uint32_t, 4> sums{};
        // Starts early to fill the sums before the first output: with a reach of 1, pixel 0 enters
        // at x = -1 and pixel 1 at x = 0. Pixels outside count as 0, so edges fade.
        for (int x = -reach; x < in.width; ++x) {
            const std::uint32_t entering = x + reach < in.width ? in.at(x + reach, y) : 0;
            const std::uint32_t leaving = x > reach ? in.at(x - reach - 1, y) : 0;
            std::uint32_t mean = 0;
            for (int c = 0; c < 4; ++c) {
                // A negative difference wraps round, but the unsigned sum still comes out right.
                sums[c] += ((entering >> 8 * c) & 0xFF) - ((leaving >> 8 * c) & 0xFF);
                mean |= (sums[c] / window) << 8 * c;
            }
            if (x >= 0) out.data[static_cast<std::size_t>(x) * out.width + y] = mean;
        }
    }
    return out;
}

} // namespace

Rgb multiply(Rgb a, Rgb b) {
    Rgb product = 0;
    for (const int shift : {0, 8, 16}) product |= (((a >> shift) & 0xFF) * ((b >> shift) & 0xFF) / 255) << shift;
    return product;
}

void Pixels::blur(int size) {
    constexpr int kPasses = 3;
    if (size < 2) return;
    for (int axis = 0; axis < 2 * kPasses; ++axis) *this = blurAndTranspose(*this, size / 2);
}

void Pixels::tint(Rgb color) {
    if (color == kWhite) return;
    // Alpha stays, and the premultiplied colours can only shrink, so none rises above it.
    for (std::uint32_t& pixel : data) pixel = (pixel & 0xFF000000) | multiply(pixel, color);
}

bool Pixels::savePng(const std::filesystem::path& file) const {
    return cairo_surface_write_to_png(surfaceOf(*this).get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace wok
