#include "controller/SoundHintController.h"

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"

namespace wok {

void SoundHintController::init() {
    for (const std::string_view type : {event::pointerDown, event::pointerMove}) {
        MouseTouch::addEventListener(stage(), type, *this, [this] { reactive(); });
    }
}

void SoundHintController::registerVoice(const std::string& soundId, const Owner& owner, PromptOptions options) {
    soundId_ = soundId;
    owner_ = owner.lease();
    options_ = std::move(options);
    pause();
    reactive();
    if (options_.playNow) speak();
}

void SoundHintController::pause() { Ticker::getInstance().removeListener(&SoundHintController::check, *this); }

void SoundHintController::restart() {
    reactive();
    Ticker::getInstance().addListener(&SoundHintController::check, *this);
}

void SoundHintController::clear() {
    request_.cancelPending();
    owner_ = {};
    pause();
    SoundCtrller::getInstance().stopFx(soundId_);
}

void SoundHintController::check() {
    if (nowMs() - lastActive_ < options_.idleMs) return;
    pause();
    speak();
}

void SoundHintController::speak() {
    const auto tell = [this](const Callback& callback) {
        if (callback && owner_.alive()) callback();
    };
    const auto onComplete = [this, tell] {
        tell(options_.onComplete);
        restart();
    };
    SoundCtrller::getInstance().showFx(soundId_, request_,
                                       {.onStart = [this, tell] { tell(options_.onStart); }, .onComplete = onComplete});
}

} // namespace wok
