#include "steps/kit/KitStep.h"

#include "Log.h"
#include "controller/SoundHintController.h"
#include "controller/sound/SoundCtrller.h"
#include "ui/TobbelAds.h"
#include "ui/yimian/PaoPaoManager.h"

namespace wok {

SubStep::SubStep(KitStep& kitStep) : Owner(PartOf{kitStep}), step(kitStep) {}

namespace {

constexpr double kPraisePauseSeconds = 2;
constexpr double kTrayWaitsAt = 1000;
/// The share of its way in during which a returning tray turns opaque: it is still beyond the edge of the screen.
constexpr double kTrayOpaqueShare = 0.2;

/// The recipe's small items that lie between the sub-steps proper.
class Interlude : public SubStep {
public:
    Interlude(KitStep& kitStep, std::function<void(Callback)> action, std::function<bool()> done = {})
        : SubStep(kitStep), action_(std::move(action)), done_(std::move(done)) {}

    void start() override {
        if (action_) action_([this] { step.nextStep(); });
    }
    void onTick(const TickInfo&) override {
        if (done_ && done_()) step.nextStep();
    }

private:
    std::function<void(Callback)> action_;
    std::function<bool()> done_;
};

} // namespace

KitStep::KitStep(Clip& stepView, StepData& data, KitFrame kitFrame)
    : SubTaskBase(stepView, data), frame(std::move(kitFrame)), productView(retrieveView("productView")),
      tray_(&retrieveView("tools")) {
    for (const Ref<Node>& part : view.children()) savePos(*part);
    view.clip("tools").gotoAndStop(1);
    for (const Arrival& arrival : frame.entry) setProps(retrieveView(arrival.name), {.dx = arrival.dx, .alpha = 0});
}

void KitStep::onStart() {
    SubTaskBase::onStart();
    reach(Moment::Start);
    const Callback startIntro = [this] {
        reach(Moment::Intro);
        nextStep();
    };
    for (const Arrival& arrival : frame.entry) {
        Node& part = retrieveView(arrival.name);
        move(*this, part, {.x = posOf(part).x, .alpha = 1}, arrival.motion,
             &arrival == &frame.entry.back() ? startIntro : Callback());
    }
}

void KitStep::reach(Moment moment) {
    if (frame.promptAt == moment && !frame.prompt.empty()) {
        SoundHintController::getInstance().registerVoice(frame.prompt, *this, {.playNow = true});
    }
    if (frame.fire == moment) SoundCtrller::getInstance().showLoopFxNow("FX_FIRE");
}

void KitStep::silencePrompt() const {
    SoundCtrller::getInstance().stopFx(frame.prompt);
    SoundHintController::getInstance().pause();
}

void KitStep::onTick(const TickInfo& tick) {
    SubTaskBase::onTick(tick);
    if (paopaoManager_) paopaoManager_->tick(tick);
    if (ticking_) recipe_[step_ - 1]->onTick(tick);
}

void KitStep::nextStep(Then then) {
    ticking_ = false;
    if (then != Then::AtOnce) praiseContent();
    if (then == Then::PraiseAndPause) return delay(*this, kPraisePauseSeconds, [this] { nextStep(); });
    if (step_ == recipe_.size()) return taskComplete();
    ticking_ = true;
    SubStep& next = *recipe_[step_++];
    if (!next.name.empty()) log(*this, next.name);
    next.start();
}

void KitStep::fadeOut() {
    SubTaskBase::fadeOut();
    const Exit& exit = frame.exit;
    if (exit.handsOnRotation) extraData.rotation = wrapDegrees(productView.rotation);
    for (const std::string& name : exit.parts) leave(*this, retrieveView(name), {.motion = exit.motion});
    const auto end = [this] {
        if (frame.exit.throughHouseAd) TobbelAds::getInstance().show([this] { realEnd(); });
        else realEnd();
    };
    exit.motion.seconds > 0 ? delay(*this, exit.motion.seconds, end) : end();
}

void KitStep::setAlpha(const Layers& layers, double alpha) const {
    for (const std::string& name : layers) layer(name).alpha = std::clamp(alpha, 0.0, 1.0);
}

void KitStep::fetchTray(Callback arrived) {
    if (std::exchange(trayIsReady_, false)) arrived();
    else bringTray({}, std::move(arrived));
}

void KitStep::bringTray(const TrayCall& call, Callback arrived) {
    const TrayReturn& way = frame.trayReturn;
    Clip& next = view.clip(call.name);
    if (tray_ != &next) tray_->visible = false;
    tray_ = &next;
    killTweensOf(next);
    next.gotoAndStop(call.frame.value_or(next.currentFrame() + 1));
    next.x = (way.fromWhereItLeft ? next.x : posOf(next).x) + kTrayWaitsAt;
    next.visible = true;
    if (way.fadesIn) next.alpha = 0;
    tween(*this, next, way.motion.seconds * kTrayOpaqueShare,
          {.alpha = 1, .ease = ease::linear, .delay = way.motion.delay});
    move(*this, next, {.x = posOf(next).x}, way.motion, std::move(arrived));
}

void KitStep::startBubbles() {
    if (!paopaoManager_) paopaoManager_ = refOf(productView.add<PaoPaoManager>());
    paopaoManager_->start();
}

void KitStep::startHotAir() {
    hotAirParticle_ = Constant::createParticle(Constant::PARTICLE_HOT_AIR);
    hotAirParticle_->setPosition(productView.position());
    view.addChild(hotAirParticle_);
    hotAirParticle_->start();
}

void KitStep::stopHotAir() {
    if (hotAirParticle_) hotAirParticle_->stop();
}

void KitStep::heatOil(StepName pourName, StepName heatName, Pour oil) {
    pour(pourName, std::move(oil));
    heat(heatName, {.fadeIn = {"oilPaoPao"}});
    then([this] { startHotAir(); });
}

void KitStep::await(StepName name, std::function<void(Callback)> action) { add<Interlude>(name, std::move(action)); }

void KitStep::then(StepName name, Callback action) {
    await(name, [action = std::move(action)](const Callback& next) {
        action();
        next();
    });
}

void KitStep::wait(double seconds) {
    await([this, seconds](Callback next) { delay(*this, seconds, std::move(next)); });
}

void KitStep::waitUntil(StepName name, std::function<bool()> done) { add<Interlude>(name, nullptr, std::move(done)); }

void KitStep::useTray(TrayCall call) {
    await([this, call = std::move(call)](Callback next) { bringTray(call, std::move(next)); });
    keepTray();
}

void KitStep::keepTray() {
    then([this] { trayIsReady_ = true; });
}

void KitStep::endWithPraise(const std::string& logLabel) {
    then([this, logLabel] {
        praiseContent();
        LogApp::getInstance().logEvent(logLabel);
    });
}

void KitStep::endWithSilentStars(StepName name) {
    then(name, [this] { showStarsAt(productView.position(), Praise::Silent); });
}

} // namespace wok
