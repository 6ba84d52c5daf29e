// The gateway to the ad network's native extension: calls go out by name, and status messages come back as the events
// of AdEvents.h. Off Android, or without the extension, every call does nothing.
#pragma once

#include "ads/AdEvents.h"
#include "platform/system/Outside.h"

namespace wok {

class GdtBridge : public EventDispatcher {
public:
    /// Tries to open the extension each time, until it is open.
    static GdtBridge& getInstance();
    static bool isSupported();

    /// For the runtime alone; throws if there is a bridge already.
    GdtBridge();
    ~GdtBridge() override;

    bool logEnabled = true;
    /// Whether calls reach the extension.
    bool isOpen() const { return isSupported() && context_; }

    /// Sends the configuration laid over the defaults.
    void init(const Json& config);
    void makeToast(const std::string& message, int isLong = 1) { call("makeToast", {message, isLong}); }
    void showInterstitial(bool asPopup = false) { call("showInterstitial", {asPopup}); }
    void showNative() { call("showNative"); }
    void hideBanner(bool hidden) { call("hideBanner", {hidden}); }
    void setBannerPosition(int position) { call("setBannerPosition", {position}); }
    void removeAds() { call("removeAds"); }
    void initAds() { call("initAds"); }
    void share2Wechat() { call("share2Wechat"); }
    void showVideo() { call("showVideo"); }
    bool isInterstitialReady() { return call("isInterstitialReady") == true; }
    bool isVideoReady() { return call("isVideoReady") == true; }

private:
    void open();
    Json call(const std::string& function, const Json::array_t& arguments = {});
    void onStatus(const std::string& code, const std::string& level);
    void onAdStatus(const Json& status);
    void write(const std::string& line) const;

    static inline bool exists_ = false;
    std::shared_ptr<NativeExtension> context_;
    bool saidAbsent_ = false;
};

} // namespace wok
