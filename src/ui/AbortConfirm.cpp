#include "ui/AbortConfirm.h"

#include "MouseTouch.h"
#include "SceneActivity.h"
#include "controller/sound/SoundCtrller.h"
#include "ui/base/HookLayer.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr Fill kBackdrop{.color = 0x1A0000, .alpha = HookLayer::kOpacity};
constexpr double kOpenY = 540;
constexpr double kAwayY = 40;
constexpr double kSeconds = 0.5;
constexpr double kOvershoot = 1.5;
constexpr double kPressedScale = 1.2;
constexpr const char* kQuestion = "SD_CONFIRM_ABORT";

} // namespace

AbortConfirm::AbortConfirm() : Clip("AbortConfirm"), content_(child("content")), guest_(content_.clip("guest")) {
    addChildAt(std::make_shared<HookLayer>(kBackdrop), 0);
    visible = false;
    for (const bool yes : {true, false}) {
        Node& button = content_.child(yes ? "btnYes" : "btnNo");
        MouseTouch::addEventListener(button, event::click, *this, [this, &button, yes] { answer(button, yes); });
    }
}

void AbortConfirm::show(Answer onAnswer) {
    callback_ = std::move(onAnswer);
    guest_.gotoAndStop(GameData::customerIdx);
    visible = true;
    touchChildren = false;
    // The dialog outlives the game scenes, whose clips are all stopped when they are left.
    resumeAllClips(*this);
    content_.alpha = 0;
    content_.y = kAwayY;
    tween(motion_, content_, kSeconds, {.y = kOpenY, .alpha = 1, .ease = ease::backOut(kOvershoot)}, [this] {
        SoundCtrller::getInstance().showFxNow(kQuestion);
        touchChildren = true;
    });
}

void AbortConfirm::answer(Node& button, bool yes) {
    touchChildren = false;
    button.setScale(kPressedScale);
    tween(*this, button, kSeconds, {.scale = 1, .ease = ease::backOut(kOvershoot)});
    SoundCtrller::getInstance().stopFx(kQuestion);
    const TweenTo away{.y = kAwayY, .alpha = 0, .ease = ease::backIn(kOvershoot), .delay = kSeconds};
    tween(motion_, content_, kSeconds, away, [this, yes] {
        if (callback_) callback_(yes);
        dismiss();
    });
}

void AbortConfirm::dismiss() {
    motion_.cancelPending();
    callback_ = {};
    visible = false;
}

} // namespace wok
