#include "controller/HintController.h"

#include "platform/clips/ClipLibrary.h"

namespace wok {

void HintController::init(Node& layer) {
    container_ = refOf(layer);
    Ticker::getInstance().addListener(&HintController::onTick, *this);
}

void HintController::showClick(Point at, int delayMs, const Owner& owner) {
    request(click_, delayMs, owner, [this, at] { reveal(click_, at).play(); });
}

void HintController::showSlide(Point from, Point to, int delayMs, const Owner& owner) {
    request(slide_, delayMs, owner, [this, from, to] { slide(from, to); });
}

void HintController::removeAll() {
    for (Hand* hand : {&click_, &slide_}) {
        hide(*hand);
        hand->pending.clear();
    }
}

void HintController::onTick(const TickInfo& tick) {
    for (Hand* hand : {&click_, &slide_}) {
        for (Pending& hint : hand->pending) {
            hint.delayMs -= tick.dt;
            if (hint.delayMs <= 0 && hint.owner.alive()) hint.show();
        }
        std::erase_if(hand->pending, [](const Pending& hint) { return hint.delayMs <= 0; });
    }
}

void HintController::request(Hand& hand, int delayMs, const Owner& owner, Callback show) {
    if (delayMs <= 0) show();
    else hand.pending.push_back({delayMs, owner.lease(), std::move(show)});
}

void HintController::remove(Hand& hand, const Owner& owner) {
    hide(hand);
    std::erase_if(hand.pending, [&](const Pending& hint) { return hint.owner == owner.lease(); });
}

void HintController::hide(Hand& hand) {
    if (!hand.view) return;
    hand.view->visible = false;
    hand.view->stop();
    killTweensOf(*hand.view);
}

Clip& HintController::reveal(Hand& hand, Point at) {
    if (!hand.view) {
        hand.view = makeClip("TPL_CLICK_HINT");
        hand.view->name = hand.name;
        container_->addChild(hand.view);
    }
    hand.view->visible = true;
    hand.view->setPosition(at);
    return *hand.view;
}

void HintController::slide(Point from, Point to) {
    constexpr double kMoveSeconds = 0.5;
    constexpr double kRestSeconds = 0.5;
    Clip& hand = reveal(slide_, from);
    killTweensOf(hand);
    hand.gotoAndStop(1);
    sequence(*this, hand, {{kMoveSeconds, {.x = to.x, .y = to.y}}, {kRestSeconds, {}}},
             [this, from, to] { slide(from, to); });
}

} // namespace wok
