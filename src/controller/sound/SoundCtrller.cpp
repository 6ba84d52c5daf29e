#include "controller/sound/SoundCtrller.h"

namespace wok {

void SoundCtrller::showFx(const std::string& id, const Owner& owner, FxOptions options) {
    Request request{id, owner.lease(), std::move(options)};
    if (request.options.now) play(request);
    else appendList_.push_back(std::move(request));
    playNextQueued();
}

void SoundCtrller::playNextQueued() {
    if (speaking_ || appendList_.empty()) return;
    const Request request = std::move(appendList_.front());
    appendList_.pop_front();
    play(request);
}

void SoundCtrller::play(const Request& request) {
    trace("show fx " + request.id);
    silence(request.id);
    const FxOptions& options = request.options;
    const auto sound = std::make_shared<FxSound>(
        request.id, PlayOptions{.plays = options.loop, .offsetMs = options.startOffset, .volume = fxVolume()},
        [this, request] {
            const Ref<FxSound> ended = std::move(fxList_.extract(request.id).mapped());
            if (request.options.onComplete && request.owner.alive()) request.options.onComplete();
            if (speaking_ == ended) speaking_.reset();
            playNextQueued();
        });
    fxList_[request.id] = sound;
    if (!options.now) speaking_ = sound;
    if (options.onStart && request.owner.alive()) options.onStart();
}

void SoundCtrller::silence(const std::string& id) {
    const auto live = fxList_.extract(id);
    if (live.empty()) return;
    live.mapped()->stop();
    if (speaking_ == live.mapped()) speaking_.reset();
}

void SoundCtrller::stopFx(const std::string& id) {
    silence(id);
    playNextQueued();
}

void SoundCtrller::stopAllFxs() {
    for (const auto& [id, sound] : fxList_) sound->stop();
    fxList_.clear();
    appendList_.clear();
    speaking_.reset();
}

void SoundCtrller::changeBgMulti(double factor) {
    bgMulti_ = factor;
    updateVolumes();
}

void SoundCtrller::autoMute(bool on) {
    isAutoMute_ = on;
    updateVolumes();
}

void SoundCtrller::videoMute(bool on) {
    isVideoMute_ = on;
    updateVolumes();
}

void SoundCtrller::updateVolumes() {
    music_.update(bgVolume());
    for (const auto& [id, sound] : fxList_) sound->update(fxVolume());
}

} // namespace wok
