/*
 * Takes the numbered tiles out of the skin into one layer, lines them up along the screen's width
 * or height, and lets a slide scroll that layer. `layout` must run before `setPlayed`, because it
 * makes the slide that `setPlayed` moves. Taps come in through `handleSlideTouch`, where the frame
 * that `setPlayed` gave a tile decides whether an event goes out.
 */
#include "media/ThumbsList.h"

#include "Log.h"
#include "services/ExternalResManager.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr Point kTileSize{407, 285};
constexpr double kGap = 27;
constexpr double kColumnWidth = 460;
/// From the strip's top edge, and from the column's left edge.
constexpr Point kTileInset{26, 8};
/// A release more than this many pixels from its press ends a drag, not a tap.
constexpr double kTapDistance = 50;
constexpr int kIdleFrame = 1;
constexpr int kPlayingFrame = 2;

} // namespace

ThumbsList::ThumbsList(Node& view) : view_(refOf(view)), listBg_(skin::part(view, "listBg")), holder_(view.add()) {
    holder_.touchable = false;
    for (const MovieEntry& entry : MovieEntry::parseAll(ExternalResManager::getInstance().getMoviesConfig())) {
        const auto tile = skin::takeTile(view, holder_, holder_.numChildren() + 1, entry, GameData::lang);
        // The next number comes from the layer's count of children, so after a missing tile the
        // loop would only ask for the same number again.
        if (!tile) break;
        tiles_.push_back(*tile);
    }
}

void ThumbsList::layout(double width, double height, double scale, bool pad) {
    axis_ = pad ? Axis::X : Axis::Y;
    screenLength_ = pad ? width : height;
    if (pad) {
        view_->setPosition({0, height - kPadHeight * scale});
        skin::setWidth(*listBg_, width);
        skin::setHeight(*listBg_, kPadHeight * scale);
    } else {
        view_->setPosition({width - kColumnWidth * scale, 0});
        listBg_->scaleX = scale;
        skin::setHeight(*listBg_, height);
    }

    const double pitch = (along(axis_, kTileSize) + kGap) * scale;
    const double total = holder_.numChildren() * pitch - kGap * scale;
    // Three tiles on a tablet at scale 1 take 3 * 434 - 27 = 1275, so on a width of 1920 the first
    // starts at 322.5. A row that does not fit starts one gap in.
    double next = total < screenLength_ ? (screenLength_ - total) / 2 : kGap * scale;
    const Point inset = kTileInset * scale;
    for (const skin::Tile& tile : tiles_) {
        skin::place(*tile.view, pad ? Point{next, inset.y} : Point{inset.x, next}, scale);
        next += pitch;
    }

    holder_.setPosition({});
    const double overhang = along(axis_, skin::sizeOf(holder_)) + 2 * skin::kScrollMargin * scale - screenLength_;
    slide_.emplace(holder_, axis_, 0, -std::max(0.0, overhang), 0, view_.get());
    slide_->client = this;
}

void ThumbsList::setPlayed(int number) {
    for (const skin::Tile& tile : tiles_) {
        tile.face->gotoAndStop(tile.number == number ? kPlayingFrame : kIdleFrame);
        if (tile.number != number) continue;
        // The box is in the layer's units, so this is the layer position that brings the tile to
        // the middle; the clamp keeps the first and last tiles from pulling the strip past its
        // ends.
        const double centred = screenLength_ / 2 - along(axis_, skin::boxOf(*tile.view).center());
        slide_->slideTo(std::clamp(centred, slide_->minVal, slide_->maxVal));
    }
}

void ThumbsList::handleSlideTouch(Point press, Point release) {
    if (distance(press, release) > kTapDistance) return;
    const skin::Tile* tile = skin::tileAt(tiles_, press - holder_.position());
    if (!tile) return;
    log(*this, "click item", tile->view->name);
    if (tile->face->currentFrame() == kIdleFrame) dispatch(ThumbEvent(tile->number));
}

} // namespace wok
