#include "ui/base/ScrollBase.h"

#include <algorithm>

namespace wok {

namespace {

constexpr double kRollDelaySeconds = 1;
constexpr double kRollSeconds = 1;

double& openViewport(Node& list, const ScrollBase::Config& config) {
    Rect& viewport = list.scrollRect.emplace(config.viewport);
    return config.axis == Axis::X ? viewport.x : viewport.y;
}

} // namespace

ScrollBase::ScrollBase(ClipSource source, Config config)
    : Clip(std::move(source)), config_(std::move(config)), list_(child(config_.listName)),
      offset_(openViewport(list_, config_)) {
    MouseTouch::addEventListener(*this, event::pointerDown, *this, [this](const TouchEvent& e) { onPress(e); });
}

void ScrollBase::show() {
    touchable = false;
    glide_.stop();
    *list_.scrollRect = config_.viewport;
    offset_ = config_.maxVal;
    tweenValue(
        *this, kRollSeconds, {.from = config_.maxVal, .to = config_.minVal, .delay = kRollDelaySeconds},
        [this](double offset) { offset_ = offset; }, [this] { touchable = true; });
}

void ScrollBase::destroy() { MouseTouch::removeEventListener(*this, event::pointerDown, *this); }

Ref<Node> ScrollBase::itemAt(Point stagePt) const {
    const auto& items = list_.children();
    const auto topmost = std::find_if(items.rbegin(), items.rend(), [&](const Ref<Node>& item) {
        return !item->name.empty() && item->visible && item->hitsBox(stagePt);
    });
    return topmost == items.rend() ? nullptr : *topmost;
}

void ScrollBase::onPress(const TouchEvent& e) {
    if (finger_.isFollowing()) return;
    glide_.grab();
    pressPt_ = lastPt_ = globalToLocal(e.stagePt);
    touch_ = {.id = e.touchId, .item = itemAt(e.stagePt), .stagePt = e.stagePt};
    if (!config_.canDragOut || !touch_.item) touch_.type = TOUCH_TYPE_MOVE;
    finger_.follow(
        e.touchId, [this](Point p) { onMove(p); }, [this](Point p) { onRelease(p); });
}

void ScrollBase::onMove(Point stagePt) {
    touch_.stagePt = stagePt;
    const Point p = globalToLocal(stagePt);
    switch (touch_.type) {
    case TOUCH_TYPE_UNKNOWN:
        glide_.grab(); // The first scroll's speed is measured from this move.
        if (std::abs(across(config_.axis, p - pressPt_)) > config_.threshold) setAsDrag();
        else if (std::abs(along(config_.axis, p - pressPt_)) > config_.threshold) touch_.type = TOUCH_TYPE_MOVE;
        break;
    case TOUCH_TYPE_DRAG: updateDrag(stagePt); break;
    case TOUCH_TYPE_MOVE:
        // The viewport moves against the finger, so that the list moves with it.
        glide_.pull(along(config_.axis, std::exchange(lastPt_, p) - p));
        updateMove();
        break;
    }
}

void ScrollBase::onRelease(Point stagePt) {
    touch_.stagePt = stagePt;
    const bool stayed = distance(globalToLocal(stagePt), pressPt_) < config_.threshold;
    if (touch_.item && (touch_.type == TOUCH_TYPE_UNKNOWN || stayed)) onClick();
    if (touch_.type == TOUCH_TYPE_DRAG) onDragStop();
    else if (touch_.type == TOUCH_TYPE_MOVE) glide_.settle();
}

} // namespace wok
