#include "ads/GdtBridge.h"

#include "platform/Runtime.h"
#include "platform/net/RemoteJson.h"

namespace wok {

GdtBridge& GdtBridge::getInstance() {
    auto& bridge = runtime().service<GdtBridge>();
    if (!bridge.context_) bridge.open();
    return bridge;
}

bool GdtBridge::isSupported() { return runtime().device().manufacturer.find("Android") != std::string::npos; }

GdtBridge::GdtBridge() {
    if (std::exchange(exists_, true)) throw std::logic_error("This is a singleton, use getInstance() instead.");
}

GdtBridge::~GdtBridge() { exists_ = false; }

void GdtBridge::open() {
    context_ = runtime().outside().openExtension(runtime().settings().adExtensionId);
    if (!context_ && isSupported()) return write("error: the extension context is missing");
    // Elsewhere there is none by design, which is said once.
    if (!context_) {
        if (!std::exchange(saidAbsent_, true)) write("no ad extension on this system: there are no ads to show");
        return;
    }
    context_->onStatus = guard([this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

void GdtBridge::init(const Json& config) {
    Json merged{{"appId", ""},          {"splashId", ""}, {"bannerId", ""}, {"bannerPosition", 2},
                {"interstitialId", ""}, {"videoId", ""},  {"nativeId", ""}};
    if (config.is_object()) merged.update(config);
    call("init", {merged.dump()});
}

Json GdtBridge::call(const std::string& function, const Json::array_t& arguments) {
    return isOpen() ? context_->call(function, arguments) : Json();
}

void GdtBridge::onStatus(const std::string& code, const std::string& level) {
    write(level);
    if (code == "log") write(level);
    if (code != "ads") return;
    Json status;
    try {
        status = remote::parse(level);
    } catch (const std::exception& fault) {
        return write(fault.what());
    }
    onAdStatus(status);
}

void GdtBridge::onAdStatus(const Json& status) {
    const std::string type = remote::text(status, "type");
    const std::string action = remote::text(status, "action");
    const bool complete = remote::text(status, "complete") == "true";
    if (type == "splash") {
        dispatch(SplashAdEvent());
    } else if (type == "interstitial" && action == "closed") {
        dispatch(InterstitialAdEvent(complete));
    } else if (type == "native" && action == "complete") {
        dispatch(NativeAdEvent());
    } else if (type == "banner" && action == "show") {
        dispatch(BannerAdEvent(remote::integer(status, "width"), remote::integer(status, "height")));
    } else if (type == "video" && action == "complete") {
        dispatch(VideoAdEvent(VideoAdEvent::VIDEO_COMPLETE, {{"complete", complete}}));
    } else if (type == "video") {
        dispatch(VideoAdEvent(VideoAdEvent::VIDEO_Event, {{"message", remote::field(status, "event")},
                                                          {"extra", remote::field(status, "extra")}}));
    }
}

void GdtBridge::write(const std::string& line) const {
    if (logEnabled) trace("[GdtBridge] " + line);
}

} // namespace wok
