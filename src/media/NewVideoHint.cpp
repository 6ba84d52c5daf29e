/*
 * Puts the skin's popup view into a wrapper whose artwork dims the game, and wires its two
 * buttons. `init` must come first, since the other calls use the view and container it stores, and
 * `layout` must precede `show`, which grows the view to the scale set there.
 */
#include "media/NewVideoHint.h"

#include "MouseTouch.h"
#include "media/MoviesController.h"
#include "media/Skin.h"

namespace wok {

namespace {

constexpr Fill kDimming{0x222222, 0.5};
constexpr double kPopSeconds = 0.6;
constexpr double kPopOvershoot = 1.8;

} // namespace

void NewVideoHint::init(Node& view, Node& container) {
    container_ = &container;
    view_ = refOf(view);
    view.clip("txt").gotoAndStop(skin::languageFrame());
    MouseTouch::addEventListener(view.child("btnVideo"), event::click, *this, [this] {
        hide();
        MoviesController::getInstance().show();
    });
    MouseTouch::addEventListener(view.child("btnClose"), event::click, *this, [this] { hide(); });
    wrapper_->addChild(view_);
}

void NewVideoHint::layout(double width, double height) {
    scale_ = width / skin::kWidth;
    // A pop that is still running would go on writing the scale over the one set here.
    killTweensOf(*view_);
    skin::place(*view_, {width / 2, height / 2}, scale_);
    wrapper_->art = art::rectangle({0, 0, width, height}, kDimming);
}

void NewVideoHint::show() {
    container_->addChild(wrapper_);
    view_->setScale(0);
    tween(*this, *view_, kPopSeconds, {.scale = scale_, .ease = ease::backOut(kPopOvershoot)});
}

} // namespace wok
