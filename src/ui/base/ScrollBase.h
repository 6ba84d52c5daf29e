// A clip that shows a child list through a viewport, and tells a scroll along its axis from a drag out of the list and
// from a tap. The list's items are its named children.
#pragma once

#include "MouseTouch.h"
#include "controller/Glide.h"
#include "platform/clips/Clip.h"

#include <limits>

namespace wok {

class ScrollBase : public Clip {
public:
    struct Config {
        Axis axis = Axis::Y;
        std::string listName = "list";
        Rect viewport{0, 0, 100, 100};
        bool canDragOut = true;
        /// How far a finger moves before it counts as a scroll or a drag.
        double threshold = 30;
        /// The limits of the viewport's position on the axis.
        double minVal = 0;
        double maxVal = std::numeric_limits<double>::infinity();
    };

    /// A subclass hands in what its `initConfig` gives.
    ScrollBase(ClipSource source, Config config);

    /// Rolls the list from its end to its start, taking no touches meanwhile.
    void show();
    /// Gives up the current touch.
    void stopAction() { finger_.stop(); }
    /// Takes no more presses.
    void destroy();

protected:
    enum TouchType { TOUCH_TYPE_UNKNOWN = 1, TOUCH_TYPE_DRAG, TOUCH_TYPE_MOVE };
    struct Touch {
        TouchType type = TOUCH_TYPE_UNKNOWN;
        int id = 0;
        Ref<Node> item;
        Point stagePt;
    };

    Node& list() const { return list_; }
    const Touch& touch() const { return touch_; }

    virtual void setAsDrag() { touch_.type = TOUCH_TYPE_DRAG; }
    virtual void updateDrag(Point /*stagePt*/) {}
    virtual void onDragStop() {}
    virtual void updateMove() {}
    virtual void onClick() {}

private:
    void onPress(const TouchEvent& e);
    void onMove(Point stagePt);
    void onRelease(Point stagePt);
    Ref<Node> itemAt(Point stagePt) const;

    Config config_;
    Node& list_;
    /// The viewport's position on the axis, within the list's scrollRect.
    double& offset_;
    Glide glide_{offset_, config_.minVal, config_.maxVal};
    TouchFollower finger_;
    Touch touch_;
    Point pressPt_;
    Point lastPt_;
};

} // namespace wok
