#include "steps/kit/Stir.h"

#include "controller/sound/SoundCtrller.h"
#include "steps/kit/KitStep.h"
#include "ui/MusicSymbolGame.h"

namespace wok {

namespace {

constexpr int kStirMs = 3000;
/// Real milliseconds after its last move in the content for which the spatula still counts as stirring.
constexpr int kContactWindowMs = 200;
/// The stirred content stands alone, the tool gone, for this long before the next tool comes.
constexpr double kSettleSeconds = 0.5;

} // namespace

StirAction::StirAction(KitStep& kitStep, Stir data, std::string_view toolName, int side)
    : SubStep(kitStep), tool(step.view.child(toolName)), data_(std::move(data)),
      fade_(step, {data_.fadeIn}, data_.fadeOut, Turn::Spread), side_(side) {
    tool.visible = false;
}

void StirAction::start() {
    const double homeX = step.posOf(tool).x;
    tool.x = homeX + side_ * data_.entryDistance;
    tool.alpha = 0;
    tool.visible = true;
    move(*this, tool, {.x = homeX, .alpha = 1}, data_.entry, [this] { initJiaoBan(); });
}

void StirAction::initJiaoBan() {
    SoundCtrller::getInstance().showFxNow("SD_JIAO_BAN_QI_LAI");
    MouseTouch::addEventListener(step.view, event::pointerDown, *this,
                                 [this](const TouchEvent& e) { onProductDown(e); });
}

void StirAction::onProductDown(const TouchEvent& e) {
    lastJiaoBanPt_ = step.view.globalToLocal(e.stagePt);
    tool.setPosition(lastJiaoBanPt_);
    isHit_ = true;
    finger.follow(e.touchId, [this](Point p) { onMove(p); }, {});
}

void StirAction::onMove(Point stagePt) {
    const Point to = step.view.globalToLocal(stagePt);
    const Point from = std::exchange(lastJiaoBanPt_, to);
    tool.setPosition(to);
    Node& content = step.productView;
    const bool wasHit = std::exchange(isHit_, content.overlaps(tool.child("hitMc")));
    if (!isHit_) return;
    if (wasHit) {
        const double swept = (to - content.position()).angle() - (from - content.position()).angle();
        content.rotation = wrapDegrees(content.rotation + toDegrees(swept));
    }
    fade_.spreadFrom(content.globalToLocal(tool.child("hitMc").globalBounds().center()));
    onContact(wasHit);
}

void StirAction::onJiaoBanComplete() {
    MouseTouch::removeEventListener(step.view, event::pointerDown, *this);
    finger.stop();
    delay(*this, kSettleSeconds, [this] { step.nextStep(); });
}

void SpatulaStir::onProductDown(const TouchEvent& e) {
    StirAction::onProductDown(e);
    lastJiaoBanStamp_.reset();
}

void SpatulaStir::onTick(const TickInfo& tick) {
    if (!finger.isFollowing() || !lastJiaoBanStamp_ || nowMs() - *lastJiaoBanStamp_ >= kContactWindowMs) return;
    times_ += static_cast<int>(tick.dt);
    showProgress(1.0 * times_ / kStirMs);
    if (times_ < kStirMs) return;
    leave(*this, tool, {.dx = 1000});
    onJiaoBanComplete();
}

ChopstickStir::ChopstickStir(KitStep& kitStep, Stir data)
    : StirAction(kitStep, std::move(data), "kuaiZi", 1), game_(step.view.child<MusicSymbolGame>("musicSymbol")) {}

void ChopstickStir::initJiaoBan() {
    StirAction::initJiaoBan();
    game_.start();
    game_.on(event::complete, *this, [this] {
        tool.visible = false;
        onJiaoBanComplete();
    });
}

void ChopstickStir::onContact(bool turned) {
    if (!turned) return;
    game_.check(tool.child("hitMc"));
    showProgress(game_.getProgress());
}

} // namespace wok
