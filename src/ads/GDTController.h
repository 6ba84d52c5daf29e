// The game's one entry to ads: it waits for the splash ad at start-up and serves the requests between scenes. On
// Android it also asks before the back key or the Home key quits.
#pragma once

#include "platform/Runtime.h"
#include "platform/system/Store.h"

namespace wok {

class GDTController : public Owner, public Service<GDTController> {
public:
    GDTController();

    /// Calls back when the splash ad is over; at once where there is no ad network.
    void init(const Json& config, Callback callback);
    /// Completes inside the call, without showing an ad.
    void showInterstitial(const Callback& callback = {});
    /// Calls back when the ad is over; at once where there is no ad network.
    void showNative(Callback callback = {});
    void hideBanner(bool hidden);
    void changeBannerPosition(int position);
    void removeAds();

private:
    void onSplashComplete();
    void onNativeComplete();

    bool isSplashComplete_ = false;
    bool isAdShowed_ = false;
    Callback splashCallback_;
    Callback nativeCallback_;
};

} // namespace wok
