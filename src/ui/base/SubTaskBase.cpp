/*
 * Gives the cooking steps their shared star bursts, sounds and ending. A step that finishes its
 * work calls taskComplete, whose closing effect leads to fadeOut. The base fadeOut only logs, so
 * an override has to reach realEnd for the dish task to hear event::complete.
 */
#include "ui/base/SubTaskBase.h"

#include "Log.h"
#include "controller/SoundHintController.h"
#include "controller/sound/SoundCtrller.h"
#include "ui/StarBurst.h"

namespace wok {

void SubTaskBase::destroy() {
    // The flag is set before anything is stopped, so a repeated or nested call returns here.
    if (std::exchange(isDestroyed_, true)) return;
    cancelPending();
    SoundCtrller::getInstance().stopAllFxs();
}

void SubTaskBase::showStarsAt(Point at, Praise praise) {
    view.add<StarBurst>("TPL_STAR_EFFECT1", at);
    if (praise == Praise::Silent) return;
    Random& random = runtime().random();
    // The number is appended to either prefix, which gives names such as FX_GREAT_1 and sd_great1.
    const std::string voice = random.chance(0.5) ? "FX_GREAT_" : "sd_great";
    SoundCtrller::getInstance().showFxNow(voice + std::to_string(random.between(1, 2)));
}

void SubTaskBase::setProps(Node& node, const Props& props) {
    // The offsets add up over repeated calls, while alpha replaces the old value or, when empty,
    // leaves it.
    node.x += props.dx;
    node.y += props.dy;
    node.alpha = props.alpha.value_or(node.alpha);
}

void SubTaskBase::showJiangFx(bool on) {
    auto& sounds = SoundCtrller::getInstance();
    on ? sounds.showLoopFxNow("SD_EFFECT_JIANG") : sounds.stopFx("SD_EFFECT_JIANG");
}

void SubTaskBase::taskComplete() {
    auto& sounds = SoundCtrller::getInstance();
    sounds.stopFx("FX_FIRE");
    sounds.showFx("FX_COMPLETE", *this, {.now = true, .onComplete = [this] { fadeOut(); }});
    SoundHintController::getInstance().clear();
}

void SubTaskBase::fadeOut() { log(*this, "fadeout in parent"); }

} // namespace wok
