/*
 * Cuts the cartoons into pages once, in `init`, and fits those pages to the screen whenever
 * `layout` runs. Each page has a layer of its own, and turning a page only changes which layer is
 * visible. The slider reports a press and its release to `handleSlideTouch`, which converts them
 * to the content's coordinates and passes a tap on to the tiles or the page buttons. The
 * controller must hold its setting and cartoons before `init`, since the pages are made from them.
 */
#include "media/MovieList.h"

#include "Log.h"
#include "media/MoviesController.h"

namespace wok {

namespace {

constexpr Rgb kCurrentPageColor = 0xED80AD;
constexpr Rgb kOtherPageColor = 0xCCCCCC;
/// A release this far from its press ends a drag, not a tap.
constexpr double kDragDistance = 50;
/// The tiles and the buttons take taps from this far above their holders; the buttons down to `kButtonRowHeight`.
constexpr double kReachAbove = 20;
constexpr double kButtonRowHeight = 100;
/// A page's tiles go in as many columns as make them largest.
constexpr int kColumnChoices[] = {3, 2};
/// The width that the floor's puppets leave free in the middle of the content.
constexpr double kFreeWidth = 1180;

} // namespace

void MovieList::init(Node& view, Node& container) {
    container_ = &container;
    view_ = refOf(view);
    bg_ = skin::part(view, "bg");
    content_ = skin::part(view, "content");
    buttons_ = skin::part(*content_, "groupList");
    skinTiles_ = skin::part(*content_, "movieList");
    floor_ = skin::part(*content_, "floor");
    const Point first = skin::part(*skinTiles_, "item1")->position();
    // The skin's rows hold three tiles: item2 stands beside item1, and item4 below it.
    pitch_ = {skin::part(*skinTiles_, "item2")->x - first.x, skin::part(*skinTiles_, "item4")->y - first.y};
    content_->clip("cover.title").gotoAndStop(skin::languageFrame());
    content_->clip("intro").gotoAndStop(skin::languageFrame());
    buildPages();
    // The list takes itself off the container, because the controller only restores the layers
    // that it hid.
    MouseTouch::addEventListener(content_->child("btnBack"), event::click, *this, [this] {
        hide();
        MoviesController::getInstance().hide();
    });
}

void MovieList::buildPages() {
    const MoviesController& corner = MoviesController::getInstance();
    int placed = 0;
    // The first missing number ends the loop, so the skin must number its buttons from b1 without
    // a gap.
    for (int number = 1; Node* button = buttons_->find("b" + std::to_string(number)); ++number) {
        // With a limit of 9 and 20 cartoons the counts are 9, 9 and 2, then 0 for the buttons left
        // over, which are hidden.
        const int count = std::min(corner.getMovieSetting().limit, corner.getMoviesCount() - placed);
        button->visible = count > 0;
        if (count > 0) addPage(*button, placed + 1, placed + count);
        placed += count;
    }
    // The sign becomes one more child of the last layer, so `arrange` gives it a cell after the
    // last cartoon, though it is not among the page's `tiles`.
    if (Node* more = skinTiles_->find("toBeContinued"); more && !pages_.empty()) {
        more->clip("txt").gotoAndStop(skin::languageFrame());
        pages_.back().layer->addChild(*more);
    }
    // Without pages the loop in `turnTo` has nothing to visit, so page 0 is not looked up.
    turnTo(0);
}

void MovieList::addPage(Node& button, int first, int last) {
    Page page{.layer = refOf(content_->add()),
              .button = refOf(button),
              .buttonFace = skin::part<Clip>(button, "bg"),
              .buttonText = skin::part<TextField>(button, "txt")};
    page.layer->name = "p" + std::to_string(pages_.size());
    page.layer->setPosition(skinTiles_->position());
    // Taps come by way of `handleSlideTouch`, not through the layer's own nodes.
    page.layer->touchable = false;
    page.buttonText->setText(std::to_string(first) + "-" + std::to_string(last));
    for (int number = first; number <= last; ++number) {
        // Cartoons are numbered from 1, but their entries are indexed from 0.
        const MovieEntry& entry = MoviesController::getInstance().getMovieConfig(number - 1);
        const auto tile = skin::takeTile(*skinTiles_, *page.layer, number, entry, skin::languageFrame());
        // When no tile can be had, the page ends early and keeps those it has.
        if (!tile) break;
        page.tiles.push_back(*tile);
    }
    pages_.push_back(std::move(page));
}

void MovieList::turnTo(std::size_t page) {
    curPage_ = page;
    for (Page& each : pages_) {
        const bool isCurrent = &each == &pages_[page];
        each.layer->visible = isCurrent;
        each.buttonFace->gotoAndStop(isCurrent ? 1 : 2);
        each.buttonText->setColor(isCurrent ? kCurrentPageColor : kOtherPageColor);
    }
}

Point MovieList::arrange(int columns) {
    Point size;
    for (const Page& page : pages_) {
        for (int index = 0; index < page.layer->numChildren(); ++index) {
            Node& tile = page.layer->childAt(index);
            // With three columns, index 4 lands in column 1 of row 1, both counted from 0.
            tile.setPosition({index % columns * pitch_.x, index / columns * pitch_.y});
            const Point corner = tile.position() + skin::sizeOf(tile);
            // The size covers the largest page, so that one scale suits them all.
            size = {std::max(size.x, corner.x), std::max(size.y, corner.y)};
        }
    }
    return size;
}

void MovieList::fitPages(double contentHeight) {
    const double top = skinTiles_->y;
    const double bottom = contentHeight - 2 * skin::kScrollMargin;
    floor_->y = bottom - floor_->bounds().bottom();
    // The tighter limit decides: a grid of 1000 by 900 in a free height of 600 gets the smaller of
    // 1.18 and 0.67.
    const auto scaleFor = [&](Point grid) { return std::min(kFreeWidth / grid.x, (bottom - top) / grid.y); };
    int columns = kColumnChoices[0];
    for (const int choice : kColumnChoices) {
        // A tie keeps the columns chosen so far.
        if (scaleFor(arrange(choice)) > scaleFor(arrange(columns))) columns = choice;
    }
    // The trials moved the tiles about, so the winning grid is set out once more.
    const Point grid = arrange(columns);
    const double scale = scaleFor(grid);
    for (const Page& page : pages_) {
        page.layer->setScale(scale);
        page.layer->setPosition({(skin::kWidth - grid.x * scale) / 2, top + (bottom - top - grid.y * scale) / 2});
    }
}

void MovieList::layout(double width, double height) {
    const double scale = width / skin::kWidth;
    view_->setPosition({});
    bg_->setPosition({});
    skin::setWidth(*bg_, width);
    skin::setHeight(*bg_, height);
    content_->setScale(scale);
    // `fitPages` works in the content's units, hence the division. It also divides by the grid's
    // size, which is zero without pages.
    if (!pages_.empty()) fitPages(height / scale);
    // Must follow `fitPages`, which changes how tall the content is. Content that fits has a
    // negative overhang, and its sliding range shrinks to nothing.
    const double overhang = skin::sizeOf(*content_).y + 2 * skin::kScrollMargin * scale - height;
    slide_.emplace(*content_, Axis::Y, 0, -std::max(0.0, overhang), 0, view_.get());
    // The slider is made anew at each layout, so it has to be told its client again.
    slide_->client = this;
    slide_->reset();
    log(*this, "layout", width, height);
}

void MovieList::handleSlideTouch(Point press, Point release) {
    // The content's matrix includes how far it has slid, so a tap finds its tile at any scroll
    // position.
    const Matrix intoContent = content_->matrix().inverse();
    const Point down = intoContent.apply(press);
    const Point up = intoContent.apply(release);
    log(*this, "slideTouch", down.x, down.y, up.x, up.y);
    if (distance(down, up) >= kDragDistance || pages_.empty()) return;
    // Where the two bands overlap, the tiles win. The place of the press counts, not that of the
    // release.
    if (down.y > skinTiles_->y - kReachAbove) tapTiles(down);
    else if (down.y > buttons_->y - kReachAbove && down.y < buttons_->y + kButtonRowHeight) tapButtons(down);
}

void MovieList::tapTiles(Point p) {
    const Page& page = pages_[curPage_];
    const Point inPage = page.layer->matrix().inverse().apply(p);
    if (const skin::Tile* tile = skin::tileAt(page.tiles, inPage)) {
        log(*this, "选择了视频", tile->view->name);
        MoviesController::getInstance().playVideo(tile->number);
    } else if (const Node* more = page.layer->find("toBeContinued"); more && skin::boxOf(*more).contains(inPage)) {
        // The sign opens nothing: the tap is only logged.
        log(*this, "选择了视频", more->name);
    }
}

void MovieList::tapButtons(Point p) {
    const Point inRow = buttons_->matrix().inverse().apply(p);
    // Buttons hidden for want of cartoons have no page, so they are not tried here.
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        // A button's origin is its centre.
        const Node& button = *pages_[page].button;
        if (!skin::boxOf(button).contains(inRow + skin::sizeOf(button) * 0.5)) continue;
        log(*this, "选择了组", page + 1);
        return turnTo(page);
    }
}

} // namespace wok
