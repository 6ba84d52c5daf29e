// One boiling bubble: it swells and rises until it bursts.
#pragma once

#include "core/Ticker.h"
#include "platform/clips/Clip.h"

namespace wok {

class WaterPaoPao : public Clip {
public:
    WaterPaoPao() : Clip("WaterPaoPao") {}

    /// It will burst at this scale, after as many seconds of tick time.
    void start(double size) {
        maxScale_ = size;
        isComplete_ = false;
        setScale(0);
    }
    void tick(const TickInfo& info) {
        constexpr double kRisePerSecond = 20;
        if (isComplete_) return;
        const double seconds = info.dt / 1000.0;
        y -= kRisePerSecond * seconds;
        isComplete_ = scaleX + seconds >= maxScale_;
        setScale(isComplete_ ? 0 : scaleX + seconds);
    }
    bool isComplete() const { return isComplete_; }

private:
    double maxScale_ = 0;
    bool isComplete_ = false;
};

} // namespace wok
