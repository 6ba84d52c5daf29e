#include "steps/kit/PourAction.h"

#include "controller/sound/SoundCtrller.h"
#include "steps/kit/KitStep.h"

namespace wok {

namespace {

/// How much of a growing layer, from its middle, the point that it grows from may lie in.
constexpr double kBodyShare = 0.6;
/// How long the point that a layer grows from takes to follow a stream that has moved, in tick time.
constexpr double kFollowMs = 300;

Point clampInto(const Rect& rect, Point p) {
    return {std::clamp(p.x, rect.x, rect.right()), std::clamp(p.y, rect.y, rect.bottom())};
}

} // namespace

PourAction::PourAction(KitStep& kitStep, Pour data)
    : ToolAction(kitStep, data.proxy, data.voice, data.standsAs), data_(std::move(data)),
      fade_(step, data_.grow == Grow::Alpha ? Layers{data_.layer} : Layers{}, data_.fadeOut) {
    if (data_.grow != Grow::Scale) return;
    Node& layer = step.layer(data_.layer);
    home_ = layer.position();
    fullScale_ = {layer.scaleX, layer.scaleY};
    const Rect whole = layer.bounds(layer.matrix());
    body_ = {whole.center().x - whole.width * kBodyShare / 2, whole.center().y - whole.height * kBodyShare / 2,
             whole.width * kBodyShare, whole.height * kBodyShare};
    layer.setScale(0);
}

void PourAction::followStream(double dt) {
    if (data_.grow != Grow::Scale) return;
    const Node& parent = *step.layer(data_.layer).parent();
    const Point lands = clampInto(body_, parent.globalToLocal(particle_->localToGlobal(particle_->landing())));
    from_ = from_ ? *from_ + (lands - *from_) * std::min(1.0, dt / kFollowMs) : lands;
}

void PourAction::showProgress(double share) {
    if (data_.grow == Grow::Scale) {
        // It spreads out from under the stream to its own place, with its own round edge all the way.
        Node& layer = step.layer(data_.layer);
        const Point from = from_.value_or(home_);
        layer.scaleX = fullScale_.x * share;
        layer.scaleY = fullScale_.y * share;
        layer.setPosition(from + (home_ - from) * share);
    }
    fade_.show(share);
}

void PourAction::onGrab(Point stagePt) {
    ToolAction::onGrab(stagePt);
    // Until it is back on the tray.
    dragCtrller->enableTouch(false);
    if (particle_) return;
    particle_ = Constant::createParticle(data_.particle);
    step.view.addChild(particle_);
}

void PourAction::onMoveAfter() {
    particle_->setEmitter(proxy.position() + data_.emitter);
    const bool inside = data_.zone.contains(proxy.position());
    if (inside == pouring_) return;
    setPouring(inside);
    auto& sounds = SoundCtrller::getInstance();
    if (inside) sounds.showFx(data_.sound, *this, {.loop = data_.soundLoops ? 0 : 1, .now = true});
    else sounds.stopFx(data_.sound);
    tween(*this, proxy, 0.3, {.rotation = inside ? data_.tilt : 0, .ease = data_.tiltEase});
}

void PourAction::setPouring(bool pouring) {
    pouring_ = pouring;
    particle_->pause(!pouring);
    if (pouring && !particle_->isStarting()) particle_->start();
}

void PourAction::onStopAfter() {
    setPouring(false);
    const Point home = step.tray().position();
    move(*this, proxy, {.x = home.x, .y = home.y, .rotation = 0}, step.frame.pours.flightBack, [this] { resetTool(); });
}

void PourAction::resetTool() {
    SoundCtrller::getInstance().stopFx(data_.sound);
    proxy.visible = false;
    toolOnTray().visible = true;
    dragCtrller->enableTouch(true);
}

void PourAction::onTick(const TickInfo& tick) {
    if (!pouring_) return;
    times_ += static_cast<int>(tick.dt);
    followStream(tick.dt);
    if (data_.onProgress) data_.onProgress(times_);
    // One long frame must not blow a heap up.
    double share = std::min(1.0, 1.0 * times_ / kPourMs);
    if (data_.grow == Grow::Scale && times_ < kPourMs) {
        // What heaps up where the stream lands begins when it lands, and is whole when the pour is.
        if (!landedAt_ && particle_->hasLanded()) landedAt_ = times_;
        share = landedAt_ ? 1.0 * (times_ - *landedAt_) / (kPourMs - *landedAt_) : 0;
    }
    showProgress(share);
    if (times_ >= kPourMs) onPureComplete();
}

void PourAction::onPureComplete() {
    pouring_ = false;
    SoundCtrller::getInstance().stopFx(data_.sound);
    std::exchange(particle_, nullptr)->stop();
    dragCtrller.reset();
    const PourStyle& style = step.frame.pours;
    leave(*this, proxy, style.toolLeaves);
    if (style.trayLeaves && (step.tray().visible || style.hiddenTrayLeavesToo)) {
        leave(*this, step.tray(), *style.trayLeaves);
    }
    step.nextStep(data_.then);
}

} // namespace wok
