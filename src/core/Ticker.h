// The one frame tick, from which the game's logic takes its time.
#pragma once

#include "core/Listener.h"
#include "platform/Runtime.h"

namespace wok {

struct TickInfo : Message {
    /// Milliseconds since the previous frame.
    std::uint32_t dt = 0;
};

class Ticker : public Owner, public Service<Ticker> {
public:
    void init();
    /// Time that passes while paused is never made up.
    void setPaused(bool paused) { isPaused_ = paused; }

    /// As in `addListener(&Thing::onTick, *this)`.
    template <class Method, class T> void addListener(Method callback, T& owner) {
        listener_.addListener(kMessage, callback, owner);
    }
    template <class Method> void removeListener(Method callback, const Owner& owner) {
        listener_.removeListener(kMessage, callback, owner);
    }

private:
    static constexpr const char* kMessage = "Ticker";

    std::int64_t lastStamp_ = 0;
    Listener<TickInfo> listener_;
    bool isPaused_ = false;
};

} // namespace wok
