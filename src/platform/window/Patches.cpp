/*
 * Sorts the square cells of a picture by whether they are clear, translucent or opaque, and joins
 * equal neighbours into larger rectangles. `coverOf` judges one cell, and `patchesOf` does the
 * joining.
 */
#include "platform/window/Patches.h"

namespace wok {

namespace {

constexpr int kCell = 32;
/// A smaller picture is cheaper as one quad.
constexpr int kFewestCells = 25;

enum class Cover { Clear, Translucent, Opaque };

/// Filtering reaches one pixel into the neighbouring cells, so that rim counts too.
Cover coverOf(const Pixels& pixels, int column, int row) {
    // Cell 1 looks at pixels 31 to 64, cut at the picture's edge.
    const int right = std::min(pixels.width, (column + 1) * kCell + 1);
    const int bottom = std::min(pixels.height, (row + 1) * kCell + 1);
    std::uint32_t inAny = 0;
    std::uint32_t inAll = ~0U;
    for (int y = std::max(0, row * kCell - 1); y < bottom; ++y) {
        for (int x = std::max(0, column * kCell - 1); x < right; ++x) {
            inAny |= pixels.at(x, y);
            inAll &= pixels.at(x, y);
        }
    }
    // The joined bits show an alpha of 255 only if each pixel has it, and 0 only if each pixel is
    // entirely zero.
    return inAll >> 24 == 0xFF ? Cover::Opaque : inAny == 0 ? Cover::Clear : Cover::Translucent;
}

} // namespace

Patches patchesOf(const Pixels& pixels) {
    const int columns = (pixels.width + kCell - 1) / kCell;
    const int rows = (pixels.height + kCell - 1) / kCell;
    // A picture of 160 by 160 has 25 cells and is divided; one of 160 by 128 has 20 and stays
    // whole.
    if (columns * rows < kFewestCells) return {.translucent = {kWholeTexture}};
    std::vector<std::vector<Cover>> cells(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) cells[row].push_back(coverOf(pixels, column, row));
    }
    const auto corner = [&](int column, int row) {
        // The last cell may reach past the edge: at a width of 100, column 4 would give 1.28.
        return Point{std::min(1.0, 1.0 * column * kCell / pixels.width),
                     std::min(1.0, 1.0 * row * kCell / pixels.height)};
    };

    // Each patch grows to the right and then downward, and clears the cells that it takes.
    Patches patches;
    for (int top = 0; top < rows; ++top) {
        for (int left = 0; left < columns; ++left) {
            const Cover cover = cells[top][left];
            if (cover == Cover::Clear) continue;
            int right = left;
            while (right < columns && cells[top][right] == cover) ++right;
            int bottom = top;
            for (; bottom < rows; ++bottom) {
                const std::span run = std::span(cells[bottom]).subspan(left, right - left);
                // A row joins only if the whole run matches. Clearing it keeps later patches from
                // overlapping this one.
                if (std::ranges::count(run, cover) < right - left) break;
                std::ranges::fill(run, Cover::Clear);
            }
            (cover == Cover::Opaque ? patches.opaque : patches.translucent)
                .push_back(Rect::spanning(corner(left, top), corner(right, bottom)));
        }
    }
    return patches;
}

} // namespace wok
