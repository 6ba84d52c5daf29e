/*
 * Simulates water coming to the boil: as heat_ climbs from 0 to 1, bubbles appear faster, in
 * greater number and larger. start resets everything, and tick then does the rest. A finished
 * bubble is launched again, or taken off the clip once isStop_ is set.
 */
#include "ui/yimian/PaoPaoManager.h"

#include "ExMath.h"

namespace wok {

namespace {

constexpr int kRampMs = 5000;
constexpr double kSpread = 250;

} // namespace

void PaoPaoManager::start() {
    removeChildren();
    items_.clear();
    heat_ = 0;
    lastCreate_ = times_ = 0;
    isStop_ = false;
}

bool PaoPaoManager::isComplete() const { return times_ >= kRampMs; }

void PaoPaoManager::launch(WaterPaoPao& bubble) const {
    bubble.x = kSpread * ExMath::getRandom();
    bubble.y = kSpread * ExMath::getRandom();
    const double maxScale = std::lerp(0.5, 1.0, heat_);
    bubble.start(maxScale * (1 + 0.6 * ExMath::getRandom()));
}

void PaoPaoManager::tick(const TickInfo& info) {
    for (WaterPaoPao* bubble : items_) {
        bubble->tick(info);
        if (bubble->isComplete()) isStop_ ? bubble->removeFromParent() : launch(*bubble);
    }
    std::erase_if(items_, [](const WaterPaoPao* bubble) { return bubble->isComplete(); });

    // At heat 0 a bubble may come every 1000 ms, up to 5; at 0.5 every 525 ms, up to 12; at 1
    // every 50 ms, up to 20.
    const int createInterval = static_cast<int>(std::lerp(1000.0, 50.0, heat_));
    const int maxParticles = static_cast<int>(std::lerp(5.0, 20.0, heat_));
    lastCreate_ += static_cast<int>(info.dt);
    // lastCreate_ keeps growing while the clip is full, so a freed place can be filled at once.
    if (!isStop_ && lastCreate_ >= createInterval && std::ssize(items_) < maxParticles) {
        lastCreate_ = 0;
        items_.push_back(&add<WaterPaoPao>());
        launch(*items_.back());
    }
    times_ += static_cast<int>(info.dt);
    // The 1.0 forces floating-point division; with integers heat_ would stay 0 until the ramp's
    // end.
    if (times_ <= kRampMs) heat_ = 1.0 * times_ / kRampMs;
}

} // namespace wok
