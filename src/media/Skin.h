// What the corner's screens share in handling the skin. The skin comes from outside and its timelines may drop any
// child, so a screen takes hold of each part that it needs while it is built, which is when a missing one throws.
#pragma once

#include "media/MovieEntry.h"
#include "platform/clips/Clip.h"

namespace wok::skin {

/// The skin is drawn for a screen of this size and scaled by its width.
inline constexpr double kWidth = 1920;
inline constexpr double kHeight = 1080;
/// What a list leaves free at each end of its scrolling.
inline constexpr double kScrollMargin = 30;

template <class T = Node> Ref<T> part(const Node& holder, std::string_view path) {
    return refOf(holder.child<T>(path));
}

/// The frame of a text clip that holds the corner's language.
int languageFrame();

/// In its parent's units.
Point sizeOf(const Node& node);
void setWidth(Node& node, double width);
void setHeight(Node& node, double height);
void place(Node& node, Point at, double scale);
/// Of a tile, whose origin is its top left corner.
Rect boxOf(const Node& tile);

/// One cartoon's tile, in the list or in the strip.
struct Tile {
    /// From 1.
    int number;
    Ref<Node> view;
    Ref<Clip> face;
};

/// Moves the tile of cartoon `number` from `holder` to `layer` and fills it in; nothing if the skin has no such tile.
std::optional<Tile> takeTile(const Node& holder, Node& layer, int number, const MovieEntry& entry, int nameFrame);
/// The first tile whose box holds the point of their layer; null if none.
const Tile* tileAt(const std::vector<Tile>& tiles, Point p);

} // namespace wok::skin
