#include "ui/Hall.h"

#include "Log.h"
#include "ads/GDTController.h"
#include "controller/ReceipController.h"
#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "services/RateController.h"
#include "ui/AbortConfirm.h"
#include "ui/CrossPromo.h"
#include "ui/GuaJianCollection.h"
#include "ui/MenuView.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr int kCustomerCount = 6;
constexpr double kTableFadeSeconds = 0.5;
constexpr double kPlateLiftSeconds = 0.15;
/// Up off the table, clear of the cup, and then away past the right edge of the widest screen.
constexpr double kPlateLift = 70;
constexpr double kPlateCarriedOff = 1300;

void logEvent(const std::string& name) { LogApp::getInstance().logEvent(name); }

} // namespace

Hall::Hall()
    : SceneActivity("Hall"), books_(clip("books")), booksHome_(books_.position()), customerView_(clip("customerView")),
      pendants_(child("guaShi.guaShi")), menuUI_(add<MenuView>()), rabbit_(clip("rabbitView")),
      customer_(customerView_), rewards_(*this, rabbit_, [this] {
          // While a customer is in, the child has only been playing with the pile.
          if (customerView_.visible) return;
          // Every carrot goes home, also a pile carrot left where another finger took over.
          rewards_.putAway();
          callCustomer();
      }) {
    listenToMenu();
    rabbit_.on("RabbitEvent", *this, [this](const ActionEvent& e) { onRabbitEvent(e._data->action); });
    customer_.on("CustomerEvent", *this, [this](const ActionEvent& e) { onCustomerEvent(e._data->action); });
    MouseTouch::addEventListener(child("guaShi"), event::click, *this,
                                 [] { GuaJianCollection::getInstance().show(0); });
    on(event::addedToStage, *this, [this] { showEarnedPendants(pendants_); });
    setTable();
}

void Hall::onStart() {
    SceneActivity::onStart();
    if (!std::exchange(GameData::isFirst, false)) return callCustomer();
    rabbit_.talk();
    SoundCtrller::getInstance().showFx(Constant::SD_RABBIT_WELCOME, visit_, {.onComplete = [this] { callCustomer(); }});
}

void Hall::callCustomer() {
    givenUp_ = false;
    rabbit_.stand();
    setTable();
    tween(visit_, books_, kTableFadeSeconds, {.alpha = 1});
    GameData::drawCustomer(kCustomerCount);
    GameData::foodIdx = ReceipController::getInstance().getReceipId();
    logEvent("游戏开始 客人:" + std::to_string(GameData::customerIdx) + " 食谱:" + std::to_string(GameData::foodIdx));
    customerView_.visible = true;
    SoundCtrller::getInstance().showFxNow("SD_EFFECT_DOOR");
    SoundCtrller::getInstance().showFxNow("FX_WELCOME");
    customer_.start(GameData::customerIdx);
}

void Hall::onCustomerEvent(const std::string& action) {
    if (action == "prepare4order") rabbit_.ask4Order();
    else if (action == "orderComplete") openMenu();
    else if (action == "EatComplete") clearTable();
    else if (action == "LeaveStart") rabbit_.welcomeBack();
    else if (action == "LeaveComplete") givenUp_ ? callCustomer() : showRewards();
}

void Hall::onRabbitEvent(const std::string& action) {
    if (action == "askComplete") customer_.order();
    else if (action == "confirmComplete") dispatch(ActionEvent("HallEvent", {"HallComplete"}));
    else if (action == "ShangCaiComplete") startMeal();
}

void Hall::openMenu() {
    CrossPromo::getInstance().showCollectionBtn(false);
    CrossPromo::getInstance().showHomeBtn(false);
    GDTController::getInstance().showInterstitial();
    menuUI_.show();
}

void Hall::listenToMenu() {
    menuUI_.on("Go", *this, [this] {
        menuUI_.hide();
        rabbit_.confirmOrder();
        customer_.closeOrder();
    });
    menuUI_.on("Close", *this, [this] {
        GDTController::getInstance().showInterstitial([this] {
            menuUI_.hide();
            customer_.enableClick(true);
        });
    });
    menuUI_.on("Exit", *this, [this] {
        logEvent("确定要放弃这个客人吗?");
        AbortConfirm::getInstance().show(visit_.guard([this](bool yes) { onGiveUpAnswer(yes); }));
    });
}

void Hall::onGiveUpAnswer(bool yes) {
    if (!yes) {
        logEvent("没有放弃");
        return menuUI_.enableClick(true);
    }
    GDTController::getInstance().showInterstitial([this] {
        logEvent("确定放弃");
        menuUI_.hide();
        doLeave();
    });
}

void Hall::doLeave() {
    givenUp_ = true;
    customer_.abort();
    SoundCtrller::getInstance().showFxNow("SD_SAD_" + std::to_string(GameData::customerIdx));
}

void Hall::prepare4Task() { customer_.setCustomer(GameData::customerIdx); }

void Hall::prepareShangCai() {
    // A jump has frozen the room, and perhaps a customer in mid-motion, who must start afresh.
    resumeAllClips(*this);
    customer_.setCustomer(GameData::customerIdx);
    rewards_.putAway();
    customer_.wait();
    rabbit_.prepareShangCai();
    books_.alpha = 1;
    setTable();
}

void Hall::shangCai() {
    GameData::onRecipeGot(GameData::foodIdx);
    rabbit_.shangCai();
}

void Hall::startMeal() {
    // The pendant tree may follow the meal.
    GuaJianCollection::getInstance().preload = true;
    rabbit_.shangCaiBack2Stand();
    setTable();
    books_.gotoAndStop(GameData::foodIdx + 1);
    // Dumplings, spring rolls and prawns are eaten piece by piece, and have no mask.
    Node& dish = books_.childAt(0);
    if (Node* uneaten = dish.find("maskView")) dish.child("content").setMask(*uneaten);
    customer_.startEat();
}

void Hall::clearTable() {
    // It is out of sight before it goes transparent, so that it is not seen to melt.
    tween(visit_, books_, kTableFadeSeconds, {.alpha = 0, .ease = {Ease::Curve::Hold}});
    sequence(visit_, books_,
             {{kPlateLiftSeconds, {.y = booksHome_.y - kPlateLift}},
              {kTableFadeSeconds - kPlateLiftSeconds,
               {.x = booksHome_.x + kPlateCarriedOff, .ease = {Ease::Curve::QuadIn}}}});
}

void Hall::setTable() {
    killTweensOf(books_);
    books_.setPosition(booksHome_);
    books_.gotoAndStop(1);
}

void Hall::showRewards() {
    logEvent("任务结束，给奖励");
    if (GameData::collectionIdx >= std::ssize(GameData::gotRecipes)) return pay();
    ++GameData::collectionIdx;
    showEarnedPendants(pendants_);
    auto& tree = GuaJianCollection::getInstance();
    tree.on("Close", visit_, [this, &tree] {
        tree.off("Close", visit_);
        pay();
    });
    tree.show(GameData::collectionIdx);
}

void Hall::pay() {
    GuaJianCollection::getInstance().preload = false;
    customerView_.visible = false;
    RateController::getInstance().show();
    rewards_.show();
}

void Hall::destroy() {
    GuaJianCollection::getInstance().preload = false;
    visit_.cancelPending();
    givenUp_ = false;
    menuUI_.dismiss();
    rewards_.putAway();
    customer_.destroy();
    rabbit_.destroy();
}

} // namespace wok
