#include "ui/CrossPromo.h"

#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "ui/Collections.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr Point kCanvas{1920, 1080};
constexpr double kHomeDelaySeconds = 2;
/// From this frame on the home button is leaving or gone.
constexpr int kHomeExitFrame = 50;
constexpr double kNarrowestWideScreen = 1.5;

} // namespace

CrossPromo::CrossPromo() : Clip("CrossPromo") {
    visible = false;
    anchor("btnHome", {kCanvas.x, 0});
    anchor("btnCollection", {0, 0});
    anchor("btnMore", kCanvas);
    anchor("btnParent", {0, kCanvas.y});
    anchor("wechat", kCanvas);

    MouseTouch::addEventListener(child("btnHome"), event::click, *this,
                                 [this] { GameData::onTapCount([this] { dispatch("Back2Main", true); }); });
    MouseTouch::addEventListener(child("btnCollection"), event::click, *this, [] {
        GameData::onTapCount();
        Collections::getInstance().show();
    });
}

void CrossPromo::anchor(std::string_view childName, Point corner) {
    AutoResize& placement = anchors_.emplace_back(child(childName));
    placement.setXPolicy(AutoResize::TYPE_RELATIVE, corner.x);
    placement.setYPolicy(AutoResize::TYPE_RELATIVE, corner.y);
}

void CrossPromo::setAsGame(bool isGame) {
    child("btnParent").visible = false;
    child("btnMore").visible = !isGame;
    child("btnHome").visible = isGame;
    child("btnCollection").visible = isGame;
    visible = true;
}

void CrossPromo::showHomeBtn(bool show) {
    homeEntrance_.cancelPending();
    Clip& button = clip("btnHome.btn");
    if (show) delay(homeEntrance_, kHomeDelaySeconds, [&button] { button.gotoAndPlay(1); });
    else if (button.currentFrame() < kHomeExitFrame) button.gotoAndPlay("hide");
}

void CrossPromo::showCollectionBtn(bool show) {
    const auto& screen = ScreenSolution::getInstance();
    if (screen.curW / screen.curH >= kNarrowestWideScreen) child("btnCollection").visible = show;
}

} // namespace wok
