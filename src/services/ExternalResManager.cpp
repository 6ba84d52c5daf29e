/*
 * Waits for the network gate to report, then runs a chain of callbacks: the information is fetched
 * and parsed into config_, the library that it names is fetched, and the library's pictures are
 * put on the thumbs. Only then does isResReady turn true, by which request chooses between a page
 * and the network gate. A failed load repeats its own step after a pause, while an unreadable
 * answer is logged and ends the chain.
 */
#include "services/ExternalResManager.h"

#include "Log.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/net/Http.h"
#include "services/GameCenter.h"
#include "services/ParentCenter.h"
#include "services/ParentCheck.h"
#include "services/WebHost.h"
#include "ui/CrossPromo.h"
#include "ui/NetworkMonitor.h"

namespace wok {

namespace {

constexpr const char* CONFIG_URL =
    "/appinfo/getinfo/?version=2&orien=#ORIEN#&app_id=#APP_ID#&platform=#PLATFORM#&_cache=#CACHE#";
constexpr double kRetrySeconds = 10;

// Replaces the first occurrence only. The placeholder must be in the text: without it find gives
// npos, and replace throws std::out_of_range.
std::string filled(std::string text, std::string_view placeholder, const std::string& value) {
    return text.replace(text.find(placeholder), placeholder.size(), value);
}

void reportProgress(double loaded, double total) { NetworkMonitor::getInstance().setProgress(loaded, total); }

} // namespace

void ExternalResManager::init(Node& container) {
    const AppDescriptor& app = runtime().descriptor();
    const std::string& prefix = runtime().settings().packagerPrefix;
    curAppId = app.id.substr(app.id.starts_with(prefix) ? prefix.size() : 0);
    configURL_ = filled(webHost::address(CONFIG_URL), "#APP_ID#", curAppId);
    // #CACHE# stays in the address, since loadInformation fills it anew for each try.
    configURL_ = filled(filled(configURL_, "#ORIEN#", app.aspectRatio), "#PLATFORM#", "xiaomi");
    log(*this, configURL_);

    NetworkMonitor& gate = NetworkMonitor::getInstance();
    gate.on("NetworkOK", *this, [this, &gate] {
        // The handler takes itself off first, so that a later report of the network does not start
        // a second chain.
        gate.off("NetworkOK", *this);
        loadInformation();
    });
    container.add().addChild(gate);
}

void ExternalResManager::loadInformation() {
    Http::getInstance().getText(
        *this, filled(configURL_, "#CACHE#", webHost::cacheValue()),
        {.onDone = [this](const std::string& text) { onInformation(text); },
         .onError = [this](const std::string& reason) { retry(&ExternalResManager::loadInformation, reason); },
         .onUnreadable = [this](const std::string& reason) { log(*this, "parse error", reason); },
         .onProgress = reportProgress});
}

void ExternalResManager::onInformation(const std::string& text) {
    try {
        config_ = AppInfoConfig::parse(text);
    } catch (const std::exception& fault) {
        return log(*this, "parse error", fault.what());
    }
    if (config_.resURL.empty()) log(*this, "parse error", "the app information names no library");
    else loadLibrary();
}

void ExternalResManager::loadLibrary() {
    Http::getInstance().getPack(
        *this, config_.resURL,
        {.onDone = [this](const Ref<ClipLibrary>& library) { onLibrary(*library); },
         .onError = [this](const std::string& reason) { retry(&ExternalResManager::loadLibrary, reason); },
         .onUnreadable = [this](const std::string& reason) { log(*this, "parse error", reason); },
         .onProgress = reportProgress});
}

void ExternalResManager::onLibrary(ClipLibrary& library) {
    for (CrossPromoThumb& thumb : config_.thumbs) {
        // Caught for each thumb, so that one missing picture does not cost the others theirs; that
        // thumb stays in the list without a picture.
        try {
            thumb.picture = library.picture(thumb.view);
        } catch (const AssetError& fault) {
            log(*this, fault.what());
        }
    }
    isResReady = true;
    NetworkMonitor::getInstance().hide();
    // An overlay that is already on the stage is filled now, after the pictures have been set.
    if (auto& overlay = CrossPromo::getInstance(); overlay.onStage()) overlay.initCrosspromos();
}

void ExternalResManager::retry(void (ExternalResManager::*step)(), const std::string& reason) {
    log(*this, "load error", reason);
    delay(*this, kRetrySeconds, [this, step] { (this->*step)(); });
}

void ExternalResManager::showParentCenter() const { request(ParentCenter::getInstance()); }

void ExternalResManager::showMoreApps() const { request(GameCenter::getInstance()); }

void ExternalResManager::request(LinkPage& page) const {
    if (isResReady) ParentCheck::getInstance().show([&page] { page.show(); });
    else NetworkMonitor::getInstance().show();
}

std::vector<CrossPromoThumb> ExternalResManager::getCrossPromoConfig(int count) {
    const std::vector<CrossPromoThumb>& thumbs = config_.thumbs;
    // The start follows from the number of calls, so windows join up only while count stays the
    // same. With 7 thumbs and a count of 5, the first call gives 0 to 4 and the second 5, 6, 0, 1,
    // 2. With fewer thumbs than count, some repeat within one window.
    const std::size_t start = cpCount_++ * count;
    std::vector<CrossPromoThumb> window;
    for (int i = 0; i < count && !thumbs.empty(); ++i) window.push_back(thumbs[(start + i) % thumbs.size()]);
    return window;
}

} // namespace wok
