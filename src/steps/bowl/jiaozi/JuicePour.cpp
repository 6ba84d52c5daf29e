#include "steps/bowl/jiaozi/JuicePour.h"

#include "controller/sound/SoundCtrller.h"
#include "steps/kit/KitStep.h"
#include "ui/particleViews/ParticleViews.h"

namespace wok {

namespace {

struct Juice {
    const char* voice;
    const ParticleView* drops;
};

/// In the order of the wrapper colours.
constexpr std::array<Juice, 4> kJuices{{
    {"SD_NAN_GUA_ZHI", &particleViews::NanGuaItem},
    {"SD_BO_CAI_ZHI", &particleViews::BoCaiItem},
    {"SD_ZI_SHU_ZHI", &particleViews::ZiShuItem},
    {"SD_SHUI", &particleViews::WaterItem},
}};

/// The empty frame of the clips that show a juice.
constexpr int kNoJuice = 5;
constexpr const char* kPourSound = "FX_DAO_OIL";
constexpr Point kSpout{-120, 20};
constexpr double kTilt = -30;
constexpr double kTurnSeconds = 0.3;
constexpr double kListWaitsAt = 1800;
constexpr Motion kListSlide{slowed(0.5), ease::linear};

bool isInPourZone(Point bottle) { return bottle.x >= 645 && bottle.x < 1403 && bottle.y < 918; }

} // namespace

JuicePour::JuicePour(KitStep& kitStep, Callback onFirstPour)
    : SubStep(kitStep), zhiTools_(step.view.child<JiaoZiZhiTools>("zhiTools")), bottle_(step.view.clip("bottle")),
      zhi_(step.productView.clip("zhi")), onFirstPour_(std::move(onFirstPour)) {
    zhiTools_.visible = false;
    bottle_.gotoAndStop(kNoJuice);
    zhi_.gotoAndStop(kNoJuice);
    step.productView.clip("completeView").gotoAndStop(kNoJuice);
}

void JuicePour::start() {
    SoundCtrller::getInstance().showFxNow("sd_xuan_kouwei");
    const double homeX = step.posOf(zhiTools_).x;
    zhiTools_.x = homeX + kListWaitsAt;
    zhiTools_.alpha = 0;
    zhiTools_.visible = true;
    move(*this, zhiTools_, {.x = homeX, .alpha = 1}, kListSlide, [this] {
        zhiTools_.show();
        zhiTools_.on(JiaoZiZhiTools::kZhiStart, *this, [this](const ZhiStartEvent& e) { onZhiStart(*e._data); });
    });
}

Node& JuicePour::slotOf(int juice) const { return zhiTools_.child("list.z" + std::to_string(juice)); }

void JuicePour::onZhiStart(const ZhiStartData& pull) {
    // The bottle before may still be in another finger's hold, or on its way home.
    if (finger_.isFollowing()) endPull();
    if (bottle_.currentFrame() != kNoJuice) putBottleBack();

    const int juice = pull.type.back() - '0';
    if (std::exchange(lastType_, juice) != juice) times_ = 0;
    slotOf(juice).visible = false;
    killTweensOf(bottle_);
    bottle_.gotoAndStop(juice);
    bottle_.setPosition(step.view.globalToLocal(pull.pt));
    bottle_.rotation = 0;
    bottle_.visible = true;

    particle_ = Constant::createLiquid(*kJuices.at(juice - 1).drops);
    step.view.addChild(particle_);
    zhi_.gotoAndStop(juice);
    zhi_.alpha = 0;
    SoundCtrller::getInstance().showFxNow(kJuices.at(juice - 1).voice);
    finger_.follow(
        pull.touchId, [this](Point p) { onMove(p); }, [this](Point) { onRelease(); });
}

void JuicePour::onMove(Point stagePt) {
    bottle_.setPosition(step.view.globalToLocal(stagePt));
    particle_->setEmitter(bottle_.position() + kSpout);
    const bool inside = isInPourZone(bottle_.position());
    if (inside == pouring_) return;
    if (inside && onFirstPour_) std::exchange(onFirstPour_, nullptr)();
    setPouring(inside);
    particle_->pause(!inside);
    if (inside) particle_->start();
    tween(*this, bottle_, kTurnSeconds, {.rotation = inside ? kTilt : 0});
}

void JuicePour::setPouring(bool pouring) {
    pouring_ = pouring;
    auto& sounds = SoundCtrller::getInstance();
    pouring ? sounds.showLoopFxNow(kPourSound) : sounds.stopFx(kPourSound);
    KitStep::showJiangFx(pouring);
}

void JuicePour::onTick(const TickInfo& tick) {
    if (!pouring_ || confirmed_) return;
    times_ = std::min(times_ + static_cast<int>(tick.dt), PourAction::kPourMs);
    zhi_.alpha = 1.0 * times_ / PourAction::kPourMs;
}

void JuicePour::onRelease() {
    endPull();
    const Point home = step.view.globalToLocal(slotOf(bottle_.currentFrame()).localToGlobal({}));
    tween(*this, bottle_, kTurnSeconds, {.x = home.x, .y = home.y, .rotation = 0}, [this] { putBottleBack(); });
}

void JuicePour::endPull() {
    setPouring(false);
    // A system that is paused, or was never started, would not take itself away.
    particle_->pause(false);
    particle_->isStarting() ? particle_->stop() : particle_->removeFromParent();
    particle_.reset();
}

void JuicePour::putBottleBack() {
    slotOf(bottle_.currentFrame()).visible = true;
    bottle_.visible = false;
}

int JuicePour::confirm() {
    confirmed_ = true;
    step.praiseContent();
    zhiTools_.destroy();
    zhiTools_.stopAction();
    step.productView.clip("completeView").gotoAndStop(lastType_);
    leave(*this, zhiTools_, {.dx = 800, .motion = kListSlide}, [this] { step.nextStep(); });
    return lastType_;
}

} // namespace wok
