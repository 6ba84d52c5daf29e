/*
 * Keeps the bar's button, track, thumb and clock in step with the cartoon. Times from the player
 * come in through `setTime`, which writes the clock and moves the thumb by way of `setProgress`. A
 * finger on the thumb reverses the flow: the thumb moves first, and the player is handed a ratio
 * when the drag ends. `layout` works out the thumb's range, without which a ratio stands for no
 * place, so the constructor calls it before `reset`.
 */
#include "media/CtrlBar.h"

#include "media/Skin.h"
#include "media/VPlayerAndroid.h"
#include "platform/Runtime.h"

namespace wok {

namespace {

constexpr Point kPlayButton{110, 78};
/// From the bar's right end.
constexpr Point kFullScreenButton{-70, 82};
constexpr Point kTimeText{194, 103};
constexpr Point kTrack{191.8, 82.6};
constexpr double kTrackWidth = 924;
// In the skin's units: `layout` multiplies it by the full-screen scale.
constexpr double kFullScreenTrackWidth = skin::kWidth - 360;
constexpr Point kThumbStart{213, 84};
/// The thumb itself is too narrow for a child's finger.
constexpr Rect kThumbTouchArea{-45, -84, 115, 150};
constexpr double kLeadWhilePlaying = 0.05;
constexpr double kLeadWhileDragged = 0.5;
constexpr double kPulseSeconds = 0.3;
constexpr double kPulseScale = 1.1;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

} // namespace

CtrlBar::CtrlBar(Node& view, VPlayerAndroid& vp)
    : vp_(vp), view_(refOf(view)), ctrlBarBg_(skin::part(view, "ctrlBarBg")), playMc_(skin::part<Clip>(view, "playMc")),
      btnFullScreen_(skin::part<Clip>(view, "btnFullScreen")), thumb_(skin::part(view, "thumb")),
      pbarBg_(skin::part(view, "pbarBg")), pbarMask_(skin::part(view, "pbarMask")),
      progressBar_(skin::part(view, "progressBar")), timeTxt_(skin::part<TextField>(view, "timeTxt")),
      thumbWidth_(thumb_->bounds().width) {
    btnFullScreen_->gotoAndStop(1);
    progressBar_->setMask(*pbarMask_);
    // `thumbWidth_` was measured in the initialiser list, before this invisible rectangle could
    // widen the thumb's bounds.
    thumb_->add(art::rectangle(kThumbTouchArea, {.alpha = 0}));
    MouseTouch::addEventListener(*btnFullScreen_, event::click, *this, [this] { toggleFullScreen(); });
    MouseTouch::addEventListener(*playMc_, event::click, *this, [this] { onPlayTap(); });
    MouseTouch::addEventListener(*thumb_, event::pointerDown, *this, [this](const TouchEvent& e) { onThumbPress(e); });
    layout();
    reset();
}

void CtrlBar::reset() {
    // A drag must end first, or `setProgress` would leave the thumb under the finger.
    finger_.stop();
    duration_ = 0;
    setPause();
    setTime(0);
}

void CtrlBar::setDuration(double duration) {
    duration_ = duration;
    setTime(time_);
}

void CtrlBar::setTime(double time) {
    time_ = time;
    timeTxt_->setText(format(time) + "/" + format(duration_));
    // An unknown duration counts as the start instead of dividing by zero, and a time past the end
    // stops at 1.
    setProgress(duration_ > 0 ? std::min(time / duration_, 1.0) : 0);
}

std::string CtrlBar::format(double seconds) const {
    const int whole = static_cast<int>(seconds);
    // A duration of an hour or more gives both halves hours: 75 of 3700 seconds reads
    // 00:01:15/01:01:40.
    const std::string hours = whole >= kHour || duration_ >= kHour ? twoDigits(whole / kHour) + ":" : "";
    return hours + twoDigits(whole % kHour / kMinute) + ":" + twoDigits(whole % kMinute);
}

void CtrlBar::setProgress(double ratio) {
    // The ratio is kept even during a drag, when the thumb itself stays with the finger.
    progress_ = ratio;
    if (!finger_.isFollowing()) moveThumb(std::lerp(thumbMin_, thumbMax_, ratio), kLeadWhilePlaying);
}

void CtrlBar::moveThumb(double x, double lead) {
    thumb_->x = x;
    // The bar is slid, not stretched: its right end follows the thumb, and the mask cuts off what
    // leaves the track.
    progressBar_->x = x - skin::sizeOf(*progressBar_).x + lead * thumbWidth_ * baseScale_;
}

void CtrlBar::toggleFullScreen() {
    isFullScreen_ = !isFullScreen_;
    btnFullScreen_->gotoAndStop(isFullScreen_ ? 2 : 1);
    layout();
    vp_.setFullScreen(isFullScreen_);
}

void CtrlBar::layout() {
    const double width = isFullScreen_ ? stage().width() : VPlayer::kVideoArea.width;
    const double scale = baseScale_ = isFullScreen_ ? width / skin::kWidth : 1;
    const double trackWidth = isFullScreen_ ? kFullScreenTrackWidth * scale : kTrackWidth;
    ctrlBarBg_->setScale(scale);
    if (isFullScreen_) skin::setWidth(*ctrlBarBg_, width);
    // A pulse still running would bring back the scale it was started with.
    killTweensOf(*playMc_);
    skin::place(*playMc_, kPlayButton * scale, scale);
    skin::place(*btnFullScreen_, Point{width, 0} + kFullScreenButton * scale, scale);
    skin::place(*timeTxt_, kTimeText * scale, scale);
    skin::place(*thumb_, kThumbStart * scale, scale);
    for (const Ref<Node>& part : {pbarBg_, pbarMask_, progressBar_}) {
        skin::place(*part, kTrack * scale, scale);
        skin::setWidth(*part, trackWidth);
    }
    thumbMin_ = thumb_->x;
    // A skin's thumb may be wider than the track, and the range must not be empty.
    thumbMax_ = thumbMin_ + std::max(1.0, trackWidth - thumbWidth_ * scale);
    // The same ratio now stands for another place. Beside a track of 924, a thumb 60 wide travels
    // 864, so 0.5 lies 432 past `thumbMin_`.
    setProgress(progress_);
}

void CtrlBar::onPlayTap() {
    // A second tap in mid-pulse starts again from the base scale, so that quick taps don't add up.
    killTweensOf(*playMc_);
    playMc_->setScale(baseScale_);
    sequence(*this, *playMc_,
             {{kPulseSeconds, {.scale = kPulseScale * baseScale_}}, {kPulseSeconds, {.scale = baseScale_}}});
    vp_.onCtrlBarPlay();
}

void CtrlBar::onThumbPress(const TouchEvent& e) {
    // Keeps the thumb from jumping to the finger: pressed at 230 with the thumb at 213, the offset
    // is 17, and a finger at 330 puts the thumb at 313.
    const double offset = view_->globalToLocal(e.stagePt).x - thumb_->x;
    const auto onMove = [this, offset](Point p) {
        moveThumb(std::clamp(view_->globalToLocal(p).x - offset, thumbMin_, thumbMax_), kLeadWhileDragged);
    };
    finger_.follow(e.touchId, onMove, [this](Point) {
        // `layout` keeps the range at least 1 wide, so this never divides by zero.
        const double ratio = std::clamp((thumb_->x - thumbMin_) / (thumbMax_ - thumbMin_), 0.0, 1.0);
        // A paused cartoon reports no time, and the bar is to show where it stands now.
        setTime(ratio * duration_);
        vp_.onCtrlBarDragStop(ratio);
    });
    vp_.onCtrlBarDragStart();
}

} // namespace wok
