// The network gate: it sends "NetworkOK" once the maker's host answers, and carries a notice of how loading stands.
#pragma once

#include "platform/Runtime.h"
#include "platform/clips/Clip.h"
#include "platform/net/Reachability.h"

namespace wok {

/// The watch starts when it is added to the stage, and goes on while it is hidden.
class NetworkMonitor : public Clip, public Service<NetworkMonitor> {
public:
    NetworkMonitor();

    /// In bytes; ignored while the total is 0.
    void setProgress(double loaded, double total);
    void show() { visible = true; }
    void hide() { visible = false; }

private:
    void startWatching();
    void onReport(bool reachable);
    void onRetry();
    void showOnly(std::string_view viewName);
    void relayout();

    Reachability monitor_;
    Owner retryTimer_;
};

} // namespace wok
