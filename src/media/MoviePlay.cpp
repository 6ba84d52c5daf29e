/*
 * Runs the screen on which a cartoon plays. A tapped thumbnail and the end of a cartoon both lead
 * to `play`, which brings player, cover and strip to the same number. `show` and `back` are a
 * pair: what the first sets for the sound and the stage's events, the second undoes before it
 * returns to the list. `layout` places the parts and then cuts the hole for the video to match.
 */
#include "media/MoviePlay.h"

#include "controller/sound/SoundCtrller.h"
#include "media/MovieList.h"
#include "media/MoviesController.h"

namespace wok {

namespace {

/// A screen whose width over height is below this is a tablet's.
constexpr double kPadRatio = 1.4;
constexpr Point kBackButton{98, 98};
constexpr Point kPlayerOnPhone{52, 201};
/// On a tablet the whole television, antenna and feet, fills the height that the strip leaves, less this above and
/// below it.
constexpr double kPadMargin = 12;

} // namespace

void MoviePlay::init(Node& view, Node& container) {
    container_ = &container;
    view_ = refOf(view);
    bg_ = skin::part(view, "bg");
    // Stays empty until `layout` puts the bands around the video into it.
    mask_ = refOf(view.add());
    bg_->setMask(*mask_);
    btnBack_ = skin::part(view, "btnBack");
    MouseTouch::addEventListener(*btnBack_, event::click, *this, [this] { back(); });

    playerView_ = skin::part(view, "vplayer");
    player_.emplace(*playerView_);
    player_->on(VPlayer::kBarShow, *this, [this] { onBarShown(true); });
    player_->on(VPlayer::kBarHide, *this, [this] { onBarShown(false); });
    player_->on(VPlayer::kFullScreen, *this, [this] { onFullScreen(true); });
    player_->on(VPlayer::kNormalScreen, *this, [this] { onFullScreen(false); });
    // After the last cartoon `play` returns at once, so the sequence ends there.
    player_->on(event::complete, *this, [this] { play(current_ + 1); });

    strip_.emplace(view.child("movieList"));
    strip_->on(ThumbEvent::THUMB_CLICKED, *this, [this](const ThumbEvent& e) { play(e.thumbId); });
}

void MoviePlay::layout(double width, double height) {
    // A screen of 1024 by 768 has a ratio of 1.33 and counts as a tablet; 1920 by 1080 has 1.78
    // and does not.
    isPad_ = width / height < kPadRatio;
    const double byWidth = width / skin::kWidth;
    // Scaled by width alone and centred in height, so what is too tall sticks out equally above
    // and below.
    skin::place(*bg_, {0, (height - skin::kHeight * byWidth) / 2}, byWidth);
    // The canvas whole within the screen, so that a screen wider than 16:9 shows all of the television too.
    const double scale = std::min(byWidth, height / skin::kHeight);
    const Point canvas = (Point{width, height} - Point{skin::kWidth, skin::kHeight} * scale) * 0.5;
    skin::place(*btnBack_, kBackButton * scale, scale);
    strip_->layout(width, height, scale, isPad_);

    // The set in the player's own units, from the antenna's tip to the feet.
    const Rect set = playerView_->child("vpBg").bounds(playerView_->child("vpBg").matrix());
    const double padScale = (height - ThumbsList::kPadHeight * scale - 2 * kPadMargin * scale) / set.height;
    const double playerScale = isPad_ ? padScale : scale;
    // The set's own top left is subtracted, so that the antenna's tip, not the player's origin,
    // lands on the margin.
    const Point onPad = Point{(width - set.width * padScale) / 2, kPadMargin * scale} - set.topLeft() * padScale;
    skin::place(*playerView_, isPad_ ? onPad : canvas + kPlayerOnPhone * scale, playerScale);
    // Must follow the placing of the player, whose new matrix says where the hole goes.
    maskAround(playerView_->matrix().apply(VPlayer::kVideoArea), width, height);
    player_->layout(playerScale);
}

void MoviePlay::maskAround(const Rect& video, double width, double height) {
    // Bands left from an earlier layout could cover the new hole.
    mask_->removeChildren();
    // Left, top, right and bottom, without overlap. For a video of 600 by 300 at (100, 50) on 800
    // by 400, the left band is 100 wide and full height, and the top one runs from x 100 to 800.
    for (const Rect& band : {Rect::spanning({0, 0}, {video.x, height}), Rect::spanning({video.x, 0}, {width, video.y}),
                             Rect::spanning({video.right(), video.y}, {width, height}),
                             Rect::spanning({video.x, video.bottom()}, {video.right(), height})}) {
        mask_->add(art::rectangle(band, {}));
    }
}

void MoviePlay::show(int number) {
    SoundCtrller::getInstance().videoMute(true);
    // These belong to `whileShown_`, not `this`, so that `back` can drop them and keep the
    // listeners made in `init`.
    stage().on(event::activate, whileShown_, [this] { player_->onActive(true); });
    stage().on(event::deactivate, whileShown_, [this] { player_->onActive(false); });
    container_->addChild(view_);
    play(number);
}

void MoviePlay::play(int number) {
    const MoviesController& corner = MoviesController::getInstance();
    if (number > corner.getMoviesCount()) return;
    current_ = number;
    player_->showCover(number);
    player_->playVideo(corner.getMovieConfig(number - 1).local().movie);
    strip_->setPlayed(number);
}

void MoviePlay::back() {
    // `player_` itself stays filled, and the next `show` plays with it again.
    player_->destroy();
    SoundCtrller::getInstance().videoMute(false);
    view_->removeFromParent();
    whileShown_.cancelPending();
    MovieList::getInstance().show();
}

void MoviePlay::onFullScreen(bool full) {
    full ? strip_->hide() : strip_->show();
    // The mask was cut for the small video, so in full screen the whole background goes.
    bg_->visible = !full;
}

} // namespace wok
