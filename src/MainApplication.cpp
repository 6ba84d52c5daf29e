#include "MainApplication.h"

#include "GameApp.h"
#include "MouseTouch.h"
#include "ads/GDTConfig.h"
#include "ads/GDTController.h"
#include "controller/HintController.h"
#include "controller/ScreenSolution.h"
#include "controller/SoundHintController.h"
#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "platform/clips/ClipLibrary.h"
#include "services/ExternalResManager.h"
#include "services/RateController.h"
#include "ui/ClipClasses.h"
#include "ui/Collections.h"
#include "ui/CrossPromo.h"
#include "ui/GuaJianCollection.h"
#include "ui/StartScene.h"
#include "ui/TobbelAds.h"
#include "ui/WechatInfo.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr double kDesignWidth = 1920;
constexpr double kDesignHeight = 1080;
/// From the logo clip's origin to its middle.
constexpr Point kLogoCentre{408, 329};

} // namespace

void launchGame() {
    bindClipClasses(runtime().clips());
    // Before the launch picture is made, since its title is drawn in the device's language.
    GameData::init();
    stage().add<MainApplication>();
}

MainApplication::MainApplication() : Clip("MainApplication"), container_(add()), hintLayer_(add()) {
    stop();
    hintLayer_.touchable = false;
    on(event::addedToStage, *this, [this] { setUp(); });
}

void MainApplication::forEachUpcoming(const std::function<void(const Art&, double)>& report) const {
    Clip::forEachUpcoming(report);
    // In the game, only the home button brings back the title.
    if (!game_ || CrossPromo::getInstance().offersHome()) reportOpening("StartScene", container_.scaleX, report);
}

void MainApplication::setUp() {
    MouseTouch::init();
    Ticker::getInstance().init();
    ScreenSolution::getInstance().init(kDesignWidth, kDesignHeight);
    ScreenSolution::getInstance().addListener(&MainApplication::relayout, *this);
    stage().on(event::activate, *this, [this] { onActivate(); });
    stage().on(event::deactivate, *this, [this] { onDeactivate(); });
    GDTConfig::getInstance().init(guard([this](const Json& config) {
        if (GDTConfig::isConfiguration(config))
            GDTController::getInstance().init(config, guard([this] { onSplashEnded(); }));
        else onSplashEnded();
    }));
}

void MainApplication::onSplashEnded() {
    HintController::getInstance().init(hintLayer_);
    SoundHintController::getInstance().init();
    on("LoadCompleted", *this, [this] { onLogoEnded(); });

    addChild(CrossPromo::getInstance());
    addChild(Collections::getInstance());
    addChild(GuaJianCollection::getInstance());
    addChild(TobbelAds::getInstance());
    ExternalResManager::getInstance().init(*this);

    const auto fitScreen = [] { ScreenSolution::getInstance().update(stage().width(), stage().height()); };
    fitScreen();
    stage().on(event::resize, *this, fitScreen);
    gotoAndStop("logo");
    relayout();
}

void MainApplication::onLogoEnded() {
    gotoAndStop("main");
    addChild(WechatInfo::getInstance());
    RateController::getInstance().init(runtime().settings().storeId, runtime().settings().packageId);
    on("Back2Main", *this, [this] { returnHome(); });
    on("StartComplete", *this, [this] { goToGame(); });
    on("JumpRecipe", *this, [this](const ExEvent<JumpRecipeData>& e) { jumpToRecipe(e._data->rid); });
    showTitle();
    Ticker::getInstance().addListener(&MainApplication::onTick, *this);
    SoundCtrller::getInstance().showMusic("sd_bg_start");
}

void MainApplication::showTitle() {
    curActivity_ = refOf(container_.add<StartScene>());
    curActivity_->onStart();
}

void MainApplication::goToGame() {
    Node& title = *curActivity_;
    curActivity_ = game_ = std::make_shared<GameApp>();
    container_.addChildAt(game_, 0);
    darkCtrl_ = std::make_unique<MaskDark>(title, *game_, std::vector{refOf<Node>(CrossPromo::getInstance())});
    darkCtrl_->on("MaskComplete", *this, [this] {
        CrossPromo::getInstance().setAsGame(true);
        finishFade();
        game_->onStart();
    });
    darkCtrl_->start();
}

void MainApplication::finishFade() {
    darkCtrl_.reset();
    showAlone(*game_);
}

void MainApplication::returnHome() {
    if (game_) {
        stopAllClips(*game_);
        game_->destroy();
        game_.reset();
    }
    silenceScene();
    SoundCtrller::getInstance().showMusic("sd_bg_start");
    darkCtrl_.reset();
    container_.removeChildren();
    CrossPromo::getInstance().setAsGame(false);
    showTitle();
}

void MainApplication::jumpToRecipe(int dishId) {
    if (!game_) return;
    silenceScene();
    CrossPromo::getInstance().setAsGame(true);
    SoundCtrller::getInstance().showMusic("sd_bg_game");
    finishFade();
    game_->jumpTask(dishId);
}

void MainApplication::onTick(const TickInfo& tick) { curActivity_->onTick(tick); }

void MainApplication::onActivate() {
    SoundCtrller::getInstance().autoMute(false);
    Ticker::getInstance().setPaused(false);
    SoundHintController::getInstance().reactive();
    if (curActivity_) curActivity_->onResume();
}

void MainApplication::onDeactivate() {
    if (curActivity_) curActivity_->onPause();
    SoundCtrller::getInstance().autoMute(true);
    Ticker::getInstance().setPaused(true);
}

void MainApplication::relayout() {
    const auto& screen = ScreenSolution::getInstance();
    if (Node* logo = find("loading")) {
        logo->setScale(screen.scale);
        logo->setPosition(Point{screen.curW, screen.curH} * 0.5 - kLogoCentre * screen.scale);
    }
    screen.fit(container_);
    screen.fit(hintLayer_);
}

} // namespace wok
