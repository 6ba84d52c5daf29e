// Lets the game listen for pointer events (`event::pointerDown`, `pointerMove`, `pointerUp`, `click`) and get every
// finger's touch events on a touch screen. Either way the handler receives a TouchEvent with a touch id.
#pragma once

#include "platform/display/Node.h"

namespace wok {

class MouseTouch {
public:
    static void init();
    static void addEventListener(Node& target, std::string_view pointerEvent, const Owner& owner, Handler handler) {
        target.on(reflect(pointerEvent), owner, std::move(handler));
    }
    static void removeEventListener(Node& target, std::string_view pointerEvent, const Owner& owner) {
        target.off(reflect(pointerEvent), owner);
    }

private:
    static std::string_view reflect(std::string_view pointerEvent);
    static inline bool isNative = false;
};

/// Follows one finger over the whole stage until it lifts, `stop` is called or this goes.
class TouchFollower {
public:
    using Hook = std::function<void(Point stagePt)>;

    /// Takes over from any finger followed so far. Following has ended when `onRelease` runs.
    void follow(int touchId, Hook onMove, Hook onRelease);
    void stop();
    bool isFollowing() const { return following_; }

private:
    Owner listeners_;
    bool following_ = false;
};

} // namespace wok
