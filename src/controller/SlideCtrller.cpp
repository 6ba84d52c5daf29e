#include "controller/SlideCtrller.h"

namespace wok {

SlideCtrller::SlideCtrller(Node& view, Axis axis, double initVal, double min, double max, Node* touchTarget)
    : minVal(min), maxVal(max), view_(view), axis_(axis), value_(axis == Axis::X ? view.x : view.y), initVal_(initVal) {
    Node& target = touchTarget ? *touchTarget : view;
    MouseTouch::addEventListener(target, event::pointerDown, *this,
                                 [this, &target](const TouchEvent& e) { onPress(target, e); });
}

void SlideCtrller::reset() {
    glide_.stop();
    value_ = initVal_;
}

Point SlideCtrller::inParent(Point stagePt) const {
    return view_.parent() ? view_.parent()->globalToLocal(stagePt) : stagePt;
}

void SlideCtrller::onPress(Node& target, const TouchEvent& e) {
    glide_.grab();
    fingerOnStage_ = e.stagePt;
    pressPt_ = lastPt_ = inParent(e.stagePt);
    finger_.follow(
        e.touchId, [this](Point p) { fingerOnStage_ = p; }, [this, &target](Point p) { onRelease(target, p); });
    // Frame by frame and not move by move, so that a finger that has come to rest leaves no speed behind.
    stage().on(event::enterFrame, *this, [this] { follow(); });
}

void SlideCtrller::follow() {
    const Point p = inParent(fingerOnStage_);
    glide_.pull(along(axis_, p - std::exchange(lastPt_, p)));
}

void SlideCtrller::onRelease(const Node& target, Point stagePt) {
    stage().off(event::enterFrame, *this);
    glide_.settle();
    // Losing the focus also lifts the finger, and that is no tap.
    if (client && stage().isActive() && target.contains(stage().targetAt(stagePt))) {
        client->handleSlideTouch(pressPt_, inParent(stagePt));
    }
}

} // namespace wok
