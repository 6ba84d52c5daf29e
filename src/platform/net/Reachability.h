// Watches whether an address answers, and reports after its first try and at each change.
#pragma once

#include "platform/core/Owner.h"

#include <optional>
#include <string>

namespace wok {

class Reachability : private Owner {
public:
    static constexpr double kProbeIntervalSeconds = 5;

    /// Any answer over a verified connection counts, whatever its status.
    void start(std::string address, std::function<void(bool reachable)> report);
    void stop() { cancelPending(); }

private:
    void probe();
    void conclude(bool reachable, const std::string& reason);

    std::string address_;
    std::function<void(bool)> report_;
    std::optional<bool> reachable_;
};

} // namespace wok
