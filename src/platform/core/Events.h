// Events with a text type, and the base of everything that sends them.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Owner.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wok {

class Node;

namespace event {
inline constexpr std::string_view complete = "complete";
// Sent to a node and to everything under it; they do not bubble.
inline constexpr std::string_view addedToStage = "addedToStage";
inline constexpr std::string_view removedFromStage = "removedFromStage";
// Sent to the stage.
inline constexpr std::string_view enterFrame = "enterFrame";
inline constexpr std::string_view resize = "resize";
inline constexpr std::string_view orientationChange = "orientationChange";
inline constexpr std::string_view activate = "activate";
inline constexpr std::string_view deactivate = "deactivate";
inline constexpr std::string_view keyDown = "keyDown";
// Bubbling TouchEvents of every finger, and of the mouse while its button is down.
inline constexpr std::string_view touchBegin = "touchBegin";
inline constexpr std::string_view touchMove = "touchMove";
inline constexpr std::string_view touchEnd = "touchEnd";
inline constexpr std::string_view tap = "tap";
// Bubbling TouchEvents of one pointer: the mouse, or whichever finger came down while no other was.
inline constexpr std::string_view pointerDown = "pointerDown";
inline constexpr std::string_view pointerMove = "pointerMove";
inline constexpr std::string_view pointerUp = "pointerUp";
inline constexpr std::string_view click = "click";
} // namespace event

struct Event {
    explicit Event(std::string_view eventType, bool bubbling = false) : type(eventType), bubbles(bubbling) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    std::string type;
    bool bubbles;
    /// The node that it was dispatched on, if a node.
    Node* target = nullptr;
};

struct TouchEvent : Event {
    TouchEvent(std::string_view eventType, int id, Point at) : Event(eventType, true), touchId(id), stagePt(at) {}
    int touchId;
    Point stagePt;
};

enum class Key { Back, Home };

struct KeyEvent : Event {
    explicit KeyEvent(Key pressed) : Event(event::keyDown), key(pressed) {}
    Key key;
    /// Set by a listener to keep the system from acting on the key.
    bool consumed = false;
};

/// A listener's function. It is made from a callable that takes nothing, or a const reference to any kind of event
/// (which the event that arrives must then be).
class Handler {
public:
    template <class Fn>
    requires(!std::is_same_v<std::decay_t<Fn>, Handler>) Handler(Fn fn) {
        if constexpr (std::is_invocable_v<Fn>) {
            call_ = [fn = std::move(fn)](Event&) { fn(); };
        } else {
            using Wanted = decltype(argumentOf(&Fn::operator()));
            call_ = [fn = std::move(fn)](Event& e) { fn(dynamic_cast<Wanted>(e)); };
        }
    }
    void operator()(Event& e) const { call_(e); }

private:
    template <class Fn, class Argument> static Argument argumentOf(void (Fn::*)(Argument) const);
    std::function<void(Event&)> call_;
};

class EventDispatcher : public Owner {
public:
    ~EventDispatcher() override;

    /// An owner has one listener per type here: listening again replaces it.
    void on(std::string_view type, const Owner& owner, Handler handler);
    void off(std::string_view type, const Owner& owner);
    bool hasListener(std::string_view type) const;

    /// Calls the listeners in the order added. They may add and remove listeners, or destroy this object.
    virtual void dispatch(Event& e);
    void dispatch(Event&& e) { dispatch(e); }
    void dispatch(std::string_view type, bool bubbles = false) { dispatch(Event(type, bubbles)); }

private:
    struct Entry {
        std::string type;
        Lease lease;
        Handler handler;
    };
    std::vector<std::shared_ptr<Entry>> listeners_;
};

} // namespace wok
