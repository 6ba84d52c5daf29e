#include "GameApp.h"

#include "controller/ReceipController.h"
#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "ui/AbortConfirm.h"
#include "ui/CrossPromo.h"
#include "ui/Hall.h"
#include "ui/tasks/Tasks.h"
#include "ui/tasks/XuanShiCai.h"
#include "vo/GameData.h"

namespace wok {

namespace {

/// Once every animal has been in, a jump's customer is drawn from all but the cat.
constexpr int kLastJumpCustomer = 5;

} // namespace

GameApp::GameApp() : SceneActivity("GameApp"), view_(add()), hall_(refOf(view_.add<Hall>())), shown_(hall_) {
    addChild(AbortConfirm::getInstance());
    hall_->on("HallEvent", *this, [this](const ActionEvent& e) {
        if (e._data->action == "HallComplete") goToPicking();
    });
}

void GameApp::onStart() {
    startTicking();
    hall_->onStart();
}

void GameApp::startTicking() {
    SceneActivity::onStart();
    // The shell forwards each tick as well. The steps' durations are tuned to this doubled time.
    Ticker::getInstance().addListener(&GameApp::onTick, *this);
}

void GameApp::onTick(const TickInfo& tick) {
    SceneActivity::onTick(tick);
    if (step_ == Step::STEP_XUAN_SHI_CAI) xuanShiCai_->onTick(tick);
    else if (step_ == Step::STEP_COOK && curTask_) curTask_->onTick(tick);
}

void GameApp::goToPicking() {
    CrossPromo::getInstance().showHomeBtn(false);
    if (!xuanShiCai_) {
        xuanShiCai_ = std::make_shared<XuanShiCai>();
        xuanShiCai_->on(event::complete, *this, [this] { goToTask(); });
    }
    step_ = Step::STEP_XUAN_SHI_CAI;
    fadeTo(*xuanShiCai_, [this] { xuanShiCai_->onStart(); });
    xuanShiCai_->startFor(Constant::foodName(GameData::foodIdx));
}

void GameApp::goToTask() {
    step_ = Step::STEP_COOK;
    SoundCtrller::getInstance().showMusic("sd_bg_game");
    curTask_ = makeTask(GameData::foodIdx);
    curTask_->on(event::complete, *this, [this] { goToServing(); });
    fadeTo(*curTask_, [this] { curTask_->onStart(); });
}

void GameApp::goToServing() {
    step_ = Step::STEP_HALL;
    SoundCtrller::getInstance().showMusic("sd_bg_game");
    fadeTo(*hall_, [this] {
        SoundCtrller::getInstance().showMusic("sd_bg_start");
        curTask_.reset();
        hall_->shangCai();
        CrossPromo::getInstance().showHomeBtn(true);
    });
    hall_->prepareShangCai();
}

void GameApp::fadeTo(Node& next, Callback done) {
    Node& current = shownScene();
    view_.addChild(next);
    // The corner buttons go dark and come back with the scenes.
    fade_ = std::make_unique<MaskDark>(current, next, std::vector{refOf<Node>(CrossPromo::getInstance())});
    fade_->on("MaskComplete", *this, [this, &next, done = std::move(done)] {
        fade_.reset();
        showOnly(next);
        done();
    });
    fade_->start();
}

void GameApp::showOnly(Node& scene) {
    showAlone(scene);
    shown_ = refOf(scene);
}

void GameApp::jumpTask(int dishId) {
    startTicking();
    cleanUp();
    GameData::foodIdx = dishId;
    ReceipController::getInstance().removeFoodIdx(dishId);
    GameData::drawCustomer(kLastJumpCustomer);
    hall_->prepare4Task();

    if (&shownScene() != xuanShiCai_.get()) return goToPicking();
    step_ = Step::STEP_XUAN_SHI_CAI;
    xuanShiCai_->restartFor(dishId);
}

void GameApp::destroy() {
    cleanUp();
    cancelPending();
}

void GameApp::cleanUp() {
    silenceScene();
    AbortConfirm::getInstance().dismiss();
    showOnly(shownScene());
    fade_.reset();
    hall_->destroy();
    if (const Ref<TaskBase> task = std::move(curTask_)) task->destroy();
    stopAllClips(view_);
}

} // namespace wok
