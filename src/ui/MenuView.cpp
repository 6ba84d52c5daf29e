#include "ui/MenuView.h"

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "ui/CrossPromo.h"
#include "ui/base/HookLayer.h"

namespace wok {

namespace {

constexpr int kOpenFrame = 43;
constexpr int kEndFrame = 71;

} // namespace

MenuView::MenuView() : Clip("MenuView") {
    addChildAt(std::make_shared<HookLayer>(), 0);
    dismiss();
    answerWith("Go", "btnGo");
    answerWith("Go", "clickView");
    answerWith("Close", "btnClose");
    answerWith("Exit", "btnExit");
    onFrame(kOpenFrame, [this] {
        stop();
        enableClick(true);
    });
    onFrame(kEndFrame, [this] {
        CrossPromo::getInstance().showCollectionBtn(true);
        CrossPromo::getInstance().showHomeBtn(true);
        dismiss();
    });
}

void MenuView::answerWith(std::string_view answer, std::string_view button) {
    MouseTouch::addEventListener(child(button), event::click, *this, [this, answer] {
        enableClick(false);
        dispatch(answer);
    });
}

void MenuView::show() {
    gotoAndPlay(1);
    visible = true;
    SoundCtrller::getInstance().showFxNow("FX_SHOW_MENU");
}

void MenuView::hide() { gotoAndPlay("clicked"); }

void MenuView::dismiss() {
    gotoAndStop(1);
    enableClick(false);
    visible = false;
}

} // namespace wok
