#include "ui/NetworkMonitor.h"

#include "controller/ScreenSolution.h"
#include "platform/display/TextField.h"
#include "services/WebHost.h"

namespace wok {

namespace {

constexpr std::array kViews{"hintView", "waitView", "loadingProgressView"};
constexpr double kRetrySeconds = 5;
constexpr Point kCloseAt{90, 86};

} // namespace

NetworkMonitor::NetworkMonitor() : Clip("NetworkMonitor") {
    visible = false;
    preload = false;
    showOnly("waitView");
    child("hintView.retryBtn").on(event::click, *this, [this] { onRetry(); });
    child("btnClose").on(event::click, *this, [this] { hide(); });
    on(event::addedToStage, *this, [this] { startWatching(); });
}

void NetworkMonitor::startWatching() {
    ScreenSolution::getInstance().addListener(&NetworkMonitor::relayout, *this);
    relayout();
    if (webHost::exists()) monitor_.start(webHost::address("/"), [this](bool reachable) { onReport(reachable); });
    else onReport(false);
}

void NetworkMonitor::onReport(bool reachable) {
    if (!reachable) return showOnly("hintView");
    retryTimer_.cancelPending();
    monitor_.stop();
    showOnly("loadingProgressView");
    dispatch("NetworkOK");
}

void NetworkMonitor::onRetry() {
    showOnly("waitView");
    retryTimer_.cancelPending();
    delay(retryTimer_, kRetrySeconds, [this] { showOnly("hintView"); });
}

void NetworkMonitor::showOnly(std::string_view viewName) {
    for (const char* view : kViews) child(view).visible = view == viewName;
}

void NetworkMonitor::setProgress(double loaded, double total) {
    if (total <= 0) return;
    const int percent = static_cast<int>(std::lround(100 * loaded / total));
    const Node& view = child("loadingProgressView");
    view.child<TextField>("loadedTxt").setText(std::to_string(std::llround(loaded)));
    view.child<TextField>("totalTxt").setText("/" + std::to_string(std::llround(total)));
    view.child<TextField>("progressTxt").setText(std::to_string(percent) + "%");
    view.clip("progressBar").gotoAndStop(percent);
}

void NetworkMonitor::relayout() {
    const auto& screen = ScreenSolution::getInstance();
    const Point centre{screen.curW / 2, screen.curH / 2};
    Node& close = child("btnClose");
    close.setScale(screen.scale);
    close.setPosition(kCloseAt * screen.scale + Point{0, screen.yPlaceHolder});
    Node& bg = child("bg");
    bg.scaleX = screen.scaleX;
    bg.scaleY = screen.scaleY;
    bg.setPosition(centre);
    for (const char* view : kViews) {
        child(view).setScale(screen.scale);
        child(view).setPosition(centre);
    }
}

} // namespace wok
