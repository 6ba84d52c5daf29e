#include "core/Ticker.h"

namespace wok {

void Ticker::init() {
    lastStamp_ = nowMs();
    stage().on(event::enterFrame, *this, [this] {
        TickInfo tick;
        tick.dt = static_cast<std::uint32_t>(nowMs() - std::exchange(lastStamp_, nowMs()));
        if (!isPaused_) listener_.broadcast(kMessage, tick);
    });
}

} // namespace wok
