/*
 * Cuts a picture from top to bottom into full-width strips and finds the rectangles of each that
 * are worth drawing. stripsOf chooses the rows, stripOf lays a grid of cells over them, coverOf
 * sorts the cells by alpha, and neighbouring cells of one kind are merged into patches.
 */
#include "platform/window/Strips.h"

namespace wok {

namespace {

constexpr int kStripPixels = 500'000;
constexpr int kCell = 32;
/// A smaller picture is cheaper as one quad.
constexpr int kFewestCells = 25;

enum class Cover { Clear, Translucent, Opaque };

// Linear filtering mixes in neighbouring pixels, so a part is judged together with one more pixel
// on each side, as far as the picture reaches.
Rect withRim(const Rect& part, const Pixels& pixels) {
    return part.grown(1).intersection({0, 0, 1.0 * pixels.width, 1.0 * pixels.height});
}

Cover coverOf(const Pixels& pixels, const Rect& part) {
    std::uint32_t inAny = 0;
    std::uint32_t inAll = ~0U;
    for (auto y = static_cast<int>(part.y); y < part.bottom(); ++y) {
        for (auto x = static_cast<int>(part.x), end = static_cast<int>(part.right()); x < end; ++x) {
            inAny |= pixels.at(x, y);
            inAll &= pixels.at(x, y);
        }
    }
    // Opaque needs an alpha byte of 0xFF in every pixel; clear needs every bit of every pixel to
    // be 0.
    return inAll >> 24 == 0xFF ? Cover::Opaque : inAny == 0 ? Cover::Clear : Cover::Translucent;
}

Strip stripOf(const Pixels& pixels, const Rect& shown) {
    Strip strip{.held = withRim(shown, pixels), .shown = shown};
    const auto columns = static_cast<int>(std::ceil(shown.width / kCell));
    const auto rows = static_cast<int>(std::ceil(shown.height / kCell));
    // A strip of 128 by 128 pixels has 16 cells and stays one quad, even if all of it is clear.
    if (columns * rows < kFewestCells) {
        (coverOf(pixels, strip.held) == Cover::Opaque ? strip.opaque : strip.translucent).push_back(shown);
        return strip;
    }
    const auto block = [&](double column, double row, double across, double down) {
        // The intersection trims the last column and row: at a width of 100 the fourth column
        // covers only 96 to 100.
        return shown.intersection({column * kCell, shown.y + row * kCell, across * kCell, down * kCell});
    };
    std::vector<std::vector<Cover>> cells(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells[row].push_back(coverOf(pixels, withRim(block(column, row, 1, 1), pixels)));
        }
    }

    // Each patch grows to the right and then downward, and clears the cells that it takes.
    for (int top = 0; top < rows; ++top) {
        for (int left = 0; left < columns; ++left) {
            const Cover cover = cells[top][left];
            if (cover == Cover::Clear) continue;
            int across = 0;
            while (left + across < columns && cells[top][left + across] == cover) ++across;
            // The row at top matches by the choice of across, so a patch is at least one cell
            // high.
            int down = 0;
            for (; top + down < rows; ++down) {
                const std::span run = std::span(cells[top + down]).subspan(left, across);
                if (std::ranges::count(run, cover) < across) break;
                std::ranges::fill(run, Cover::Clear);
            }
            (cover == Cover::Opaque ? strip.opaque : strip.translucent).push_back(block(left, top, across, down));
        }
    }
    return strip;
}

} // namespace

std::vector<Strip> stripsOf(const Pixels& pixels) {
    std::vector<Strip> strips;
    for (int top = 0; top < pixels.height;) {
        // At a width of 1920 this gives 260 rows, so a height of 1080 makes four strips of 260 and
        // one of 40.
        const int height = std::min(pixels.height - top, kStripPixels / pixels.width);
        strips.push_back(stripOf(pixels, {0, 1.0 * top, 1.0 * pixels.width, 1.0 * height}));
        top += height;
    }
    return strips;
}

} // namespace wok
