#include "ads/GDTController.h"

#include "ads/GdtBridge.h"
#include "ads/LongAbsence.h"
#include "platform/system/Alert.h"

namespace wok {

namespace {

bool hasAdNetwork() { return GdtBridge::isSupported() && GdtBridge::getInstance().isOpen(); }

void askToQuit(KeyEvent& key) {
    key.consumed = true;
    Alert::getInstance().show({.title = "退出?", .message = "你确定要退出游戏吗？", .yes = "是的", .no = "不"},
                              [](bool yes) {
                                  if (yes) runtime().quit();
                              });
}

} // namespace

GDTController::GDTController() {
    if (!GdtBridge::isSupported()) return;
    GdtBridge& bridge = GdtBridge::getInstance();
    bridge.on(SplashAdEvent::AD_COMPLETE, *this, [this] { onSplashComplete(); });
    bridge.on(InterstitialAdEvent::AD_COMPLETE, *this, [this] { isAdShowed_ = false; });
    bridge.on(NativeAdEvent::AD_COMPLETE, *this, [this] { onNativeComplete(); });
    stage().on(event::keyDown, *this, [](KeyEvent& key) { askToQuit(key); });
    onReturnFromLongAbsence(*this, [this] {
        if (isSplashComplete_ && !isAdShowed_) showInterstitial();
    });
}

void GDTController::init(const Json& config, Callback callback) {
    splashCallback_ = std::move(callback);
    if (hasAdNetwork()) GdtBridge::getInstance().init(config);
    else onSplashComplete();
}

void GDTController::onSplashComplete() {
    if (!splashCallback_) return;
    std::exchange(splashCallback_, {})();
    isSplashComplete_ = true;
}

void GDTController::showInterstitial(const Callback& callback) {
    isAdShowed_ = false;
    if (callback) callback();
}

void GDTController::showNative(Callback callback) {
    nativeCallback_ = std::move(callback);
    isAdShowed_ = true;
    if (hasAdNetwork()) GdtBridge::getInstance().showNative();
    else onNativeComplete();
}

void GDTController::onNativeComplete() {
    isAdShowed_ = false;
    if (nativeCallback_) std::exchange(nativeCallback_, {})();
}

void GDTController::hideBanner(bool hidden) {
    if (hasAdNetwork()) GdtBridge::getInstance().hideBanner(hidden);
}

void GDTController::changeBannerPosition(int position) {
    if (hasAdNetwork()) GdtBridge::getInstance().setBannerPosition(position);
}

void GDTController::removeAds() {
    if (hasAdNetwork()) GdtBridge::getInstance().removeAds();
}

} // namespace wok
