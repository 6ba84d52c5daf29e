#include "ui/Collections.h"

#include "Log.h"
#include "MouseTouch.h"
#include "ads/GDTController.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "events/ExEvent.h"
#include "ui/base/HookLayer.h"
#include "vo/Constant.h"
#include "vo/GameData.h"

namespace wok {

namespace {
constexpr int kDoublePages = Constant::kDishCount / 2;
constexpr int kLeafDownFrame = 16;
} // namespace

const std::array<Collections::Turn, 2> Collections::kTurns{{
    {.button = "btnNext", .leaf = "right2Left", .pages = 1, .from = Side::Right, .to = Side::Left, .edgeFrame = 8},
    {.button = "btnPrev", .leaf = "left2Right", .pages = -1, .from = Side::Left, .to = Side::Right, .edgeFrame = 10},
}};

Collections::Collections() : Clip("Collections") {
    visible = false;
    // Seldom opened, and then the first frame waits for the book's pictures.
    preload = false;
    addChildAt(std::make_shared<HookLayer>(), 0);

    const auto onTap = [this](Node& part, Handler handler) {
        MouseTouch::addEventListener(part, event::click, *this, std::move(handler));
    };
    for (const Side side : {Side::Left, Side::Right}) onTap(page(side), [this, side] { onPageTapped(side); });
    for (const Turn& turn : kTurns) {
        onTap(child(turn.button), [this, &turn] { startTurn(turn); });
        Clip& leaf = clip(turn.leaf);
        leaf.onFrame(turn.edgeFrame, *this, [this, &leaf, &turn] { fill(leaf.clip("view"), turn.to); });
        leaf.onFrame(kLeafDownFrame, *this, [this, &turn] { endTurn(turn); });
    }
    onTap(child("btnClose"), [this] {
        hide();
        SoundCtrller::getInstance().showFxNow("FX_CLOSE_COLLECTION");
    });
    on(event::addedToStage, *this, [this] {
        ScreenSolution::getInstance().addListener(&Collections::layOut, *this);
        layOut();
    });
}

void Collections::show() {
    GDTController::getInstance().showInterstitial();
    dataArr_ = GameData::gotRecipes;
    for (const int dishId : GameData::ungotRecipes) dataArr_.push_back(dishId + Constant::kDishCount);
    log(*this, "collection", dataArr_);

    pageId_ = 1;
    for (const Side side : {Side::Left, Side::Right}) fill(page(side), side);
    clip("btnClose").gotoAndPlay(1);
    visible = true;
}

void Collections::layOut() { ScreenSolution::getInstance().fit(*this); }

void Collections::fill(const Clip& target, Side side) const {
    const int entry = dataArr_.at(2 * (pageId_ - 1) + (side == Side::Left ? 0 : 1));
    // By way of another dish, so that the picture is made afresh: the dumplings' colour may have changed.
    target.clip("foodView").gotoAndStop(1);
    target.clip("foodView").gotoAndStop(entry);
    target.clip("nameView").gotoAndStop(entry);
}

void Collections::startTurn(const Turn& turn) {
    SoundCtrller::getInstance().showFxNow("FX_FAN_SHU");
    Clip& leaf = clip(turn.leaf);
    leaf.gotoAndPlay(1);
    leaf.visible = true;
    fill(leaf.clip("view"), turn.from);
    pageId_ = (pageId_ - 1 + turn.pages + kDoublePages) % kDoublePages + 1;
    fill(page(turn.from), turn.from);
    // The book as a whole still catches touches, so none gets through to the scene.
    touchChildren = false;
}

void Collections::endTurn(const Turn& turn) {
    fill(page(turn.to), turn.to);
    child(turn.leaf).visible = false;
    touchChildren = true;
}

void Collections::onPageTapped(Side side) {
    const int entry = page(side).clip("foodView").currentFrame();
    if (entry > Constant::kDishCount) return;
    hide();
    dispatch(ExEvent<JumpRecipeData>("JumpRecipe", {.rid = entry}, true));
}

void Collections::hide() {
    visible = false;
    Ticker::getInstance().setPaused(false);
}

} // namespace wok
