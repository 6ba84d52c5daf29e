#include "MouseTouch.h"

#include "platform/Runtime.h"

namespace wok {

void MouseTouch::init() {
    const Device& device = runtime().device();
    isNative = device.hasTouch && device.os.find("Windows") == std::string::npos;
    if (isNative) trace("MultiTouch 启用");
}

std::string_view MouseTouch::reflect(std::string_view pointerEvent) {
    if (!isNative) return pointerEvent;
    if (pointerEvent == event::pointerDown) return event::touchBegin;
    if (pointerEvent == event::pointerMove) return event::touchMove;
    if (pointerEvent == event::pointerUp) return event::touchEnd;
    return pointerEvent == event::click ? event::tap : pointerEvent;
}

void TouchFollower::follow(int touchId, Hook onMove, Hook onRelease) {
    following_ = true;
    MouseTouch::addEventListener(stage(), event::pointerMove, listeners_,
                                 [touchId, onMove = std::move(onMove)](const TouchEvent& e) {
                                     if (e.touchId == touchId && onMove) onMove(e.stagePt);
                                 });
    MouseTouch::addEventListener(stage(), event::pointerUp, listeners_,
                                 [this, touchId, onRelease = std::move(onRelease)](const TouchEvent& e) {
                                     if (e.touchId != touchId) return;
                                     stop();
                                     if (onRelease) onRelease(e.stagePt);
                                 });
}

void TouchFollower::stop() {
    listeners_.cancelPending();
    following_ = false;
}

} // namespace wok
