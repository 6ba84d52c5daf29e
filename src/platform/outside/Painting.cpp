#include "platform/outside/Painting.h"

namespace wok::outside {

bool Painting::look(std::int64_t nowMs) {
    const Stage stage = stage_;
    const std::lock_guard lock(mutex_);
    if (givenUp_ || stage == Stage::waiting) return givenUp_;
    if (!begunMs_) begunMs_ = nowMs;
    if (nowMs - *begunMs_ < kMostPaintingMs) return false;
    wantedAPainter_ = stage == Stage::awaitingPainter;
    reason_ = wantedAPainter_ ? "no painter was free in time"
                              : "it took over " + std::to_string(kMostPaintingMs / 1000) + " s to paint";
    givenUp_ = true;
    return true;
}

void Painting::giveUp(const std::string& why) {
    const std::lock_guard lock(mutex_);
    if (givenUp_) return;
    reason_ = why;
    givenUp_ = true;
}

std::string Painting::reason() const {
    const std::lock_guard lock(mutex_);
    return reason_;
}

bool Painting::wantedAPainter() const {
    const std::lock_guard lock(mutex_);
    return wantedAPainter_;
}

} // namespace wok::outside
