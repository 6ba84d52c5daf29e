// Fetches the remote ad configuration, once, before any scene is shown.
#pragma once

#include "core/Ticker.h"
#include "platform/system/Store.h"

namespace wok {

class GDTConfig : public Owner, public Service<GDTConfig> {
public:
    using Outcome = std::function<void(const Json& config)>;

    /// Calls back exactly once: with what the host answers, or with null after an error, an unreadable answer or ten
    /// seconds of tick time. Without a host that is at once.
    void init(Outcome callback, bool test = false);
    /// Null, false, zero and the empty text are none.
    static bool isConfiguration(const Json& outcome);

private:
    void onTick(const TickInfo& tick);
    void onAnswer(const std::string& text);
    void fail(const std::string& reason);
    void conclude(const Json& config);

    Outcome callback_;
    std::int64_t times_ = 0;
};

} // namespace wok
