#include "controller/Glide.h"

namespace wok {

namespace {

constexpr double kRateBeyondLimit = 0.5;
constexpr double kSlideSeconds = 0.3;
constexpr double kSpeedKeptPerTick = 0.7;
constexpr double kRestingSpeed = 0.01;

} // namespace

void Glide::grab() {
    stopGliding();
    speed_ = 0;
    stamp_ = nowMs();
}

void Glide::pull(double distance) {
    // Several moves can arrive within one reading of the clock.
    if (const std::int64_t dt = nowMs() - std::exchange(stamp_, nowMs()); dt > 0) {
        speed_ = distance / static_cast<double>(dt);
    }
    value_ += value_ <= minVal_ || value_ >= maxVal_ ? distance * kRateBeyondLimit : distance;
}

void Glide::settle() {
    if (value_ < minVal_) slideTo(minVal_);
    else if (value_ > maxVal_) slideTo(maxVal_);
    else Ticker::getInstance().addListener(&Glide::onTick, *this);
}

void Glide::slideTo(double value) {
    stop();
    tweenValue(tween_, kSlideSeconds, {.from = value_, .to = value}, [this](double now) { value_ = now; });
}

void Glide::stop() {
    stopGliding();
    tween_.cancelPending();
}

void Glide::onTick(const TickInfo& tick) {
    const double next = value_ + speed_ * tick.dt;
    const bool meetsLimit = next <= minVal_ || next >= maxVal_;
    value_ = next <= minVal_ ? minVal_ : std::min(next, maxVal_);
    speed_ *= kSpeedKeptPerTick;
    if (meetsLimit || std::abs(speed_) < kRestingSpeed) stopGliding();
}

} // namespace wok
