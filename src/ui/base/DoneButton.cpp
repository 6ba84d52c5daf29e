#include "ui/base/DoneButton.h"

#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "ui/CrossPromo.h"

namespace wok {

namespace {

constexpr Point kFromTopRight{-100, 295};
constexpr double kAwayY = -550;
constexpr double kRestY = -92;
constexpr double kSecondsBetweenShakes = 4;

} // namespace

DoneButton::DoneButton(Node& button, Callback onClick)
    : button_(button), content_(button.child("content")), yOnPad_(button.y) {
    content_.visible = false;
    MouseTouch::addEventListener(button, event::click, *this, [this, onClick = std::move(onClick)] {
        if (canClickDone_) onClick();
    });
}

void DoneButton::place() {
    auto& screen = ScreenSolution::getInstance();
    screen.addListener(&DoneButton::place, *this);
    button_.setPosition(screen.getTopRight(*button_.parent()) + kFromTopRight);
    if (screen.isPad) button_.y = yOnPad_;
}

void DoneButton::show() {
    if (content_.visible) return;
    CrossPromo::getInstance().showHomeBtn(false);
    content_.y = kAwayY;
    content_.visible = canClickDone_ = true;
    bounce(ease::linear);
}

void DoneButton::bounce(Ease easing) {
    const auto swing = [easing](double by) { return TweenTo{.y = kRestY + by, .ease = easing}; };
    sequence(*this, content_,
             {{0.5, swing(100)},
              {0.2, swing(-80)},
              {0.2, swing(50)},
              {0.2, swing(-20)},
              {0.2, swing(0)},
              {kSecondsBetweenShakes, {}}},
             [this] { bounce(ease::quadOut); });
}

void DoneButton::hide() {
    if (!content_.visible) return;
    killTweensOf(content_);
    canClickDone_ = false;
    content_.y = kRestY;
    sequence(*this, content_,
             {{0.2, {.y = kRestY + 30, .ease = ease::linear}}, {0.5, {.y = kAwayY, .ease = ease::linear}}},
             [this] { content_.visible = false; });
}

} // namespace wok
