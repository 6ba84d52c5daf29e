#include "ui/WechatInfo.h"

#include "Log.h"
#include "ads/GdtBridge.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "platform/core/Files.h"

namespace wok {

namespace {

constexpr const char* kJingle = "FX_ADD_WECHAT";
constexpr const char* kPictureFile = "wechat.png";
constexpr double kHoldSeconds = 1.5;

} // namespace

WechatInfo::WechatInfo()
    : Clip("WechatInfo"), wechatPng_(readFile(runtime().environment().assetFolder / kPictureFile)) {
    visible = false;
    preload = false;
    if (!wechatPng_) log(*this, "error", std::string("cannot read ") + kPictureFile);
    MouseTouch::addEventListener(*this, event::pointerDown, *this, [this](const TouchEvent& touch) { onPress(touch); });
    ScreenSolution::getInstance().addListener(&WechatInfo::relayout, *this);
}

void WechatInfo::show() {
    SoundCtrller::getInstance().showFxNow(kJingle);
    relayout();
    visible = true;
    GdtBridge::getInstance().makeToast("长按二维码保存到手机相册");
}

void WechatInfo::onPress(const TouchEvent& touch) {
    hold_.cancelPending();
    if (child("wechat").contains(*touch.target)) {
        delay(hold_, kHoldSeconds, [this] { save(); });
        finger_.follow(
            touch.touchId, [](Point) {}, [this](Point) { hold_.cancelPending(); });
    } else {
        visible = false;
        SoundCtrller::getInstance().stopFx(kJingle);
    }
}

void WechatInfo::save() const {
    if (!wechatPng_) return;
    if (runtime().outside().addToAlbum("little-wok", *wechatPng_)) GdtBridge::getInstance().makeToast("已保存到相册");
    else log(*this, "error", "cannot save to the photo album");
}

void WechatInfo::relayout() { ScreenSolution::getInstance().fit(*this); }

} // namespace wok
