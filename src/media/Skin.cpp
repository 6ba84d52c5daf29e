/*
 * Measures, scales and places nodes of the skin, and moves its numbered tiles into a screen's own
 * layer. `takeTile` fills a tile in, and `tileAt` later finds it by the box from `boxOf`, so its
 * point must be in the units of that layer.
 */
#include "media/Skin.h"

#include "platform/display/TextField.h"
#include "vo/GameData.h"

namespace wok::skin {

int languageFrame() { return isCornerChinese() ? GameData::kChinese : GameData::kEnglish; }

Point sizeOf(const Node& node) {
    const Rect box = node.bounds(node.matrix());
    return {box.width, box.height};
}

void setWidth(Node& node, double width) {
    // The scale is worked out from the node's own width, so repeated calls do not add up: a node
    // 200 wide asked for 300 gets 1.5. An empty one is left alone, as there is no width to divide
    // by.
    if (const Rect own = node.bounds(); !own.empty()) node.scaleX = width / own.width;
}

void setHeight(Node& node, double height) {
    if (const Rect own = node.bounds(); !own.empty()) node.scaleY = height / own.height;
}

void place(Node& node, Point at, double scale) {
    node.setPosition(at);
    node.setScale(scale);
}

Rect boxOf(const Node& tile) { return Rect::spanning(tile.position(), tile.position() + sizeOf(tile)); }

std::optional<Tile> takeTile(const Node& holder, Node& layer, int number, const MovieEntry& entry, int nameFrame) {
    Node* view = holder.find("item" + std::to_string(number));
    if (!view) return std::nullopt;
    Tile tile{number, refOf(*view), part<Clip>(*view, "bg")};
    tile.face->gotoAndStop(1);
    view->clip("nameView").gotoAndStop(nameFrame);
    view->child<TextField>("timeTxt").setText(entry.local().time);
    // A skin may hide its tiles, so that those without a cartoon do not show.
    view->visible = true;
    layer.addChild(tile.view);
    return tile;
}

const Tile* tileAt(const std::vector<Tile>& tiles, Point p) {
    const auto hit = std::ranges::find_if(tiles, [p](const Tile& tile) { return boxOf(*tile.view).contains(p); });
    return hit == tiles.end() ? nullptr : &*hit;
}

} // namespace wok::skin
