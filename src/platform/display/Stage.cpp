#include "platform/display/Stage.h"

namespace wok {

void Stage::setOrientation(Orientation orientation) {
    if (std::exchange(orientation_, orientation) != orientation) dispatch(event::orientationChange);
}

Node& Stage::targetAt(Point p) {
    // A drag can leave the window, where things wait that must not be touched.
    Node* target = area().contains(p) ? touchTarget(p) : nullptr;
    return target ? *target : *this;
}

void Stage::resize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    dispatch(event::resize);
}

void Stage::setActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    while (!active && !touches_.empty()) release(touches_.begin()->first, touches_.begin()->second.at, false);
    dispatch(active ? event::activate : event::deactivate);
}

void Stage::touchDown(int id, Point p) {
    if (const auto held = touches_.find(id); held != touches_.end()) release(id, held->second.at, false);
    pointer_ = p;
    Node& target = targetAt(p);
    Touch touch{.at = p,
                .isPointer = std::ranges::none_of(touches_, [](const auto& held) { return held.second.isPointer; })};
    for (Node* node = &target; node; node = node->parent()) touch.pressed.push_back(node->weak_from_this());
    touches_[id] = touch;
    send(target, id, touch, event::touchBegin, event::pointerDown);
}

void Stage::touchMove(int id, Point p) {
    pointer_ = p;
    if (const auto held = touches_.find(id); held != touches_.end()) {
        held->second.at = p;
        send(targetAt(p), id, held->second, event::touchMove, event::pointerMove);
    } else if (id == kMouseId && touches_.empty()) {
        targetAt(p).dispatch(TouchEvent(event::pointerMove, id, p));
    }
}

void Stage::release(int id, Point p, bool mayTap) {
    auto held = touches_.extract(id);
    if (held.empty()) return;
    Touch& touch = held.mapped();
    touch.at = pointer_ = p;
    Node& target = targetAt(p);
    send(target, id, touch, event::touchEnd, event::pointerUp);
    if (!mayTap) return;
    // The tap goes to the innermost node that was under both the press and the release.
    for (const auto& pressed : touch.pressed) {
        const Ref<Node> node = pressed.lock();
        if (node && node->contains(target)) return send(*node, id, touch, event::tap, event::click);
    }
}

void Stage::send(Node& target, int id, const Touch& touch, std::string_view touchType, std::string_view pointerType) {
    const Point at = touch.at;
    const bool isPointer = touch.isPointer;
    target.dispatch(TouchEvent(touchType, id, at));
    if (isPointer) target.dispatch(TouchEvent(pointerType, id, at));
}

bool Stage::pressKey(Key key) {
    KeyEvent e(key);
    dispatch(e);
    return e.consumed;
}

} // namespace wok
