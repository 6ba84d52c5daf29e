#include "steps/bowl/jiaozi/JiaoZiStep3.h"

#include "MouseTouch.h"
#include "controller/SoundHintController.h"
#include "controller/sound/SoundCtrller.h"
#include "steps/kit/Motion.h"

namespace wok {

namespace {

constexpr int kPieces = 6;
constexpr int kPressesPerWrapper = 5;
constexpr double kUnrolledScale = 0.48;
/// The ball's outline so stretched holds the whole log.
constexpr Point kOutlineAroundLog{2.3, 0.75};
constexpr Point kFirstCut{1309, 547};
constexpr double kLogY = 546;
constexpr Point kPinEntersAt{1079, 1120};
constexpr double kPinRestY = 708;
constexpr double kPinTopY = 533;
constexpr double kPinBottomY = 900;
constexpr double kPinLeavesToY = 1000;
constexpr double kWrapperLeavesBy = -800;
constexpr Motion kQuick{0.3, ease::linear};
constexpr Motion kSlide{0.5, ease::linear};
constexpr Motion kLogGrowsOut{0.15, ease::quadOut};

} // namespace

JiaoZiStep3::JiaoZiStep3(Clip& stepView, StepData& data)
    : SubTaskBase(stepView, data), mianBan_(retrieveView("mianBan")), mianTuanS_(view.clip("mianTuanS")),
      twin_(view.clip("mianTuanTwin")), outline_(view.child("mianTuanOutline")), mianTuan_(view.clip("mianTuan")),
      pi_(view.clip("pi")), ganMianZhang_(retrieveView("ganMianZhang")),
      kneading_(*this, mianTuanS_, TapAction::Input::Press, "FX_CLICK", [this] { knead(); }),
      cutting_(*this, mianTuan_, TapAction::Input::Press, "FX_CLICK", [this] { cut(); }) {
    savePos(mianBan_, mianTuanS_, pi_);
    for (Clip* dough : {&mianTuanS_, &twin_, &mianTuan_, &pi_}) dough->gotoAndStop(extraData.pi);
    for (int number = 1; number <= kPieces; ++number) {
        piece(number).gotoAndStop(extraData.pi);
        hideObjs(piece(number));
    }
    setProps(mianBan_, {.dx = 1000, .alpha = 0});
    setProps(mianTuanS_, {.dx = 1000, .alpha = 0});
    twin_.x = outline_.x = mianTuanS_.x;
    twin_.touchable = false;
    hideObjs(twin_);
    mianTuan_.alpha = 0;
    mianTuan_.touchable = false;
    hideObjs(pi_, ganMianZhang_);
}

void JiaoZiStep3::onStart() {
    SubTaskBase::onStart();
    move(*this, mianBan_, {.x = posOf(mianBan_).x, .alpha = 1}, {slowed(0.5), ease::linear});
    // The twin waits hidden, as the ball waits transparent, off the edge.
    constexpr Motion kArrival{slowed(0.5), ease::backOut(2), slowed(0.4)};
    delay(*this, kArrival.delay, [this] { twin_.visible = true; });
    shapeBall({.x = posOf(mianTuanS_).x, .alpha = 1}, kArrival, [this] { kneading_.arm(mianTuanS_.position()); });
    SoundHintController::getInstance().registerVoice("SD_ZUO_JIAO_ZI_PI", *this, {.playNow = true});
}

void JiaoZiStep3::shapeBall(TweenTo to, const Motion& motion, Callback done) {
    TweenTo shape = to;
    shape.alpha.reset();
    move(*this, twin_, shape, motion);
    move(*this, outline_, shape, motion);
    move(*this, mianTuanS_, to, motion, std::move(done));
}

void JiaoZiStep3::knead() {
    const auto again = [this] { kneading_.arm(); };
    switch (++kneads_) {
    case 1: shapeBall({.scaleX = 1.4, .scaleY = 0.7}, kQuick, again); break;
    case 2:
        shapeBall({.scaleX = 1.8, .scaleY = 0.4, .alpha = 0.8}, kQuick);
        move(*this, mianTuan_, {.alpha = 0.2}, kQuick, again);
        break;
    default:
        tween(*this, mianTuanS_, kQuick.seconds, {.alpha = 0});
        move(*this, mianTuan_, {.alpha = 1}, kQuick, [this] {
            // Opaque, the log grows out of the ball's outline to its ends; then the outline widens past the knife.
            move(*this, outline_, {.scaleX = kOutlineAroundLog.x, .scaleY = kOutlineAroundLog.y}, kLogGrowsOut,
                 [this] { outline_.setScale(3); });
            hideObjs(mianTuanS_, twin_);
            mianTuan_.touchable = true;
            cutting_.arm(kFirstCut);
        });
    }
}

void JiaoZiStep3::cut() {
    // The last piece needs no cut: it is what is left of the log.
    if (++cuts_ == kPieces) return;
    cutting_.arm();
    auto& mianTiao = dynamic_cast<Clip&>(mianTuan_.childAt(0));
    mianTiao.nextFrame();
    if (cuts_ < kPieces - 1) return layOut(cuts_);
    layOut(cuts_, [this] {
        hideObjs(mianTuan_);
        layOut(kPieces, [this] { startWrapper(); });
    });
}

void JiaoZiStep3::layOut(int number, Callback done) {
    Node& cutOff = piece(number);
    cutOff.visible = true;
    const double placeY = std::exchange(cutOff.y, kLogY);
    move(*this, cutOff, {.y = placeY}, kSlide, std::move(done));
}

void JiaoZiStep3::startWrapper() {
    Node& next = piece(++wrapper_);
    hideObjs(next);
    pi_.setPosition(next.position());
    pi_.setScale(kUnrolledScale);
    pi_.alpha = 1;
    pi_.visible = true;
    move(*this, pi_, {.x = posOf(pi_).x, .y = posOf(pi_).y}, kQuick);

    presses_ = 0;
    isPressing_ = false;
    ganMianZhang_.setPosition(kPinEntersAt);
    ganMianZhang_.alpha = 0;
    ganMianZhang_.visible = true;
    move(*this, ganMianZhang_, {.y = kPinRestY, .alpha = 1}, {kQuick.seconds, ease::linear, kQuick.seconds},
         [this] { MouseTouch::addEventListener(view, event::pointerDown, *this, [this] { takePin(); }); });
}

void JiaoZiStep3::takePin() {
    // Fingers are not told apart: any of them rolls, and any that lifts lets go.
    MouseTouch::addEventListener(stage(), event::pointerMove, hold_, [this](const TouchEvent& e) { roll(e.stagePt); });
    MouseTouch::addEventListener(stage(), event::pointerUp, hold_, [this] { hold_.cancelPending(); });
}

void JiaoZiStep3::roll(Point stagePt) {
    ganMianZhang_.y = std::clamp(view.globalToLocal(stagePt).y, kPinTopY, kPinBottomY);
    if (std::exchange(isPressing_, true)) return;
    const double size = std::lerp(kUnrolledScale, 1.0, 1.0 * ++presses_ / kPressesPerWrapper);
    const auto stretch = [size](double wide, double high) {
        return TweenLeg{kQuick.seconds, {.scaleX = size * wide, .scaleY = size * high, .ease = ease::linear}};
    };
    sequence(*this, pi_, {stretch(1.2, 0.8), stretch(0.9, 1.1), stretch(1, 1)}, [this] {
        if (presses_ == kPressesPerWrapper) finishWrapper();
        else isPressing_ = false;
    });
}

void JiaoZiStep3::finishWrapper() {
    hold_.cancelPending();
    MouseTouch::removeEventListener(view, event::pointerDown, *this);
    tween(*this, ganMianZhang_, kQuick.seconds, {.y = kPinLeavesToY, .alpha = 0});
    if (wrapper_ == kPieces) return taskComplete();
    SoundCtrller::getInstance().showFxNow("FX_GAN_HAO_MIAN_PI");
    leave(*this, pi_, {.dx = kWrapperLeavesBy, .motion = kSlide}, [this] { startWrapper(); });
}

void JiaoZiStep3::fadeOut() {
    SubTaskBase::fadeOut();
    leave(*this, pi_, {.dx = kWrapperLeavesBy, .motion = {slowed(0.5), ease::linear}}, [this] { realEnd(); });
}

} // namespace wok
