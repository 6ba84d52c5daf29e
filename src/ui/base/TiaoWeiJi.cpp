/*
 * Slides the seasoning bottles in and moves a marker along the bar above the one in use. The
 * constructor leaves the bottles shifted and transparent, so they stay unseen until show runs.
 * initProgress places and reveals the bar, after which setProgress only has to move the marker.
 */
#include "ui/base/TiaoWeiJi.h"

#include "platform/core/Tween.h"

namespace wok {

namespace {

constexpr double kSlideDistance = 800;
constexpr double kSlideSeconds = 0.8;
constexpr double kPairDelaySeconds = 0.3;
constexpr double kBarLift = 70;
constexpr double kBarLength = 200;
/// From this ratio on the marker pulls a face.
constexpr double kWarningRatio = 0.5;

} // namespace

TiaoWeiJi::TiaoWeiJi(ClipSource source)
    : Clip(std::move(source)), progressBar_(child("progressBar")), emicon_(clip("progressBar.emicon")) {
    for (int number = 1; number <= kBottles; ++number) {
        Node& waiting = bottle(number);
        // The home position is read before the shift, since show slides the bottle back to it.
        homeX_[number - 1] = waiting.x;
        waiting.x += kSlideDistance;
        waiting.alpha = 0;
    }
    emicon_.gotoAndStop(1);
    progressBar_.visible = false;
}

void TiaoWeiJi::show() {
    for (int index = 0; index < kBottles; ++index) {
        // Integer division makes the pairs: indices 0 and 1 start at once, 2 and 3 after 0.3 s, 4
        // and 5 after 0.6 s.
        const int pair = index / 2;
        tween(*this, bottle(index + 1), kSlideSeconds,
              {.x = homeX_[index], .alpha = 1, .ease = ease::linear, .delay = pair * kPairDelaySeconds});
    }
}

std::optional<int> TiaoWeiJi::findTarget(Point stagePt) const {
    for (int number = 1; number <= kBottles; ++number) {
        if (bottle(number).hitsBox(stagePt)) return number;
    }
    return std::nullopt;
}

Node& TiaoWeiJi::bottle(int number) const { return child("t" + std::to_string(number)); }

void TiaoWeiJi::initProgress(int number, double ratio) {
    progressBar_.setPosition(bottle(number).position() - Point{0, kBarLift});
    setProgress(ratio);
    progressBar_.visible = true;
}

void TiaoWeiJi::setProgress(double ratio) {
    // The middle of the bar is x 0: ratio 0 gives -100, 0.75 gives 50, and 1 or more gives 100.
    emicon_.x = kBarLength * (std::min(ratio, 1.0) - 0.5);
    emicon_.gotoAndStop(ratio < kWarningRatio ? 1 : 2);
}

} // namespace wok
