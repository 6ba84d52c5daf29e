#include "ui/StartScene.h"

#include "ads/GDTController.h"
#include "controller/sound/SoundCtrller.h"
#include "media/MoviesController.h"
#include "ui/CrossPromo.h"
#include "ui/PlayButton.h"

namespace wok {

namespace {

constexpr int kIntroEndFrame = 82;

} // namespace

StartScene::StartScene() : SceneActivity("StartScene") {
    stop();
    onFrame(kIntroEndFrame, [this] { stop(); });
    onFrame(totalFrames(), [this] { onExitEnded(); });
    on(PlayButton::kPlayClicked, *this, [this] { onPlayClicked(); });
}

void StartScene::onStart() {
    SceneActivity::onStart();
    if (currentFrame() == 1) GDTController::getInstance().showInterstitial(guard([this] { play(); }));
    MoviesController::getInstance().showNewVideoMessage();
    CrossPromo::getInstance().setAsGame(false);
}

void StartScene::onPlayClicked() {
    gotoAndPlay("clicked");
    SoundCtrller::getInstance().showFxNow("FX_BUTTON");
    MoviesController::getInstance().stopShowNewVideo();
    MoviesController::getInstance().unbindVideoBtn();
}

void StartScene::onExitEnded() {
    stop();
    CrossPromo::getInstance().setAsGame(true);
    dispatch("StartComplete", true);
}

} // namespace wok
