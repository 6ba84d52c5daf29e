#include "ui/GuaJianCollection.h"

#include "MouseTouch.h"
#include "ads/GDTController.h"
#include "controller/HintController.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "ui/CrossPromo.h"
#include "ui/base/HookLayer.h"
#include "vo/Constant.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr double kCloseInset = 100;
constexpr Point kPresentFrom{1020, 340};
constexpr double kPresentY = 540;
constexpr double kPresentScale = 2.5;
constexpr double kSeconds = 0.5;

Node& pendantOf(Node& tree, int number) { return tree.child("p" + std::to_string(number)); }

} // namespace

void showEarnedPendants(Node& tree) {
    for (int number = 1; number <= Constant::kDishCount; ++number) {
        pendantOf(tree, number).visible = number <= GameData::collectionIdx;
    }
}

GuaJianCollection::GuaJianCollection()
    : Clip("GuaJianCollection"), treeView_(child("treeView")), stars_(child("stars")), effectMc_(clip("effectMc")),
      btnClose_(clip("btnClose")) {
    visible = false;
    // Made ready where a new pendant is coming; a tap on the hall's little tree waits for the pictures.
    preload = false;
    // Takes the touches beside the picture on the widest screens.
    addChildAt(std::make_shared<HookLayer>(Fill{.alpha = 0}), 0);
    showEarnedPendants(treeView_);
    effectMc_.gotoAndStop(effectMc_.totalFrames());
    effectMc_.onFrame(effectMc_.totalFrames() - 1, [this] { effectMc_.stop(); });
    MouseTouch::addEventListener(btnClose_, event::click, *this, [this] { close(); });
    on(event::addedToStage, *this, [this] {
        ScreenSolution::getInstance().addListener(&GuaJianCollection::relayout, *this);
        relayout();
    });
}

void GuaJianCollection::relayout() {
    const auto& screen = ScreenSolution::getInstance();
    screen.fit(*this);
    btnClose_.x = screen.getTopRight(*this).x - kCloseInset;
}

void GuaJianCollection::show(int pendantNumber) {
    btnClose_.gotoAndStop(1);
    HintController::getInstance().removeAll();
    CrossPromo::getInstance().showHomeBtn(false);
    pendantNumber == 0 ? revealTree() : present(pendantOf(treeView_, pendantNumber));
    visible = true;
}

void GuaJianCollection::revealTree() {
    effectMc_.gotoAndStop(effectMc_.totalFrames());
    treeView_.visible = stars_.visible = true;
    btnClose_.gotoAndPlay(1);
}

void GuaJianCollection::present(Node& pendant) {
    treeView_.visible = stars_.visible = false;
    SoundCtrller::getInstance().showFxNow("FX_SHOW_REWARD");
    const auto onTap = [this, &pendant, place = pendant.position(), depth = treeView_.indexOf(pendant)] {
        hang(pendant, place, depth);
    };
    pendant.setPosition(kPresentFrom);
    pendant.setScale(0);
    pendant.alpha = 0;
    pendant.visible = true;
    addChild(pendant);
    effectMc_.gotoAndPlay(1);
    tween(*this, pendant, kSeconds, {.y = kPresentY, .scale = kPresentScale, .alpha = 1},
          [this, &pendant, onTap] { MouseTouch::addEventListener(pendant, event::click, *this, onTap); });
}

void GuaJianCollection::hang(Node& pendant, Point place, int depth) {
    MouseTouch::removeEventListener(pendant, event::click, *this);
    pendant.setPosition(pendant.position() - treeView_.position());
    treeView_.addChildAt(refOf(pendant), depth);
    revealTree();
    CrossPromo::getInstance().showHomeBtn(false);
    tween(*this, pendant, kSeconds, {.x = place.x, .y = place.y, .scale = 1, .delay = kSeconds});
}

void GuaJianCollection::close() {
    GDTController::getInstance().showInterstitial();
    SoundCtrller::getInstance().showFxNow("FX_CLOSE_SHOUJI");
    visible = false;
    dispatch("Close");
    CrossPromo::getInstance().showHomeBtn(true);
}

} // namespace wok
