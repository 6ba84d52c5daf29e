#include "steps/bowl/jiaozi/JiaoZiStep6.h"

#include "controller/SoundHintController.h"
#include "controller/sound/SoundCtrller.h"
#include "steps/kit/Motion.h"
#include "steps/kit/ToolAction.h"

namespace wok {

namespace {

constexpr int kDumplings = 6;
constexpr double kOffScreen = -500;
/// Where the filling lies on the spoon, and how big it is there.
constexpr Point kOnSpoon{-27, -22};
constexpr double kScaleOnSpoon = 0.63;
constexpr Point kOnWrapper{816, 520};
constexpr Point kSpoonOverWrapper{947, 422};
constexpr double kFoldFadeSeconds = 0.2;
constexpr int kFirstFoldFrame = 2;
constexpr Motion kSlideIn{0.5, ease::linear};
constexpr Motion kGlide{0.5};
constexpr Motion kIntoRow{.seconds = 0.5, .ease = Ease{Ease::Curve::QuadIn}, .delay = 1};

} // namespace

JiaoZiStep6::JiaoZiStep6(Clip& stepView, StepData& data)
    : SubTaskBase(stepView, data), mianBan_(retrieveView("mianBan")), tools_(retrieveView("tools")),
      pi_(view.clip("pi")), xian_(retrieveView("xian")), dragXian_(retrieveView("drag_xian")), ani_(view.clip("ani")),
      jiaoZi_(view.clip("jiaoZi")), row_(mianBan_.child("row")) {
    savePos(mianBan_, tools_, pi_, jiaoZi_);
    setProps(mianBan_, {.dx = 1000, .alpha = 0});
    setProps(tools_, {.dx = 1000, .alpha = 0});
    tools_.clip("content").gotoAndStop(1);
    pi_.gotoAndStop(extraData.pi);
    jiaoZi_.gotoAndStop(extraData.pi);
    ani_.stop();
    ani_.onFrame(ani_.totalFrames(), *this, [this] { onFolded(); });
    hideObjs(pi_, xian_, dragXian_, ani_, jiaoZi_);
    for (const Ref<Node>& place : row_.children()) {
        dynamic_cast<Clip&>(*place).gotoAndStop(extraData.pi);
        place->visible = false;
    }
}

void JiaoZiStep6::onStart() {
    SubTaskBase::onStart();
    move(*this, mianBan_, {.x = posOf(mianBan_).x, .alpha = 1}, kSlideIn);
    move(*this, tools_, {.x = posOf(tools_).x, .alpha = 1}, {0.5, ease::backOut(1.6), 0.3}, [this] { dropWrapper(); });
    SoundHintController::getInstance().registerVoice("SD_BAO_JIAO_ZI", *this, {.playNow = true});
}

void JiaoZiStep6::dropWrapper() {
    ++count_;
    pi_.y = kOffScreen;
    pi_.alpha = 0;
    pi_.visible = true;
    move(*this, pi_, {.y = posOf(pi_).y, .alpha = 1}, kSlideIn, [this] {
        dragCtrller_.emplace(*this, tools_,
                             DragCallback{.onTouchBefore = [this](auto& ctrl) { return onTouchBefore(ctrl); },
                                          .onMoveAfter = [this](auto&) { onMoveAfter(); },
                                          .onStopAfter = [this](auto&) { onStopAfter(); }});
    });
}

bool JiaoZiStep6::onTouchBefore(DragCtrller& ctrl) {
    takeInHand(ctrl, dragXian_);
    // A second finger must not scoop again, or the bowl would be empty before the last dumpling.
    ctrl.enableTouch(false);
    tools_.clip("content").nextFrame();
    return true;
}

void JiaoZiStep6::onMoveAfter() {
    if (!dragXian_.overlaps(xian_)) return;
    dragCtrller_.reset();
    leaveFilling();
    xian_.setPosition(dragXian_.position() + kOnSpoon);
    xian_.setScale(kScaleOnSpoon);
    move(*this, xian_, {.x = kOnWrapper.x, .y = kOnWrapper.y, .scale = 1}, kGlide, [this] { fold(); });
}

void JiaoZiStep6::onStopAfter() {
    dragCtrller_.reset();
    move(*this, dragXian_, {.x = kSpoonOverWrapper.x, .y = kSpoonOverWrapper.y}, {0.3, ease::linear}, [this] {
        leaveFilling();
        fold();
    });
}

void JiaoZiStep6::leaveFilling() {
    hideObjs(dragXian_);
    xian_.alpha = 1;
    xian_.visible = true;
}

void JiaoZiStep6::fold() {
    SoundCtrller::getInstance().showFxNow("FX_BAO_JIAO_ZI");
    jiaoZi_.setPosition(posOf(jiaoZi_).position());
    jiaoZi_.setScale(1);
    jiaoZi_.alpha = 0;
    jiaoZi_.visible = true;
    tween(*this, pi_, kFoldFadeSeconds, {.alpha = 0});
    tween(*this, xian_, kFoldFadeSeconds, {.alpha = 0});
    tween(*this, jiaoZi_, kFoldFadeSeconds, {.alpha = 1});
    ani_.visible = true;
    ani_.gotoAndPlay(kFirstFoldFrame);
}

void JiaoZiStep6::onFolded() {
    ani_.stop();
    hideObjs(pi_, xian_);
    if (count_ < kDumplings) {
        showStarsAt(jiaoZi_.position());
        lineUp();
        return;
    }
    showStarsAt(jiaoZi_.position(), Praise::Silent);
    taskComplete();
    leave(*this, tools_, {.dx = 1000, .motion = kGlide});
}

void JiaoZiStep6::lineUp() {
    // The dumpling shrinks onto its place in the row on the board, and the row keeps it: the board shows all that
    // were wrapped. It lands at speed: one that crept to rest would stand a fraction of a pixel from its place's
    // picture, which a frame painted only where it changes would not show.
    Node& place = row_.child("d" + std::to_string(count_));
    const Point to = view.globalToLocal(place.localToGlobal({}));
    move(*this, jiaoZi_, {.x = to.x, .y = to.y, .scale = mianBan_.scaleX * place.scaleX}, kIntoRow, [this, &place] {
        jiaoZi_.visible = false;
        place.visible = true;
        dropWrapper();
    });
}

void JiaoZiStep6::fadeOut() {
    SubTaskBase::fadeOut();
    leave(*this, mianBan_, {.motion = kGlide});
    leave(*this, jiaoZi_, {.motion = kGlide}, [this] { realEnd(); });
}

} // namespace wok
