#include "steps/serving/ServingStep.h"

#include "controller/sound/SoundCtrller.h"
#include "ui/StarBurst.h"

namespace wok {

namespace {
constexpr double kFlightDistance = 1000;
/// Seconds from the start of one part's flight to the start of the next.
constexpr double kStagger = 0.4;
constexpr Ease kDishEase = ease::backOut(1.7);
constexpr Ease kSideEase = ease::backOut(2);
constexpr Point kFireworksAt{571, -561};
} // namespace

ServingStep::ServingStep(Clip& stepView, StepData& data, double flyInSeconds)
    : SubTaskBase(stepView, data), flyInSeconds_(flyInSeconds) {
    savePos(productView, miFan_, kuaiZi_);
    setProps(productView, {.dy = kFlightDistance, .alpha = 0});
    setProps(miFan_, {.dx = -kFlightDistance, .alpha = 0});
    setProps(kuaiZi_, {.dx = kFlightDistance, .alpha = 0});
}

void ServingStep::onStart() {
    SubTaskBase::onStart();
    tween(*this, productView, flyInSeconds_, {.y = posOf(productView).y, .alpha = 1, .ease = kDishEase});
    tween(*this, kuaiZi_, flyInSeconds_, {.x = posOf(kuaiZi_).x, .alpha = 1, .ease = kSideEase, .delay = kStagger});
    tween(*this, miFan_, flyInSeconds_, {.x = posOf(miFan_).x, .alpha = 1, .ease = kSideEase, .delay = 2 * kStagger},
          [this] { onReady(); });
}

void ServingStep::onReady() {
    SoundCtrller::getInstance().showFxNow("FX_COOK_COMPLETE");
    requestShowDoneButton(true);
    view.add<StarBurst>("Eff_Stars", kFireworksAt);
}

void ServingStep::onDoneClicked() {
    requestShowDoneButton(false);
    showStarsAt(productView.position(), Praise::Silent);
    taskComplete();
}

void ServingStep::fadeOut() {
    SubTaskBase::fadeOut();
    // The meal stays on screen until the scene's transition covers it.
    realEnd();
}

} // namespace wok
