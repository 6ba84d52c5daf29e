#include "steps/kit/LidSimmer.h"

#include "controller/sound/SoundCtrller.h"
#include "steps/kit/KitStep.h"

namespace wok {

namespace {

constexpr int kSimmerMs = 5000;
constexpr double kAboveScreenY = -800;
/// Whatever the tick's length.
constexpr double kDegreesPerTick = 5;
constexpr double kClockLagSeconds = 0.3;

} // namespace

LidSimmer::LidSimmer(KitStep& kitStep, Simmer data)
    : SubStep(kitStep), data_(std::move(data)), lid_(step.view.child(data_.lid)), clock_(step.view.child("clock")) {
    KitStep::hideObjs(lid_, clock_);
    step.setAlpha(data_.shows, 0);
}

void LidSimmer::start() {
    enter(lid_, data_.lidEnters);
    enter(clock_, data_.clockEnters, [this] {
        running_ = true;
        if (data_.bubbles) step.startBubbles();
    });
}

void LidSimmer::enter(Node& part, const Simmer::Entrance& entrance, Callback landed) {
    const Point home = part.position();
    part.setPosition(entrance.offset ? home + *entrance.offset : Point{home.x, kAboveScreenY});
    part.alpha = 0;
    part.visible = true;
    move(*this, part, {.x = home.x, .y = home.y, .alpha = 1}, entrance.motion, std::move(landed));
}

void LidSimmer::onTick(const TickInfo& tick) {
    if (!running_) return;
    times_ += static_cast<int>(tick.dt);
    clock_.child("mView").rotation += kDegreesPerTick;
    if (times_ >= kSimmerMs) onHeatComplete();
}

void LidSimmer::onHeatComplete() {
    running_ = false;
    if (!data_.endSound.empty()) SoundCtrller::getInstance().showFxNow(data_.endSound);
    for (const std::string& name : data_.hides) step.layer(name).visible = false;
    step.setAlpha(data_.shows, 1);
    if (data_.onTimeUp) data_.onTimeUp();
    const TweenTo away{.y = kAboveScreenY, .alpha = 0};
    move(*this, lid_, away, {data_.leaveSeconds, ease::linear});
    move(*this, clock_, away, {data_.leaveSeconds, ease::linear, kClockLagSeconds}, [this] { step.nextStep(); });
}

} // namespace wok
