#include "platform/net/Reachability.h"

#include "platform/net/Http.h"

namespace wok {

void Reachability::start(std::string address, std::function<void(bool)> report) {
    stop();
    address_ = std::move(address);
    report_ = std::move(report);
    reachable_.reset();
    probe();
}

void Reachability::probe() {
    const auto work = [address = address_](Connection& connection) {
        connection.probe(address);
        return true;
    };
    Http::getInstance().run<bool>(*this, work,
                                  {.onDone = [this](bool) { conclude(true, ""); },
                                   .onError = [this](const std::string& reason) { conclude(false, reason); }});
}

void Reachability::conclude(bool reachable, const std::string& reason) {
    delay(*this, kProbeIntervalSeconds, [this] { probe(); });
    if (std::exchange(reachable_, reachable) == reachable) return;
    if (!reachable) trace(address_ + " is not reachable: " + reason);
    report_(reachable);
}

} // namespace wok
